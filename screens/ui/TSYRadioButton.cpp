/*
 * Keeps one radio button of a group checked and hands the arrow keys to the model. A group is a
 * range of window IDs held by the model, and its members are looked up among the parent's children
 * at the time of the click.
 */
#include "screens/ui/TSYRadioButton.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/TSYCtrlRadioButton.h"

#include "platform/win32/VirtualKeys.h"

CTSYRadioButton::CTSYRadioButton(wxWindow* pCanvas, const SCtrlWindowSpec& spec) : CChoiceWindow(pCanvas, spec)
{
    Bind(wxEVT_KEY_DOWN, &CTSYRadioButton::OnArrowKey, this);
}

void CTSYRadioButton::OnClicked()
{
    // A click on a checked button leaves the group alone but still sends the message.
    if (!GetCheck())
        CheckInGroup();
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendChecked(*pModel, GetCheck() != 0);
}

void CTSYRadioButton::CheckInGroup()
{
    const auto* pModel = dynamic_cast<const CTSYCtrlRadioButton*>(GetModel());
    SetCheck(1);
    if (!pModel)
        return;
    // With StartID 10 and EndID 12, checking 11 clears 10 and 12 and leaves 13 as it is.
    for (wxWindow* pSibling : GetParent()->GetChildren()) {
        auto* pRadio = dynamic_cast<CTSYRadioButton*>(pSibling);
        const int nID = pRadio ? pRadio->GetId() : 0;
        if (pRadio && pRadio != this && pRadio->IsLive() && nID >= pModel->m_StartID && nID <= pModel->m_EndID)
            pRadio->SetCheck(0);
    }
}

void CTSYRadioButton::DrawGlyph(wxDC& dc, const wxRect& box, int nThemeFlags)
{
    if (UsesTheme() || !IsEnabled())
        CChoiceGlyph::DrawThemedRadio(this, dc, box, nThemeFlags);
    else
        CChoiceGlyph::DrawRadio(dc, box, GetCheck() != 0, GetGlyphColors());
}

void CTSYRadioButton::OnArrowKey(wxKeyEvent& event)
{
    static constexpr struct {
        int nWxKey;
        UINT nVirtualKey;
    } kArrows[] = {{WXK_LEFT, VK_LEFT}, {WXK_UP, VK_UP}, {WXK_RIGHT, VK_RIGHT}, {WXK_DOWN, VK_DOWN}};
    CTSYCtrlBase* pModel = GetModel();
    for (const auto& arrow : kArrows)
        if (pModel && event.GetKeyCode() == arrow.nWxKey) {
            // Returning without Skip keeps the toolkit from moving the focus a second time.
            pModel->FocusNextRadio(arrow.nVirtualKey, this);
            return;
        }
    event.Skip();
}
