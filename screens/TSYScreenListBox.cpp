#include "screens/TSYScreenListBox.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlListBox.h"

IMPLEMENT_SERIAL(CTSYScreenListBox, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kListID = 1400;
constexpr const char* kListMessage = "IDS_CTRL_LISTBOX";
}  // namespace

CTSYScreenListBox::CTSYScreenListBox()
{
    CTSYScreenListBox::ResetToDefaults();
}

void CTSYScreenListBox::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_LIST_BOX;
    AppendKindStaticText(*this, kKindTopTextID, 1, kKindTopTextMessage, FALSE);
    auto* pList = AppendKindControl<CTSYCtrlListBox>(*this, kListID, 2);
    pList->m_Sorted = FALSE;
    pList->SetItemsText(GetExpandedMessageText(kListMessage));
    AppendKindStaticText(*this, kKindBottomTextID, 3, kKindBottomTextMessage, FALSE);
}

void CTSYScreenListBox::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, "Please select one of the following options:");
    SetTableMessage(table, kKindBottomTextMessage, "");
    SetTableMessage(table, kListMessage, "");
}

void CTSYScreenListBox::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pTop = FindKindControl<CTSYCtrlStaticText>(*this, kKindTopTextID);
    auto* pBottom = FindKindControl<CTSYCtrlStaticText>(*this, kKindBottomTextID);
    auto* pList = FindKindControl<CTSYCtrlListBox>(*this, kListID);
    if (!pTop || !pBottom || !pList)
        return;
    pTop->SetMnemonicProcessing(FALSE);
    pBottom->SetMnemonicProcessing(FALSE);
    pList->SetItemsText(GetExpandedMessageText(kListMessage));
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pBottom, kKindBottomTextMessage);
    const CRect& rcArea = m_rcControlArea;
    const SKindTextPairLayout layout =
        LayoutTextPair(rcArea, MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), rcArea),
                       MeasureKindText(pCanvas, pBottom->GetFont(this), pBottom->GetText(), rcArea));
    pTop->m_Rect = layout.rcTop;
    pList->m_Rect = layout.rcBlock;
    pBottom->m_Rect = layout.rcBottom;
}
