#pragma once
// The property dialog of one control of a Custom screen, the base of the family of eight (and of the
// package tree's dialog): the control's texts in the language chosen in the dialog, read from and written
// into the screen's tables; Visible and Enabled; and each member's own values, all held in a
// CCustCtrlProps that the editor copies into the control after OK. The dialog writes texts while it runs,
// so its caller backs the screen up first.

#include "screendesign/CustCtrlProps.h"
#include "screendesign/ui/ScreenLanguageDlg.h"

#include <initializer_list>
#include <map>
#include <memory>

class CObList;
class CTSYCtrlBase;
class CTSYEdit;
class CTSYScreenCustom;
class wxCheckBox;

class CCustCtrlPropDlg : public CScreenLanguageDlg {
public:
    /// The dialog of the control's type, or null for a type without one.
    static std::unique_ptr<CCustCtrlPropDlg> Create(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen,
                                                    CObList& packages);

    /// After OK: the dialog's values into the control.
    void ApplyToControl(CTSYCtrlBase& ctrl) { m_Props.ApplyToControl(ctrl); }
    /// The text field of the id, or null.
    CTSYEdit* GetTextField(int nId) const;

    /// The values, then the texts of the language chosen; then the member's enabling rules.
    bool TransferDataToWindow() override;
    /// The values, then the texts into the language chosen.
    bool TransferDataFromWindow() override;

protected:
    CCustCtrlPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

    /// A text field; those of the control's language texts are exchanged with the tables.
    CTSYEdit* MakeTextField(int nId, bool bMultiLine);
    /// A labelled row of the field.
    wxSizer* MakeLabelled(const char* pszLabel, wxWindow* pField, int nLabelId = wxID_ANY);
    wxCheckBox* MakeCheck(int nId, const char* pszLabel);
    /// Radio buttons in a box, the first starting the group.
    wxSizer* MakeRadios(const char* pszCaption, std::initializer_list<std::pair<int, const char*>> buttons,
                        int nOrient = wxVERTICAL);
    /// Visible and Enabled as the control type has them.
    wxSizer* MakeVisibility();
    /// The member's content with Visible and Enabled below it, then the shared rows.
    void FinishLayout(wxSizer* pContent);

    void ExchangeCheck(bool bSave, int nId, int& nValue);
    /// The index of the checked button.
    void ExchangeRadio(bool bSave, std::initializer_list<int> ids, int& nValue);
    void ExchangeText(bool bSave, int nId, CString& strValue);

    /// The member's own values.
    virtual void ExchangeValues(bool /*bSave*/) {}
    /// The language texts were just written into the tables.
    virtual void OnTextsStored() {}
    /// The enabling rules, after the dialog was loaded.
    virtual void UpdateControls() {}

    CTSYCtrlBase& m_Ctrl;
    CTSYScreenCustom& m_Screen;
    CCustCtrlProps m_Props;

private:
    CCustCtrlPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen, const CCustCtrlProps& props);
    /// False when no language is chosen: the texts are then neither shown nor stored.
    bool ExchangeTexts(bool bSave);

    std::map<int, CTSYEdit*> m_TextFields;
};
