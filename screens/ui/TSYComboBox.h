#pragma once
// The window of a combo-box control with its edit part: typing tells the screen (115 with Text), choosing
// an item too (130 with Text and CurSel). Texts set by the model tell nothing.

#include "screens/ui/CtrlWindowBase.h"

#include <wx/combobox.h>

class CTSYComboBox : public CCtrlWindowBase<wxComboBox> {
public:
    CTSYComboBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    CString GetText() const override { return FromWx(GetValue()); }
    void SetText(const CString& strText) override { ChangeValue(ToWx(strText)); }
    int GetItemCount() const override { return static_cast<int>(GetCount()); }
    int AddItem(const CString& strText) override { return Append(ToWx(strText)); }
    int InsertItem(int nIndex, const CString& strText) override;
    int DeleteItem(int nIndex) override;
    void ResetContent() override { Clear(); }
    CString GetItemText(int nIndex) const override;
    void SetItemText(int nIndex, const CString& strText) override;
    DWORD_PTR GetItemData(int nIndex) const override;
    void SetItemData(int nIndex, DWORD_PTR dwData) override;
    int FindStringExact(int nStart, const CString& strText) const override;
    int GetCurSel() const override { return GetSelection(); }
    void SetCurSel(int nIndex) override;
    void SetDropDownLines(int /*nLines*/) override {}  // the toolkit sizes its own list
    void ClearEditSelection() override { SelectNone(); }

private:
    bool IsItem(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }
    void OnTextChanged(wxCommandEvent& event);
    void OnSelected(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
};
