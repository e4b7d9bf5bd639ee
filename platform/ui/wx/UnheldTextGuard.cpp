/*
 * Refuses dialog commits, page turns and grid cell changes whose text the code page cannot hold.
 * FilterEvent sees an event before its handlers do and hands three types on to the private
 * handlers, which answer Event_Skip to let it go its way or Event_Processed to end it there.
 * Button and page events search the live controls through CheckFields, while a cell change tests
 * the pending value that the event carries. A search stops at its first hit, so one report names
 * one field.
 */
#include "platform/ui/wx/UnheldTextGuard.h"

#include "platform/ui/UnheldText.h"
#include "platform/ui/wx/FieldLabel.h"
#include "platform/ui/wx/WxText.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textentry.h>
#include <wx/weakref.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The first hit of a search. pCell is set only for a property-grid cell, and pWindow is then the
// grid itself; both pointers are borrowed.
struct SUnheldField {
    wxWindow* pWindow = nullptr;
    wxPGProperty* pCell = nullptr;
    wxString strField;
    std::vector<char32_t> unheld;
};

bool FindUnheldCell(wxPropertyGrid& grid, SUnheldField& found)
{
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        wxPGProperty* pCell = *it;
        // Numbers, flags and cells with no value have another variant type and are passed over.
        if (pCell->GetValue().GetType() != "string")
            continue;
        std::vector<char32_t> unheld = UnheldCharacters(pCell->GetValue().GetString());
        if (unheld.empty())
            continue;
        found = {&grid, pCell, CleanLabel(pCell->GetLabel()), std::move(unheld)};
        return true;
    }
    return false;
}

// Depth first in the order of the children, which is the order of the fields on the window; windows of
// their own (a dialog the window opened) are not its fields.
bool FindUnheldField(wxWindow& window, SUnheldField& found)
{
    // A grid whose cells all fit goes on to the checks below, so an open cell editor, a child
    // window of the grid, is searched as well.
    if (auto* pGrid = dynamic_cast<wxPropertyGrid*>(&window); pGrid && FindUnheldCell(*pGrid, found))
        return true;
    // wxTextEntryBase is not a window class, so only a dynamic_cast can get to it from a wxWindow.
    if (auto* pField = dynamic_cast<wxTextEntryBase*>(&window)) {
        std::vector<char32_t> unheld = UnheldCharacters(pField->GetValue());
        if (!unheld.empty()) {
            found = {&window, nullptr, CUnheldTextGuard::FieldName(window), std::move(unheld)};
            return true;
        }
    }
    for (wxWindow* pChild : window.GetChildren())
        if (!pChild->IsTopLevel() && FindUnheldField(*pChild, found))
            return true;
    return false;
}

// A find dialog's buttons commit its texts to a search or a replacement.
bool IsCommitButton(int nId, const wxDialog& dialog)
{
    static constexpr int kCommits[] = {wxID_OK, wxID_APPLY, wxID_FORWARD, wxID_FIND, wxID_REPLACE, wxID_REPLACE_ALL};
    // The dialog's affirmative id counts too, which covers a dialog that commits through a button
    // with an id of its own.
    return std::find(std::begin(kCommits), std::end(kCommits), nId) != std::end(kCommits) ||
        nId == dialog.GetAffirmativeId();
}

// Null when the object is no window or its top-level parent is no dialog, a frame for instance;
// the callers then let the event pass.
wxDialog* DialogOf(wxObject* pObject)
{
    auto* pWindow = dynamic_cast<wxWindow*>(pObject);
    return pWindow ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(pWindow)) : nullptr;
}

}  // namespace

CUnheldTextGuard::CUnheldTextGuard()
{
    // wx links the filter in by its address, so the destructor has to unlink it, and a copy would
    // not be linked.
    wxEvtHandler::AddFilter(this);
}

CUnheldTextGuard::~CUnheldTextGuard()
{
    wxEvtHandler::RemoveFilter(this);
}

bool CUnheldTextGuard::CheckFields(wxWindow& window)
{
    SUnheldField found;
    if (!FindUnheldField(window, found))
        return true;
    CUnheldText::Report(FromWx(found.strField), found.unheld);
    // A cell is no window and cannot take the focus: it is selected through its grid, and the true
    // moves the focus to its editor.
    if (auto* pGrid = dynamic_cast<wxPropertyGrid*>(found.pWindow); pGrid && found.pCell)
        pGrid->SelectProperty(found.pCell, true);
    else
        found.pWindow->SetFocus();
    return false;
}

bool CUnheldTextGuard::FieldsFit(wxWindow& window)
{
    SUnheldField found;
    return !FindUnheldField(window, found);
}

bool CUnheldTextGuard::CheckText(const wxString& strText, const wxString& strField)
{
    const std::vector<char32_t> unheld = UnheldCharacters(strText);
    if (unheld.empty())
        return true;
    CUnheldText::Report(FromWx(strField), unheld);
    return false;
}

wxString CUnheldTextGuard::FieldName(wxWindow& field)
{
    const SFieldLabel label = FindFieldLabel(field);
    return label.strText.empty() ? FieldPlace(field) : label.strText;
}

int CUnheldTextGuard::FilterEvent(wxEvent& event)
{
    // The type decides the class of the event, which is what makes the static casts below valid.
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_BUTTON)
        return OnButton(static_cast<wxCommandEvent&>(event));
    if (type == wxEVT_BOOKCTRL_PAGE_CHANGING)
        return OnPageChanging(static_cast<wxBookCtrlEvent&>(event));
    if (type == wxEVT_PG_CHANGING)
        return OnCellChanging(static_cast<wxPropertyGridEvent&>(event));
    return Event_Skip;
}

int CUnheldTextGuard::OnButton(wxCommandEvent& event)
{
    wxDialog* pDialog = DialogOf(event.GetEventObject());
    // Buttons that commit nothing, such as Cancel, pass unchecked, so a dialog with an unheld
    // character can still be given up.
    if (!pDialog || !IsCommitButton(event.GetId(), *pDialog))
        return Event_Skip;
    return CheckFields(*pDialog) ? Event_Skip : Event_Processed;
}

int CUnheldTextGuard::OnPageChanging(wxBookCtrlEvent& event)
{
    auto* pBook = dynamic_cast<wxBookCtrlBase*>(event.GetEventObject());
    const int nOld = event.GetOldSelection();
    // There is no page to search when the book had no selection yet (wxNOT_FOUND) or the old index
    // is past its pages: with 3 pages, index 2 is searched and 3 is let through.
    if (!pBook || !DialogOf(pBook) || nOld == wxNOT_FOUND || static_cast<size_t>(nOld) >= pBook->GetPageCount())
        return Event_Skip;
    if (CheckFields(*pBook->GetPage(static_cast<size_t>(nOld))))
        return Event_Skip;
    // The book reads the refusal from the event itself; Event_Processed alone only keeps other
    // handlers from seeing it.
    event.Veto();
    // GTK turns the page all the same when it was turned by the program: it is turned back, quietly.
    wxTheApp->CallAfter([pBook = wxWeakRef<wxBookCtrlBase>(pBook), nOld] {
        // The weak reference is null if the book was destroyed before this runs. ChangeSelection
        // sends no page events, unlike SetSelection, so turning back does not come through the
        // filter again.
        if (pBook && pBook->GetSelection() != nOld)
            pBook->ChangeSelection(static_cast<size_t>(nOld));
    });
    return Event_Processed;
}

// The box waits for the grid to finish its commit: a box in the middle of it would take the editor's focus
// and start another.
int CUnheldTextGuard::OnCellChanging(wxPropertyGridEvent& event)
{
    // The new value is in the event only; the cell still holds the old one at this point.
    const wxVariant value = event.GetValue();
    if (value.GetType() != "string")
        return Event_Skip;
    const std::vector<char32_t> unheld = UnheldCharacters(value.GetString());
    if (unheld.empty())
        return Event_Skip;
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
    // Taken as a text now and captured by value: the event is gone when the deferred call runs,
    // and the property may be too.
    const CString strField = FromWx(event.GetProperty() ? CleanLabel(event.GetProperty()->GetLabel()) : wxString());
    wxTheApp->CallAfter([strField, unheld] { CUnheldText::Report(strField, unheld); });
    return Event_Processed;
}
