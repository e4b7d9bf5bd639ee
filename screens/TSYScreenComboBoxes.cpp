#include "screens/TSYScreenComboBoxes.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlComboBox.h"

#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYScreenComboBoxes, CTSYScreenItemsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kLabelToCombo = 5;
constexpr int kComboPadding = 8;

CString DefaultLabel(int nNumber)
{
    return FormatKindID("Prompt %.2d:", nNumber + 1);
}

struct SComboItem {
    CTSYCtrlStaticText* pLabel;
    CTSYCtrlComboBox* pCombo;
    int nLabelHeight;
    int nComboHeight;
};

SComboItem MeasureComboItem(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& label,
                            CTSYCtrlComboBox& combo)
{
    const CRect& rcArea = screen.GetControlArea();
    return {&label, &combo, MeasureKindText(pCanvas, label.GetFont(&screen), label.GetText(), rcArea),
            MeasureKindText(pCanvas, combo.GetFont(&screen), "||", rcArea) + 2 * kSystemBorderHeight + kComboPadding};
}

// Each label at the top of its row, its combo box under it; an item whose combo box ends below the area is
// hidden.
void PlaceComboItems(const std::vector<SComboItem>& items, const std::vector<int>& tops, const CRect& rcArea)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const SComboItem& item = items[i];
        item.pLabel->m_Rect.SetRect(rcArea.left, tops[i], rcArea.right, tops[i] + item.nLabelHeight);
        const int nComboTop = item.pLabel->m_Rect.bottom + kLabelToCombo;
        item.pCombo->m_Rect.SetRect(rcArea.left, nComboTop, rcArea.right, nComboTop + item.nComboHeight);
        if (item.pCombo->m_Rect.bottom > rcArea.bottom) {
            item.pLabel->m_Visible = FALSE;
            item.pCombo->m_Visible = FALSE;
        }
    }
}

}  // namespace

CTSYScreenComboBoxes::CTSYScreenComboBoxes()
    : CTSYScreenItemsBase({kMaxItems, "NumComboBoxes", "ComboBox%d", "Please make your selections below:"})
{
    CTSYScreenComboBoxes::ResetToDefaults();
}

SComboBoxItemIDs CTSYScreenComboBoxes::GetItemIDs(int nNumber)
{
    const int n = nNumber + 1;
    return {FormatKindID("IDS_CTRL_STATICTEXT_LABEL_%.2d", n), FormatKindID("IDS_CTRL_COMBOBOX_%.2d_DEFAULT", n),
            FormatKindID("IDS_CTRL_COMBOBOX_%.2d_ITEMS", n)};
}

std::vector<SKindItemMessage> CTSYScreenComboBoxes::GetItemMessages(int nNumber) const
{
    const SComboBoxItemIDs ids = GetItemIDs(nNumber);
    return {{ids.strLabelID, DefaultLabel(nNumber)}, {ids.strDefaultID, ""}, {ids.strItemsID, ""}};
}

void CTSYScreenComboBoxes::ResetToDefaults()
{
    CTSYScreenItemsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_COMBO_BOXES;
    int nTabOrder = 0;
    AppendKindStaticText(*this, kKindTopTextID, nTabOrder++, kKindTopTextMessage, FALSE);
    for (int n = 0; n < kMaxItems; ++n) {
        // The label's "&" letter moves the focus to its combo box, which follows it.
        AppendKindStaticText(*this, kFirstLabelID + n, nTabOrder++, GetItemIDs(n).strLabelID, TRUE, FALSE, FALSE);
        auto* pCombo = AppendKindControl<CTSYCtrlComboBox>(*this, kFirstComboID + n, nTabOrder++, FALSE, FALSE);
        pCombo->m_Variable = FormatKindID("%%ComboVar%.2d%%", n + 1);
        pCombo->UpdateTexts(m_LanguageManager);
    }
    AppendKindStaticText(*this, kKindBottomTextID, nTabOrder, kKindBottomTextMessage, FALSE);
}

void CTSYScreenComboBoxes::RefreshItemTexts(int nNumber)
{
    SetKindControlText(*this, FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + nNumber),
                       GetItemIDs(nNumber).strLabelID);
    if (auto* pCombo = FindKindControl<CTSYCtrlComboBox>(*this, kFirstComboID + nNumber))
        pCombo->UpdateTexts(m_LanguageManager);
}

void CTSYScreenComboBoxes::RestoreItemControls(int nNumber)
{
    RefreshItemTexts(nNumber);
    for (int nID : {kFirstLabelID + nNumber, kFirstComboID + nNumber}) {
        if (CTSYCtrlBase* pCtrl = FindControlByID(nID)) {
            pCtrl->m_Visible = TRUE;
            pCtrl->m_Enabled = TRUE;
        }
    }
}

void CTSYScreenComboBoxes::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    SKindRows rows;
    if (!FindKindRowTexts(*this, rows))
        return;

    std::vector<SComboItem> items;
    int nTabOrder = 1;
    for (int n : m_Items.GetUsed()) {
        auto* pLabel = FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + n);
        auto* pCombo = FindKindControl<CTSYCtrlComboBox>(*this, kFirstComboID + n);
        if (!pLabel || !pCombo)
            continue;
        RefreshItemTexts(n);
        pLabel->m_TabOrder = nTabOrder++;
        pCombo->m_TabOrder = nTabOrder++;
        items.push_back(MeasureComboItem(*this, pCanvas, *pLabel, *pCombo));
        rows.heights.push_back(items.back().nLabelHeight + kLabelToCombo + items.back().nComboHeight);
    }
    PlaceComboItems(items, LayoutKindRows(*this, pCanvas, rows), m_rcControlArea);
}
