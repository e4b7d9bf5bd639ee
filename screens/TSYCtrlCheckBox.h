#pragma once
// A check box (control type 10) with its initial state and the session variable that receives it.
//
// Binary form after the base part: int32 version 1, int32 Checked, Variable (archive string).
// XML: "Checked", "Variable".

#include "screens/TSYCtrlChoiceBase.h"

class CTSYCtrlCheckBox : public CTSYCtrlChoiceBase {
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
    /// The base's, then an empty Variable becomes "check" and the two-digit item number.
    void AddMessageIDs(CTSYScreenBase* pScreen) override;

    /// Stores a changed state and gives it to the window.
    void SetChecked(int nChecked);

    CString m_Variable;
};
