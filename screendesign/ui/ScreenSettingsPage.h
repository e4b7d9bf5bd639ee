#pragma once
// The common part of the Screen Properties sheet's pages that edit a screen's texts in every project
// language: the language selector (1276, labelled by 1275) and the text boxes, check boxes and radio
// groups that a CScreenTextBindings table binds to message ids and screen fields.
//
// A loading exchange reads the bound fields, then the texts of the selector's language; a saving exchange
// writes the texts into that language's table, then the fields. Opening the language list saves; choosing
// another language first saves the texts into the language they were shown in (a choice made from the
// keyboard opens no list), then loads the new one; a text the code page cannot hold is neither saved nor
// left: it is said and its language stays chosen; every activation selects the project's current language, and each one after the
// first reloads, so a language chosen on another page carries over. The page writes into the live screen;
// the sheet's backup undoes it on Cancel.

#include "common/ui/VLResizePropPage.h"
#include "project/TSYLanguageMap.h"
#include "screendesign/ScreenTextBindings.h"

#include <initializer_list>
#include <map>
#include <vector>

class CDesignDoc;
class CLanguageSelectorComboBox;
class CTSYEdit;
class wxCheckBox;
class wxHelpEvent;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CScreenSettingsPage : public CVLResizePropPage {
public:
    enum { ID_LANGUAGE_LABEL = 1275, ID_LANGUAGE_SELECTOR = 1276 };

    /// A page of the sheet's book; the screen and the bindings' tables are borrowed.
    CScreenSettingsPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, CTSYScreenBase& screen,
                        const char* pszHelpTopic, const CScreenTextBindings& bindings);

    /// The loading exchange.
    bool TransferDataToWindow() override;
    /// The saving exchange; never refuses.
    bool TransferDataFromWindow() override;
    void OnSetActive() override;
    /// Leaving saves (a later page may change the language).
    bool OnKillActive() override;
    void OnHelp() override;

    const char* GetHelpTopic() const { return m_pszHelpTopic; }
    CTSYScreenBase& GetScreen() const { return m_Screen; }
    CLanguageSelectorComboBox* GetLanguageSelector() const { return m_pLanguages; }
    const CScreenTextBindings& GetBindings() const { return m_Bindings; }

protected:
    /// The label and selector; add the row at the page's bottom right.
    wxSizer* CreateLanguageRow();
    /// A text box bound by its id; multi-line boxes take wxTE_MULTILINE.
    CTSYEdit* AddTextBox(wxWindow* pParent, int nId, long nStyle = 0);
    wxCheckBox* AddCheckBox(wxWindow* pParent, int nId, const wxString& strLabel);
    /// A radio group bound by the first button's id; the value is the checked button's index.
    void AddRadioGroup(std::initializer_list<wxRadioButton*> buttons);
    wxStaticText* AddLabel(wxWindow* pParent, int nId, const wxString& strLabel);
    /// A label (when nLabelId is not 0) above a bound text box, both added to the sizer.
    CTSYEdit* AddLabelledText(wxWindow* pParent, wxSizer* pSizer, int nLabelId, const wxString& strLabel, int nId,
                              long nStyle = 0);

    /// The bound fields between the screen and the values; a page with fields of its own adds them here.
    virtual void ExchangeScreenControls(bool bSave);
    /// The page's enabling rules, run after each load and by the clicks that ask for them.
    virtual void UpdateControlStates() {}
    /// A saving exchange, then the enabling rules: what a click that changes a rule's source runs.
    void SaveAndUpdate();
    /// Enables the windows of those ids (children at any depth) when the check box is checked.
    void EnableWhileChecked(int nCheckBox, std::initializer_list<int> ids);
    bool IsChecked(int nCheckBox) const;
    /// The bound value of a radio group or check box as the controls show it now.
    int GetShownNumber(int nPageCtrl) const;

    CDesignDoc& m_Doc;
    CTSYScreenBase& m_Screen;
    SScreenPageValues m_Values;

private:
    void ValuesToControls();
    void ControlsToValues();
    void SelectCurrentLanguage();
    void OnLanguageChanged(wxCommandEvent& event);
    void OnLanguageDropDown(wxCommandEvent& event);
    void OnHelpKey(wxHelpEvent& event);

    const char* m_pszHelpTopic;
    CScreenTextBindings m_Bindings;
    CLanguageSelectorComboBox* m_pLanguages = nullptr;
    std::map<int, wxTextCtrl*> m_TextBoxes;
    std::map<int, wxCheckBox*> m_CheckBoxes;
    std::map<int, std::vector<wxRadioButton*>> m_RadioGroups;
    CTSYLanguageMap m_ShownLanguage;  // the texts' language since the last load; primary -1: none
    bool m_bActivated = false;
};
