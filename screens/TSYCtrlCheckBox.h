#pragma once
// A check box (control type 10) with its initial state and the session variable that receives it.
//
// Binary form after the base part: int32 version 1, int32 Checked, Variable (archive string).
// XML: "Checked", "Variable".

#include "screens/TSYCtrlBase.h"

class CTSYCtrlCheckBox : public CTSYCtrlBase {
    DECLARE_SERIAL(CTSYCtrlCheckBox)
public:
    CTSYCtrlCheckBox();
    ~CTSYCtrlCheckBox() override;

    void Serialize(CArchive& ar) override;
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc) override;
    BOOL WriteXML(CXMLDocument& doc, BOOL bWithRect) const override;
    [[nodiscard]] BOOL CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                 CPoint ptOrigin) override;
    /// Keeps the window's check state in Checked, then destroys it.
    void DestroyWnd() override;
    ICtrlWindow* GetWnd() const override { return GetLiveWnd(); }
    BOOL HandleMnemonic(UINT nKey) override { return ClickOnMnemonic(nKey); }
    void SetText(const CString& strText) override;
    /// The base's, then an empty Variable becomes "check" and the two-digit item number.
    void AddMessageIDs(CTSYScreenBase* pScreen) override;

    const CString& GetText() const { return m_strCaption; }
    /// The window's state (stored) while it exists, else the stored one.
    int GetChecked();
    /// Stores a changed state and gives it to the window.
    void SetChecked(int nChecked);

    std::int32_t m_Checked = 0;
    CString m_Variable;
    BOOL m_bWidthLimit = FALSE;  // set by the screen that lays the check box out; not stored
    int m_nWidthLimit = 0;

private:
    CString m_strCaption;
};
