/*
 * Builds and lays out rows of labelled edit fields between two instruction texts. The controls of
 * all possible items are created on reset and later found by ID; the item slots only say which are
 * in use and in what order. Layout first sets the texts, because every height is measured from
 * them, then sizes the top text, places the rows and finally the bottom text. WalkRows alone
 * decides columns and row breaks, and both GetItemsHeight and PlaceItems go through it, so the
 * height reserved matches the rows placed. All rectangles are computed within m_rcControlArea.
 */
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
constexpr int kEditPadding = 8;
constexpr int kButtonPadding = 20;
constexpr int kButtonDrop = 2;  // the button reaches a little below its edit field

int ColumnSpan(const CTSYCtrlEditField& edit)
{
    // Stored spans outside the range are tolerated: 0 counts as 1 and 7 as 4. A span of at least 1
    // also makes WalkRows advance with each item.
    return std::clamp<int>(edit.m_SizeColumns, 1, kColumns);
}

void SetEditDefaults(CTSYCtrlEditField& edit, const CString& strVariable)
{
    // Shared by ResetToDefaults and RestoreItemControls, so a restored item gets the same settings
    // as a new one.
    edit.m_TextAlign = 0;
    edit.m_VertScroll = FALSE;
    edit.m_HorizScroll = FALSE;
    edit.m_RTLReadingOrder = FALSE;
    edit.m_Style = 0;
    edit.m_Mode = 0;
    edit.m_ReadOnly = FALSE;
    edit.m_MaskReturnMode = 1;
    // With a new row and the full width, default items stand one per row.
    edit.m_StartNewRow = TRUE;
    edit.m_SizeColumns = kColumns;
    edit.m_Variable = strVariable;
}

}  // namespace

// One item's three controls; null when one of them does not exist.
struct CTSYScreenEditFields::SItem {
    // Also the offset from the three first IDs: number 2 has label 213, edit field 823 and button
    // 123.
    int nNumber;
    CTSYCtrlStaticText* pLabel;
    CTSYCtrlEditField* pEdit;
    CTSYCtrlButton* pButton;
};

CTSYScreenEditFields::CTSYScreenEditFields()
    : CTSYScreenItemsBase({kMaxItems, "NumEditFields", "Edit%d", "Please provide the following information: "})
{
    CTSYScreenEditFields::ResetToDefaults();
}

EditFieldItemRecord CTSYScreenEditFields::GetItemRecord(int nNumber)
{
    // Numbers count from 0 but names from 1: number 0 gives "IDS_CTRL_EDIT_01" and, as "%%" prints
    // one percent sign, the variable "%EditVar01%".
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
    // The top text gets 0, item k gets 1 + 3k to 3 + 3k, and the bottom text 97. Layout later
    // renumbers the items in use.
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
    // Each control is looked up on its own, so a missing one does not keep the others from being
    // restored.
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
        // The button is optional and stays hidden; while it is, PlaceItems leaves the edit field
        // its full width.
        pButton->m_Visible = FALSE;
        pButton->m_Enabled = TRUE;
    }
}

CTSYScreenEditFields::SRowPlace CTSYScreenEditFields::MeasureRow(ICanvas* pCanvas, const SItem& first, int y)
{
    // Needs the item's label and edit field, which WalkRows guarantees. With y = 100 and both
    // texts 16 high, the label ends at 121, the edit field starts at 126 and ends at 150 plus two
    // borders. The edit height comes from a single "|", so the field's content does not change the
    // row.
    const int nLabelBottom =
        y + kGap + MeasureKindText(pCanvas, first.pLabel->GetFont(this), first.pLabel->GetText(), m_rcControlArea);
    const int nEditTop = nLabelBottom + kGap;
    const int nEditHeight = MeasureKindText(pCanvas, first.pEdit->GetFont(this), "|", m_rcControlArea) +
        2 * kSystemBorderWidth + kEditPadding;
    return {nLabelBottom, nEditTop, nEditTop + nEditHeight};
}

std::vector<CTSYScreenEditFields::SItem> CTSYScreenEditFields::FindUsedItems() const
{
    std::vector<SItem> items;
    // A control that does not exist is stored as null and the item is kept; users of the list must
    // check the pointers.
    for (int k : m_Items.GetUsed())
        items.push_back({k, FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + k),
                         FindKindControl<CTSYCtrlEditField>(*this, kFirstEditID + k),
                         FindKindControl<CTSYCtrlButton>(*this, kFirstButtonID + k)});
    return items;
}

template <typename TVisit>
void CTSYScreenEditFields::WalkRows(const std::vector<SItem>& items, TVisit&& visit)
{
    // On each visit nCol is between 0 and 3, and 0 marks the first item of a row. Spans 2, 1, 2
    // without forced breaks start at columns 0, 2 and 3; the third would pass column 4, so it ends
    // the row.
    int nCol = 0;
    for (size_t p = 0; p < items.size(); ++p) {
        const SItem& item = items[p];
        // The layout places an item only with all three of its controls.
        if (!item.pLabel || !item.pEdit || !item.pButton)
            continue;
        const int nSpan = ColumnSpan(*item.pEdit);
        // A break is found by looking ahead at the next item's flag, so the flag of the very first
        // item has no effect.
        const CTSYCtrlEditField* pNext = p + 1 < items.size() ? items[p + 1].pEdit : nullptr;
        const bool bRowEnds = (pNext && pNext->m_StartNewRow) || nCol + nSpan >= kColumns;
        visit(item, nCol, nSpan, bRowEnds);
        nCol = bRowEnds ? 0 : nCol + nSpan;
    }
}

int CTSYScreenEditFields::GetItemsHeight(ICanvas* pCanvas)
{
    if (!pCanvas || m_Items.GetCount() == 0)
        return 0;
    int nHeight = 0;
    // Starting at 0, each row's bottom is the next row's start, so the last bottom is the total:
    // two rows of 50 give 100. Only the first item of a row is measured, as in PlaceItems.
    WalkRows(FindUsedItems(), [&](const SItem& item, int nCol, int, bool) {
        if (nCol == 0)
            nHeight = MeasureRow(pCanvas, item, nHeight).nEditBottom;
    });
    return nHeight;
}

void CTSYScreenEditFields::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    // Without both instruction texts nothing on the screen is placed.
    if (!FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, pTop, pBottom))
        return;

    const std::vector<SItem> items = FindUsedItems();
    // Has to run before any measuring, since label and caption sizes depend on the texts set here.
    SetItemTextsAndTabOrders(items);
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pBottom, kKindBottomTextMessage);

    // Kept apart from the rectangle, which may be cut short next; GiveAreaToTopTextAndFirstLabel
    // needs the full height again.
    const int nTopHeight = MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), m_rcControlArea);
    pTop->m_Rect = PlaceTopText(nTopHeight, GetItemsHeight(pCanvas));
    const SItemsPlaced placed = PlaceItems(pCanvas, items, pTop->m_Rect.bottom);
    PlaceBottomText(pCanvas, *pBottom, placed, items.empty() ? pTop->m_Rect.bottom : placed.nLastEditBottom);
    // Also true when both counts are 0, that is, when no item was placed at all.
    if (placed.nHidden == placed.nPlaced)
        GiveAreaToTopTextAndFirstLabel(*pTop, nTopHeight, items);
}

void CTSYScreenEditFields::SetItemTextsAndTabOrders(const std::vector<SItem>& items)
{
    // Only existing controls of used items are counted: with items 0 and 5 in use, they get 1 to 3
    // and 4 to 6.
    int nTabOrder = 1;
    for (const SItem& item : items) {
        const EditFieldItemRecord record = GetItemRecord(item.nNumber);
        if (item.pLabel) {
            SetKindControlText(*this, item.pLabel, record.strLabelID);
            item.pLabel->m_TabOrder = nTabOrder++;
        }
        if (item.pEdit) {
            item.pEdit->UpdateTexts(m_LanguageManager);
            const CString strValue = ExpandScreenText(item.pEdit->m_Variable);
            // A variable that expands to its own name is taken as having no value, and the message
            // text is shown instead. Any other result is shown as the field's content.
            item.pEdit->SetText(strValue == item.pEdit->m_Variable ? GetExpandedMessageText(record.strEditID)
                                                                   : strValue);
            item.pEdit->m_TabOrder = nTabOrder++;
        }
        if (item.pButton) {
            SetKindControlText(*this, item.pButton, record.strButtonID);
            item.pButton->m_TabOrder = nTabOrder++;
        }
    }
}

// The top text gives up height so that the items' rows fit below it, but never goes above the area.
CRect CTSYScreenEditFields::PlaceTopText(int nTopHeight, int nReserved) const
{
    const CRect& rcArea = m_rcControlArea;
    CRect rcTop(rcArea.left, rcArea.top, rcArea.right, rcArea.top + nTopHeight);
    // In an area from 0 to 300, a text 80 high with 250 reserved ends at 50; with 400 reserved it
    // shrinks to height 0.
    if (rcTop.bottom > rcArea.bottom - nReserved)
        rcTop.bottom = std::max<int>(rcArea.top, rcArea.bottom - nReserved);
    return rcTop;
}

CTSYScreenEditFields::SItemsPlaced CTSYScreenEditFields::PlaceItems(ICanvas* pCanvas, const std::vector<SItem>& items,
                                                                    int nTop)
{
    const CRect& rcArea = m_rcControlArea;
    // A width of 415 gives columns of 100 starting at 0, 105, 210 and 315. Pixels lost in the
    // division go to the item that reaches the right edge.
    const int nColWidth = (rcArea.Width() - (kColumns - 1) * kGap) / kColumns;
    auto columnLeft = [&](int nCol) { return static_cast<int>(rcArea.left) + nCol * (nColWidth + kGap); };

    // The last bottom starts at nTop, so it is a valid floor for the bottom text even if no item
    // is placed.
    SItemsPlaced placed{0, 0, nTop};
    int y = nTop;
    SRowPlace row{};
    WalkRows(items, [&](const SItem& item, int nCol, int nSpan, bool bRowEnds) {
        // The row is kept outside the lambda, because the later items of the row reuse the first
        // one's measurements.
        if (nCol == 0)
            row = MeasureRow(pCanvas, item, y);
        // All labels of a row end where the first one's text does.
        CRect rcLabel(columnLeft(nCol), y + kGap, rcArea.right, row.nLabelBottom);
        // A span wider than the columns left in the row reaches the right edge.
        CRect rcEdit(columnLeft(nCol), row.nEditTop,
                     nCol + nSpan >= kColumns ? static_cast<int>(rcArea.right) : columnLeft(nCol + nSpan) - kGap,
                     row.nEditBottom);
        // Taken before the edit field is narrowed, so the label also spans the button.
        rcLabel.right = rcEdit.right;
        const CRect rcButton = PlaceButton(pCanvas, *item.pButton, rcEdit);
        // The button was placed from the full field and must be computed first. For a field from 0
        // to 205 and a button 40 wide, the button starts at 165 and the field ends at 160.
        if (item.pButton->m_Visible)
            rcEdit.right = rcButton.left - kGap;
        item.pLabel->m_Rect = rcLabel;
        item.pEdit->m_Rect = rcEdit;
        item.pButton->m_Rect = rcButton;
        ++placed.nPlaced;
        // All fields of a row share one bottom, so a row is hidden as a whole; one ending exactly
        // at the area's edge still shows.
        if (rcEdit.bottom > rcArea.bottom) {
            item.pLabel->m_Visible = FALSE;
            item.pEdit->m_Visible = FALSE;
            item.pButton->m_Visible = FALSE;
            ++placed.nHidden;
        }
        placed.nLastEditBottom = rcEdit.bottom;
        // y stays put within a row, so the items of a row share the same label top.
        if (bRowEnds)
            y = row.nEditBottom;
    });
    return placed;
}

// The button sits at the edit field's right end, as wide as its caption needs but at most half the field.
CRect CTSYScreenEditFields::PlaceButton(ICanvas* pCanvas, CTSYCtrlButton& button, const CRect& rcEdit)
{
    constexpr int b = kSystemBorderWidth;
    CRect rcCaption(rcEdit);
    // If measuring fails, both sizes count as 0 and the button gets just the padding and borders,
    // within the limit below.
    const bool bMeasured = CalcTextRect(pCanvas, button.GetFont(this), button.GetText(), rcCaption) >= 0;
    const int nTextWidth = bMeasured ? rcCaption.Width() : 0;
    const int nTextHeight = bMeasured ? rcCaption.Height() : 0;
    // At least as wide as the caption is high, then capped: a field 205 wide allows 205 / 2 - 5 =
    // 97. A field 8 wide would allow -1, which the outer max turns into 0.
    const int nButtonWidth = std::max(
        0, std::min(std::max(nTextWidth + 2 * b + kButtonPadding, nTextHeight + 2 * b), rcEdit.Width() / 2 - kGap));
    return CRect(rcEdit.right - nButtonWidth, rcEdit.top, rcEdit.right, rcEdit.bottom + kButtonDrop);
}

void CTSYScreenEditFields::PlaceBottomText(ICanvas* pCanvas, CTSYCtrlStaticText& bottom, const SItemsPlaced& placed,
                                           int nFloor)
{
    const CRect& rcArea = m_rcControlArea;
    const int nBottomHeight = MeasureKindText(pCanvas, bottom.GetFont(this), bottom.GetText(), rcArea);
    if (placed.nHidden > 0) {
        bottom.m_Visible = FALSE;
        return;
    }
    // With the area ending at 300 and a text 40 high, a floor of 240 puts the top at 260. A floor
    // of 270 puts it at 275, and as the bottom edge stays at 300, only 25 pixels are left.
    const int nBottomTop = rcArea.bottom - nBottomHeight >= nFloor ? rcArea.bottom - nBottomHeight : nFloor + kGap;
    bottom.m_Rect.SetRect(rcArea.left, nBottomTop, rcArea.right, rcArea.bottom);
}

// Nothing of the items shows: the top text takes its full height, and the first label the rest.
void CTSYScreenEditFields::GiveAreaToTopTextAndFirstLabel(CTSYCtrlStaticText& top, int nTopHeight,
                                                          const std::vector<SItem>& items) const
{
    const CRect& rcArea = m_rcControlArea;
    top.m_Rect.SetRect(rcArea.left, rcArea.top, rcArea.right,
                       rcArea.top + std::min<int>(nTopHeight, rcArea.bottom - rcArea.top));
    // Uses the first item in display order, which may lack a label; then only the top text is
    // placed.
    if (!items.empty() && items.front().pLabel) {
        items.front().pLabel->m_Rect.SetRect(rcArea.left, top.m_Rect.bottom + kGap, rcArea.right, rcArea.bottom);
        // PlaceItems may have hidden this label, so it is shown again; the item's edit field and
        // button are left as they are.
        items.front().pLabel->m_Visible = TRUE;
    }
}
