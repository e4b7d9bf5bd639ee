#pragma once
// A list box (control type 11), plain or with a check box per item. Its items live in the language table,
// one per line; the item operations work on the window while it exists and on the stored items otherwise.
// Positions are 1-based; -1 means the last item or the end.
//
// Binary form after the base part: int32 version 1, int32 Sorted, ListType, MultiSelect (items are not
// archived). XML: "Sorted", "ListType", "MultiSelect".

#include "screens/TSYCtrlBase.h"
#include "screens/TSYListBoxItem.h"

#include <vector>

class CTSYCtrlListBox : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlListBox)
public:
    CTSYCtrlListBox();
    ~CTSYCtrlListBox() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    /// Takes the window's items (texts, states and values) back into the model, then destroys it.
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    /// The base's steps (no caption), then the items from the base id and a refill of the window.
    void UpdateTexts(CStaticLanguageManager& languages) override;

    /// Replaces the items by the lines of the text; selected and checked states stay with positions.
    void SetItemsText(const CString& strText);
    /// Puts the stored items into the window (emptying it first with bReset).
    void FillWindow(BOOL bReset);
    int GetCount() const;
    int AddItem(const CString& strText);
    int InsertItem(int nPosition, const CString& strText);
    /// A copy of the item (an empty item when there is none at that position).
    CTSYListBoxItem GetItem(int nPosition) const;
    void SetItem(int nPosition, const CTSYListBoxItem& item, BOOL bKeepValue);
    /// -1 removes every item and gives 0; otherwise the number of items left.
    int DeleteItem(int nPosition);
    /// The first item after nStart (from the first with -1) matching the wildcard pattern without regard
    /// to case; -1 when none.
    int FindItem(const CString& strPattern, int nStart) const;
    /// With the window: empties it and deletes the stored items.
    void ResetContent();
    BOOL GetSorted() const { return m_Sorted; }
    void SetSorted(BOOL bSorted) { m_Sorted = bSorted; }
    int GetSelectedCount() const;
    /// Appends the positions of the selected items in order.
    void GetSelected(std::vector<int>& positions) const;
    void SetRedraw(BOOL bRedraw);
    /// Sends the click message of a window item (index from 0) with Index, Text, Selected and Checked.
    void SendItemClick(int nIndex, int nMsgID);
    const std::vector<CTSYListBoxItem>& GetItems() const { return m_Items; }

    BOOL m_Sorted = FALSE;
    BOOL m_MultiSelect = FALSE;
    std::int32_t m_ListType = 0;  // 0 plain, other values with check boxes

private:
    bool IsCheckList() const { return m_ListType != 0; }
    /// Index from 0 of a 1-based position or -1 (the last); -1 when out of range.
    int ToIndex(int nPosition, int nCount) const;
    int AddValue(const CString& strValue);
    CString FindValue(DWORD_PTR nData) const;
    void ApplyItemState(int nIndex, const CTSYListBoxItem& item);

    std::vector<CTSYListBoxItem> m_Items;
    std::vector<CString> m_Values;  // while the window exists; item data n is m_Values[n - 1]
    BOOL m_bRedraw = TRUE;
};
