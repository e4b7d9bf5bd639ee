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

void CTSYScreenScrollingTextProgress::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYProgressScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pText = FindKindControl<CTSYCtrlScrollingText>(*this, kTextID);
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    if (!pText || !FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, pTop, pBottom))
        return;
    // A text the reset took before the screen had tables is the bare id: it counts as no text.
    if (pText->GetText().IsEmpty() || pText->GetText() == kBodyMessage)
        SetKindControlText(*this, pText, kBodyMessage);
    PlaceKindTextPair(*this, pCanvas, *pTop, *pBottom, *pText);
}
