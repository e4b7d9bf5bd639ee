#include "screens/TSYScreenScrollingTextProgress.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTSYScreenScrollingTextProgress, CTSYProgressScreenBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kTopID = 203;
constexpr int kBottomID = 204;
constexpr int kTextID = 400;
constexpr const char* kTopMessage = "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS";
constexpr const char* kBottomMessage = "IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS";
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
    AppendKindStaticText(*this, kTopID, 1, kTopMessage, FALSE);
    AppendKindStaticText(*this, kBottomID, 3, kBottomMessage, FALSE);
    AppendKindScrollingText(*this, kTextID, 2, kBodyMessage);
}

void CTSYScreenScrollingTextProgress::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYProgressScreenBase::SetDefaultMessages(table);
    SetTableMessage(table, kTopMessage, "Performing Actions: ");
    SetTableMessage(table, kBottomMessage, "");
    SetTableMessage(table, kBodyMessage, "");
}

void CTSYScreenScrollingTextProgress::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen,
                                             CPoint ptOrigin)
{
    CTSYProgressScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pTop = FindKindControl<CTSYCtrlStaticText>(*this, kTopID);
    auto* pBottom = FindKindControl<CTSYCtrlStaticText>(*this, kBottomID);
    auto* pText = FindKindControl<CTSYCtrlScrollingText>(*this, kTextID);
    if (!pTop || !pBottom || !pText)
        return;
    pTop->SetMnemonicProcessing(FALSE);
    pBottom->SetMnemonicProcessing(FALSE);
    // A text the reset took before the screen had tables is the bare id: it counts as no text.
    if (pText->GetText().IsEmpty() || pText->GetText() == kBodyMessage)
        SetKindControlText(*this, pText, kBodyMessage);
    SetKindControlText(*this, pTop, kTopMessage);
    SetKindControlText(*this, pBottom, kBottomMessage);
    const CRect& rcArea = m_rcControlArea;
    const SKindTextPairLayout layout =
        LayoutTextPair(rcArea, MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), rcArea),
                       MeasureKindText(pCanvas, pBottom->GetFont(this), pBottom->GetText(), rcArea));
    pTop->m_Rect = layout.rcTop;
    pBottom->m_Rect = layout.rcBottom;
    pText->m_Rect = layout.rcBlock;
}
