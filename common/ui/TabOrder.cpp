/*
 * Gathers the focusable controls of the top-level window anew on each Tab, finds the entry that
 * holds the focus and moves one step from it, so controls made or hidden since the last key are
 * taken into account.
 */
#include "common/ui/TabOrder.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <vector>

namespace {

// The innermost windows that take the focus: a field within a grid stands for the grid.
void CollectControls(wxWindow& window, std::vector<wxWindow*>& controls)
{
    for (wxWindow* pChild : window.GetChildren()) {
        if (pChild->IsTopLevel() || !pChild->IsShown() || !pChild->IsEnabled())
            continue;
        // An unchanged count means nothing inside the child was listed; only then may the child
        // itself stand as a control.
        const size_t nBefore = controls.size();
        CollectControls(*pChild, controls);
        if (controls.size() == nBefore && pChild->CanAcceptFocusFromKeyboard())
            controls.push_back(pChild);
    }
}

bool Holds(wxWindow* pControl, wxWindow& focused)
{
    // The focus may be on the control, on a window inside it, or on a container around it; in the
    // last case the container's first listed control matches.
    return pControl == &focused || pControl->IsDescendant(&focused) || focused.IsDescendant(pControl);
}

}  // namespace

bool MoveFocusOnTab(const wxKeyEvent& event)
{
    wxWindow* pFocus = wxWindow::FindFocus();
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown() || !pFocus)
        return false;
    wxWindow* pTop = wxGetTopLevelParent(pFocus);
    std::vector<wxWindow*> controls;
    if (pTop)
        CollectControls(*pTop, controls);
    if (controls.empty())
        return false;
    const bool bForward = !event.ShiftDown();
    const size_t nCount = controls.size();
    size_t nAt = 0;
    while (nAt < nCount && !Holds(controls[nAt], *pFocus))
        ++nAt;
    // Adding nCount - 1 modulo nCount steps back without going below zero: of 4 controls, from 0
    // it gives (0 + 3) % 4 = 3. If no entry holds the focus, Tab starts at the first and Shift+Tab
    // at the last.
    const size_t nNext = nAt == nCount ? (bForward ? 0 : nCount - 1) : (nAt + (bForward ? 1 : nCount - 1)) % nCount;
    controls[nNext]->SetFocusFromKbd();
    return true;
}
