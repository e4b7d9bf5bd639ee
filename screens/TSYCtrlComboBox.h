#pragma once
// A combo box (control type 4): a drop-down with or without an edit field. Its default text and its items
// live in the language tables; an item may carry a hidden value after ";;".
//
// Binary form after the base part: int32 version 1, int32 Sorted, ShowShortcutFolders, PerUser, Variable
// (archive string), int32 Lines, ComboType.
// XML: "Sorted", "ShowShortcutFolders", "PerUser", "Variable", "Lines", "ComboType".

#include "screens/TSYCtrlBase.h"

#include <vector>

class CTSYCtrlComboBox : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlComboBox)
public:
    CTSYCtrlComboBox();
    ~CTSYCtrlComboBox() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    /// Takes the window's items (with their values) back into the model, then destroys it.
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    /// The base's text, then the items from "IDS_CTRL_COMBOBOX_%02d_ITEMS".
    void UpdateTexts(CStaticLanguageManager& languages) override;
    void SetText(const CString& strText) override;
    void AddMessageIDs(CTSYScreenBase* pScreen) override;
    void RemoveMessageIDs(CTSYScreenBase* pScreen) override;

    /// "IDS_CTRL_COMBOBOX_%02d_ITEMS" of the item number.
    CString GetItemsMessageID() const;
    /// Replaces the items by the lines of the text (sorted by bytes when Sorted is set).
    void SetItemsText(const CString& strText);
    const std::vector<CString>& GetItems() const { return m_Items; }
    /// The selected item's text (when asked and one is selected) or the window's text; without a window
    /// the stored text.
    CString GetText(BOOL bSelectedItem) const;
    /// 1-based; -1 when the window has no selection.
    int GetCurSel();
    /// Stores the 1-based index, empties the stored text and selects the item (-1 clears the selection).
    void SetCurSel(int nIndex);
    /// With a window: the 1-based position, -1 on failure; -1 without a window.
    int AddString(const CString& strText);
    int InsertString(int nIndex, const CString& strText);
    void ResetContent();
    BOOL GetSorted() const { return m_Sorted; }
    void SetSorted(BOOL bSorted) { m_Sorted = bSorted; }

    BOOL m_ShowShortcutFolders = FALSE;
    BOOL m_PerUser = TRUE;
    CString m_Variable;
    BOOL m_Sorted = FALSE;
    std::int32_t m_Lines = 4;
    std::int32_t m_ComboType = 1;  // 1 drop-down with an edit field, other values a drop-down list

private:
    void FillWindow();
    void SelectInitialItem();

    CString m_strText;
    std::vector<CString> m_Items;
    std::vector<CString> m_Values;  // while the window exists; item data n is m_Values[n - 1]
    int m_nSelection = 0;
};
