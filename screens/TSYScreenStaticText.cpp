/*
 * Sets up a heading and a body text and divides the control area between them. ResetToDefaults
 * creates both controls under the IDs by which Layout finds them again. Layout puts the current
 * texts into the controls before it measures the heading, since that height decides where the body
 * starts.
 */
#include "screens/TSYScreenStaticText.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlStaticText.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYScreenStaticText, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kBodyID = 200;
constexpr int kHeadingID = 300;
constexpr const char* kBodyMessage = "IDS_CTRL_STATICTEXT_BODY";
constexpr const char* kHeadingMessage = "IDS_CTRL_HEADINGTEXT_BODY";
constexpr int kGap = 5;

}  // namespace

CTSYScreenStaticText::CTSYScreenStaticText()
{
    CTSYScreenStaticText::ResetToDefaults();
}

void CTSYScreenStaticText::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_STATIC_TEXT;
    auto* pBody = AppendKindControl<CTSYCtrlStaticText>(*this, kBodyID, 1);
    pBody->SetMnemonicProcessing(FALSE);
    SetKindControlText(*this, pBody, kBodyMessage);
    auto* pHeading = AppendKindControl<CTSYCtrlStaticText>(*this, kHeadingID, 2);
    pHeading->m_IsHeading = TRUE;
    pHeading->SetMnemonicProcessing(FALSE);
    SetKindControlText(*this, pHeading, kHeadingMessage);
}

void CTSYScreenStaticText::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kBodyMessage, "Your text goes here.");
    SetTableMessage(table, kHeadingMessage, "Title");
}

void CTSYScreenStaticText::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    auto* pBody = FindKindControl<CTSYCtrlStaticText>(*this, kBodyID);
    auto* pHeading = FindKindControl<CTSYCtrlStaticText>(*this, kHeadingID);
    if (!pBody || !pHeading)
        return;
    // Set again at each layout, so that the result does not depend on what the controls held
    // before.
    pBody->SetMnemonicProcessing(FALSE);
    pHeading->SetMnemonicProcessing(FALSE);
    SetKindControlText(*this, pBody, kBodyMessage);
    SetKindControlText(*this, pHeading, kHeadingMessage);
    const CRect& rcArea = m_rcControlArea;
    // This case comes before the measuring and so works without a canvas too.
    if (!pHeading->m_Visible) {
        pHeading->m_Rect.SetRectEmpty();
        pBody->m_Rect = rcArea;
        return;
    }
    // Measuring needs the canvas; without one the rectangles stay as they are.
    const int nHeight = GetTextHeight(pCanvas, pHeading->GetFont(this), pHeading->GetText(), rcArea);
    if (nHeight < 0)
        return;
    // A heading taller than the area is cut at its bottom. In an area from 0 to 200 a heading of
    // 24 takes 0 to 24 and the body 29 to 200.
    pHeading->m_Rect.SetRect(rcArea.left, rcArea.top, rcArea.right, std::min<int>(rcArea.top + nHeight, rcArea.bottom));
    pBody->m_Rect.SetRect(rcArea.left, pHeading->m_Rect.bottom + kGap, rcArea.right, rcArea.bottom);
}
