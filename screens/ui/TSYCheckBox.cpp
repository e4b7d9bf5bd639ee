/*
 * Keeps the window's check state and the model's m_Checked in step, on each click and once more
 * when the window is destroyed.
 */
#include "screens/ui/TSYCheckBox.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/TSYCtrlCheckBox.h"

#include <wx/renderer.h>

void CTSYCheckBox::OnClicked()
{
    // The state flips even without a check box model; only storing and sending need one.
    SetCheck(GetCheck() ? 0 : 1);
    auto* pModel = dynamic_cast<CTSYCtrlCheckBox*>(GetModel());
    if (!pModel)
        return;
    // Stored before the message, so its receiver already finds the new state.
    pModel->m_Checked = GetCheck();
    CCtrlWindowMessages::SendChecked(*pModel, GetCheck() != 0);
}

void CTSYCheckBox::DrawGlyph(wxDC& dc, const wxRect& box, int nThemeFlags)
{
    // Disabled, the screen's own colours give way to the system's inactive box.
    if (UsesTheme() || !IsEnabled())
        CChoiceGlyph::DrawThemedCheckBox(this, dc, box, nThemeFlags);
    else
        CChoiceGlyph::DrawCheckBox(dc, box, GetCheck() != 0, GetGlyphColors());
}

void CTSYCheckBox::OnDestroyWindow()
{
    if (auto* pModel = dynamic_cast<CTSYCtrlCheckBox*>(GetModel()))
        pModel->m_Checked = GetCheck();
}
