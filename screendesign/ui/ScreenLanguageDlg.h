#pragma once
// What the dialogs that edit a screen's texts share: a resizable dialog with a language selector that
// chooses the language whose table the texts are read from and written into, a Help button with the
// dialog's topic, a separator line, OK and Cancel. Dropping the selector's list stores the dialog (the
// texts typed go into the language still shown); choosing a language loads it.

#include "common/ui/VLResizeDialog.h"

class CLanguageSelectorComboBox;
class CTSYLanguageMap;
class CTSYScreenBase;
class wxSizer;

class CScreenLanguageDlg : public CVLResizeDialog {
public:
    enum { ID_LANGUAGE_LABEL = 1275, ID_LANGUAGE_SELECTOR = 1276, ID_HELP_BUTTON = 1016, ID_SEPARATOR = 1868 };

    CLanguageSelectorComboBox* GetLanguageSelector() const { return m_pLanguages; }
    const char* GetHelpTopic() const { return m_pszHelpTopic; }

protected:
    CScreenLanguageDlg(wxWindow* pParent, int nId, const wxString& strTitle, const char* pszHelpTopic);

    /// The content above the separator, then Help, the language selector, OK and Cancel; fits the dialog.
    void CreateLayout(wxSizer* pContent);
    /// The selector's language, made the project's and the screen's current one; null when none is chosen.
    CTSYLanguageMap* SelectTextLanguage(CTSYScreenBase& screen);

private:
    void OnLanguageChanged(wxCommandEvent& event);
    void OnLanguageDropDown(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    const char* m_pszHelpTopic;
    CLanguageSelectorComboBox* m_pLanguages = nullptr;
};
