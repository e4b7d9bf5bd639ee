/*
 * Shows a list box between a top and a bottom text. The class has no fields of its own, so archive
 * and XML handling stay with the base; the list's entries come from the message kListMessage
 * names, which ResetToDefaults and Layout both expand and hand to the list.
 */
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
    auto* pList = FindKindControl<CTSYCtrlListBox>(*this, kListID);
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    // All three controls are needed for the placing; if one is missing, the list's items are not
    // refreshed either.
    if (!pList || !FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, pTop, pBottom))
        return;
    // Repeated at each layout so that a message changed since ResetToDefaults reaches the list
    // that was made there.
    pList->SetItemsText(GetExpandedMessageText(kListMessage));
    PlaceKindTextPair(*this, pCanvas, *pTop, *pBottom, *pList);
}
