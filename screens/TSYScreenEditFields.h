#pragma once
// The Edit Fields screen (kind 120): up to 32 items between the top (203) and bottom (204) instructions,
// each a label (211 + k) above an edit field (821 + k) with an optional small button (121 + k) at its right
// end, laid out in rows of up to four columns. The slots list the item numbers in use, in display order.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 count, count int32
// item numbers. XML kind elements: "NumEditFields", "Edit0" ....

#include "screens/TSYScreenItemsBase.h"

#include <vector>

class CTSYCtrlButton;
class CTSYCtrlStaticText;

/// The fixed message ids and default variable of one item number.
struct EditFieldItemRecord {
    CString strLabelID;
    CString strEditID;
    CString strButtonID;
    CString strMaskID;
    CString strPlaceholderID;
    CString strVariable;
};

class CTSYScreenEditFields : public CTSYScreenItemsBase {
    DECLARE_SERIAL(CTSYScreenEditFields)
public:
    static constexpr int kMaxItems = 32;
    static constexpr int kFirstLabelID = 211;
    static constexpr int kFirstEditID = 821;
    static constexpr int kFirstButtonID = 121;

    /// Runs ResetToDefaults.
    CTSYScreenEditFields();

    /// The navigation buttons, no item in use, then 203, the label, edit field and button of all 32 items
    /// (hidden) and 204.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;

    /// The ids and the default variable made from the number + 1.
    static EditFieldItemRecord GetItemRecord(int nNumber);
    /// The height the used items take in the rows the layout places them in: per row the first item's label
    /// and edit field plus 10; 0 without a canvas or items.
    int GetItemsHeight(ICanvas* pCanvas);

protected:
    /// The five texts of the item.
    std::vector<SKindItemMessage> GetItemMessages(int nNumber) const override;
    /// The item's controls as a reset leaves them (texts from the current table), visible.
    void RestoreItemControls(int nNumber) override;

private:
    struct SItem;
    /// Where a row's controls end: the first item's label, and the top and bottom all edit fields share.
    struct SRowPlace {
        int nLabelBottom;
        int nEditTop;
        int nEditBottom;
    };
    struct SItemsPlaced {
        int nPlaced;
        int nHidden;  // below the control area
        int nLastEditBottom;
    };

    std::vector<SItem> FindUsedItems() const;
    /// The one rule of columns and row breaks: calls visit(item, column, span, row ends) for each item
    /// the layout places, in display order.
    template <typename TVisit>
    static void WalkRows(const std::vector<SItem>& items, TVisit&& visit);
    /// The row whose label starts 5 below y, measured on its first item.
    SRowPlace MeasureRow(ICanvas* pCanvas, const SItem& first, int y);

    void SetItemTextsAndTabOrders(const std::vector<SItem>& items);
    CRect PlaceTopText(int nTopHeight, int nReserved) const;
    SItemsPlaced PlaceItems(ICanvas* pCanvas, const std::vector<SItem>& items, int nTop);
    CRect PlaceButton(ICanvas* pCanvas, CTSYCtrlButton& button, const CRect& rcEdit);
    /// Hidden when an item is; else at the bottom of the area, or 5 below the floor when that is lower.
    void PlaceBottomText(ICanvas* pCanvas, CTSYCtrlStaticText& bottom, const SItemsPlaced& placed, int nFloor);
    void GiveAreaToTopTextAndFirstLabel(CTSYCtrlStaticText& top, int nTopHeight, const std::vector<SItem>& items) const;
};
