#include "screens/TSYScreenScrollingTextProgress.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTSYScreenScrollingTextProgress, CTSYProgressScreenBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kTextID = 400;
constexpr const char* kBodyMessage = "IDS_CTRL_SCROLLTEXT_BODY";
}  // namespace

CTSYScreenScrollingTextProgress::CTSYScreenScrollingTextProgress()
{
    CTSYScreenScrollingTextProgress::ResetToDefaults();
}

void CTSYScreenScrollingTextProgress::Serialize(CArchive& ar)
{
    CTSYProgressScreenBase::Serialize(ar);
    SerializeKindVersion(ar);
}

void CTSYScreenScrollingTextProgress::ResetToDefaults()
{
    CTSYProgressScreenBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_SCROLLING_TEXT_PROGRESS;
    AppendKindStaticText(*this, kKindTopTextID, 1, kKindTopTextMessage, FALSE);
    AppendKindStaticText(*this, kKindBottomTextID, 3, kKindBottomTextMessage, FALSE);
    AppendKindScrollingText(*this, kTextID, 2, kBodyMessage);
}

void CTSYScreenScrollingTextProgress::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYProgressScreenBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, "Performing Actions: ");
    SetTableMessage(table, kKindBottomTextMessage, "");
    SetTableMessage(table, kBodyMessage, "");
}

void CTSYScreenScrollingTextProgress::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen,
                                             CPoint ptOrigin)
{
    CTSYProgressScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pTop = FindKindControl<CTSYCtrlStaticText>(*this, kKindTopTextID);
    auto* pBottom = FindKindControl<CTSYCtrlStaticText>(*this, kKindBottomTextID);
    auto* pText = FindKindControl<CTSYCtrlScrollingText>(*this, kTextID);
    if (!pTop || !pBottom || !pText)
        return;
    pTop->SetMnemonicProcessing(FALSE);
    pBottom->SetMnemonicProcessing(FALSE);
    // A text the reset took before the screen had tables is the bare id: it counts as no text.
    if (pText->GetText().IsEmpty() || pText->GetText() == kBodyMessage)
        SetKindControlText(*this, pText, kBodyMessage);
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pBottom, kKindBottomTextMessage);
    const CRect& rcArea = m_rcControlArea;
    const SKindTextPairLayout layout =
        LayoutTextPair(rcArea, MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), rcArea),
                       MeasureKindText(pCanvas, pBottom->GetFont(this), pBottom->GetText(), rcArea));
    pTop->m_Rect = layout.rcTop;
    pBottom->m_Rect = layout.rcBottom;
    pText->m_Rect = layout.rcBlock;
}
