#include "screens/TSYScreenEditFields.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"

#include "platform/win32/WindowStyles.h"

#include <algorithm>
#include <array>

IMPLEMENT_SERIAL(CTSYScreenEditFields, CTSYScreenItemsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kColumns = 4;
constexpr int kGap = 5;
constexpr int kRowGap = 10;
constexpr int kEditPadding = 8;
constexpr int kButtonPadding = 20;
constexpr int kButtonDrop = 2;  // the button reaches a little below its edit field

// One item's three controls; null when one of them does not exist.
struct SItem {
    int nNumber;
    CTSYCtrlStaticText* pLabel;
    CTSYCtrlEditField* pEdit;
    CTSYCtrlButton* pButton;
};

int ColumnSpan(const CTSYCtrlEditField& edit)
{
    return std::clamp<int>(edit.m_SizeColumns, 1, kColumns);
}

void SetEditDefaults(CTSYCtrlEditField& edit, const CString& strVariable)
{
    edit.m_TextAlign = 0;
    edit.m_VertScroll = FALSE;
    edit.m_HorizScroll = FALSE;
    edit.m_RTLReadingOrder = FALSE;
    edit.m_Style = 0;
    edit.m_Mode = 0;
    edit.m_ReadOnly = FALSE;
    edit.m_MaskReturnMode = 1;
    edit.m_StartNewRow = TRUE;
    edit.m_SizeColumns = kColumns;
    edit.m_Variable = strVariable;
}

}  // namespace

CTSYScreenEditFields::CTSYScreenEditFields()
    : CTSYScreenItemsBase({kMaxItems, "NumEditFields", "Edit%d", "Please provide the following information: "})
{
    CTSYScreenEditFields::ResetToDefaults();
}

EditFieldItemRecord CTSYScreenEditFields::GetItemRecord(int nNumber)
{
    const int n = nNumber + 1;
    return {FormatKindID("IDS_CTRL_STATICTEXT_LABEL_%.2d", n),
            FormatKindID("IDS_CTRL_EDIT_%.2d", n),
            FormatKindID("IDS_CTRL_BUTTON_%.2d", n),
            FormatKindID("IDS_CTRL_EDIT_MASK_%.2d", n),
            FormatKindID("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_%.2d", n),
            FormatKindID("%%EditVar%.2d%%", n)};
}

std::vector<SKindItemMessage> CTSYScreenEditFields::GetItemMessages(int nNumber) const
{
    const EditFieldItemRecord record = GetItemRecord(nNumber);
    return {{record.strLabelID, FormatKindID("Prompt %.2d:", nNumber + 1)},
            {record.strEditID, ""},
            {record.strButtonID, "..."},
            {record.strMaskID, ""},
            {record.strPlaceholderID, ""}};
}

void CTSYScreenEditFields::ResetToDefaults()
{
    CTSYScreenItemsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_EDIT_FIELDS;
    int nTabOrder = 0;
    AppendKindStaticText(*this, kKindTopTextID, nTabOrder++, kKindTopTextMessage, FALSE);
    for (int k = 0; k < kMaxItems; ++k) {
        const EditFieldItemRecord record = GetItemRecord(k);
        AppendKindStaticText(*this, kFirstLabelID + k, nTabOrder++, record.strLabelID, TRUE, FALSE, FALSE);
        auto* pEdit = AppendKindControl<CTSYCtrlEditField>(*this, kFirstEditID + k, nTabOrder++, FALSE, FALSE);
        SetEditDefaults(*pEdit, record.strVariable);
        pEdit->UpdateTexts(m_LanguageManager);
        SetKindControlText(*this, pEdit, record.strEditID);
        auto* pButton = AppendKindControl<CTSYCtrlButton>(*this, kFirstButtonID + k, nTabOrder++, FALSE, TRUE);
        SetKindControlText(*this, pButton, record.strButtonID);
    }
    AppendKindStaticText(*this, kKindBottomTextID, nTabOrder, kKindBottomTextMessage, FALSE);
}

void CTSYScreenEditFields::RestoreItemControls(int nNumber)
{
    const EditFieldItemRecord record = GetItemRecord(nNumber);
    if (auto* pLabel = FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + nNumber)) {
        SetKindControlText(*this, pLabel, record.strLabelID);
        pLabel->m_IsHeading = FALSE;
        pLabel->m_Visible = TRUE;
        pLabel->m_Enabled = TRUE;
    }
    if (auto* pEdit = FindKindControl<CTSYCtrlEditField>(*this, kFirstEditID + nNumber)) {
        SetEditDefaults(*pEdit, record.strVariable);
        pEdit->UpdateTexts(m_LanguageManager);
        SetKindControlText(*this, pEdit, record.strEditID);
        pEdit->m_Visible = TRUE;
        pEdit->m_Enabled = TRUE;
    }
    if (auto* pButton = FindKindControl<CTSYCtrlButton>(*this, kFirstButtonID + nNumber)) {
        SetKindControlText(*this, pButton, record.strButtonID);
        pButton->m_Visible = FALSE;
        pButton->m_Enabled = TRUE;
    }
}

int CTSYScreenEditFields::GetItemsHeight(ICanvas* pCanvas)
{
    if (!pCanvas || m_Items.GetCount() == 0)
        return 0;
    const CRect& rcArea = m_rcControlArea;
    const std::vector<int> used = m_Items.GetUsed();
    int nHeight = 0;
    int nCol = 0;
    for (size_t p = 0; p < used.size(); ++p) {
        auto* pLabel = FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + used[p]);
        auto* pEdit = FindKindControl<CTSYCtrlEditField>(*this, kFirstEditID + used[p]);
        if (!pLabel || !pEdit)
            continue;
        if (nCol == 0)
            nHeight += MeasureKindText(pCanvas, pLabel->GetFont(this), pLabel->GetText(), rcArea) +
                MeasureKindText(pCanvas, pEdit->GetFont(this), "|", rcArea) + 2 * kSystemBorderWidth + kEditPadding +
                kRowGap;
        nCol += ColumnSpan(*pEdit);
        auto* pNext =
            p + 1 < used.size() ? FindKindControl<CTSYCtrlEditField>(*this, kFirstEditID + used[p + 1]) : nullptr;
        if ((pNext && pNext->m_StartNewRow) || nCol >= kColumns)
            nCol = 0;
    }
    return nHeight;
}

void CTSYScreenEditFields::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    if (!FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, pTop, pBottom))
        return;

    // Texts and tab orders of the used items, in display order.
    std::vector<SItem> items;
    int nTabOrder = 1;
    for (int k : m_Items.GetUsed()) {
        const EditFieldItemRecord record = GetItemRecord(k);
        SItem item{k, FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + k),
                   FindKindControl<CTSYCtrlEditField>(*this, kFirstEditID + k),
                   FindKindControl<CTSYCtrlButton>(*this, kFirstButtonID + k)};
        if (item.pLabel) {
            SetKindControlText(*this, item.pLabel, record.strLabelID);
            item.pLabel->m_TabOrder = nTabOrder++;
        }
        if (item.pEdit) {
            item.pEdit->UpdateTexts(m_LanguageManager);
            const CString strValue = ExpandScreenText(item.pEdit->m_Variable);
            item.pEdit->SetText(strValue == item.pEdit->m_Variable ? GetExpandedMessageText(record.strEditID)
                                                                   : strValue);
            item.pEdit->m_TabOrder = nTabOrder++;
        }
        if (item.pButton) {
            SetKindControlText(*this, item.pButton, record.strButtonID);
            item.pButton->m_TabOrder = nTabOrder++;
        }
        items.push_back(item);
    }
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pBottom, kKindBottomTextMessage);

    const CRect& rcArea = m_rcControlArea;
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    constexpr int b = kSystemBorderWidth;
    const int nColWidth = (R - L - 3 * kGap) / kColumns;
    auto columnLeft = [&](int nCol) { return L + nCol * (nColWidth + kGap); };

    const int nTopHeight = MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), rcArea);
    const int nReserved = GetItemsHeight(pCanvas);
    CRect rcTop(L, T, R, T + nTopHeight);
    if (rcTop.bottom > B - nReserved)
        rcTop.bottom = std::max(T, B - nReserved);

    int y = rcTop.bottom;
    int nCol = 0;
    int nRowTop = 0, nRowBottom = 0;
    int nPlaced = 0, nHidden = 0;
    int nLastEditBottom = rcTop.bottom;
    for (size_t p = 0; p < items.size(); ++p) {
        const SItem& item = items[p];
        if (!item.pLabel || !item.pEdit || !item.pButton)
            continue;
        CRect rcLabel(columnLeft(nCol), y + kGap, R,
                      y + kGap + MeasureKindText(pCanvas, item.pLabel->GetFont(this), item.pLabel->GetText(), rcArea));
        if (nCol == 0) {
            nRowTop = rcLabel.bottom + kGap;
            nRowBottom =
                nRowTop + MeasureKindText(pCanvas, item.pEdit->GetFont(this), "|", rcArea) + 2 * b + kEditPadding;
        } else {
            rcLabel.bottom = nRowTop - kGap;  // all labels of a row end together
        }
        const int nSpan = ColumnSpan(*item.pEdit);
        // A span wider than the columns left in the row reaches the right edge.
        CRect rcEdit(columnLeft(nCol), nRowTop, nCol + nSpan >= kColumns ? R : columnLeft(nCol + nSpan) - kGap,
                     nRowBottom);
        rcLabel.right = rcEdit.right;
        CRect rcCaption(rcEdit);
        const bool bMeasured =
            CalcTextRect(pCanvas, item.pButton->GetFont(this), item.pButton->GetText(), rcCaption) >= 0;
        const int nTextWidth = bMeasured ? rcCaption.Width() : 0;
        const int nTextHeight = bMeasured ? rcCaption.Height() : 0;
        const int nButtonWidth = std::max(
            0, std::min(std::max(nTextWidth + 2 * b + kButtonPadding, nTextHeight + 2 * b), rcEdit.Width() / 2 - kGap));
        const CRect rcButton(rcEdit.right - nButtonWidth, rcEdit.top, rcEdit.right, rcEdit.bottom + kButtonDrop);
        if (item.pButton->m_Visible)
            rcEdit.right = rcButton.left - kGap;

        item.pLabel->m_Rect = rcLabel;
        item.pEdit->m_Rect = rcEdit;
        item.pButton->m_Rect = rcButton;
        ++nPlaced;
        if (rcEdit.bottom > B) {
            item.pLabel->m_Visible = FALSE;
            item.pEdit->m_Visible = FALSE;
            item.pButton->m_Visible = FALSE;
            ++nHidden;
        }
        nLastEditBottom = rcEdit.bottom;

        nCol += nSpan;
        const CTSYCtrlEditField* pNext = p + 1 < items.size() ? items[p + 1].pEdit : nullptr;
        if ((pNext && pNext->m_StartNewRow) || nCol >= kColumns) {
            nCol = 0;
            y = nRowBottom;
        }
    }
    pTop->m_Rect = rcTop;

    const int nBottomHeight = MeasureKindText(pCanvas, pBottom->GetFont(this), pBottom->GetText(), rcArea);
    if (nHidden > 0) {
        pBottom->m_Visible = FALSE;
    } else {
        const int nFloor = items.empty() ? rcTop.bottom : nLastEditBottom;
        const int nBottomTop = B - nBottomHeight >= nFloor ? B - nBottomHeight : nFloor + kGap;
        pBottom->m_Rect.SetRect(L, nBottomTop, R, B);
    }

    if (nHidden == nPlaced) {
        // Nothing of the items shows: the top text takes its full height, and the first label the rest.
        pTop->m_Rect.SetRect(L, T, R, T + std::min(nTopHeight, B - T));
        if (!items.empty() && items.front().pLabel) {
            items.front().pLabel->m_Rect.SetRect(L, pTop->m_Rect.bottom + kGap, R, B);
            items.front().pLabel->m_Visible = TRUE;
        }
    }
}
