/*
 * Builds the frame around a text-editing dialog and keeps its fields in step with the language
 * selector. The selector's two events drive the virtual transfer methods: opening the list stores
 * the fields, and a changed choice loads them again.
 */
#include "screendesign/ui/ScreenLanguageDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "project/TSYLanguageMap.h"
#include "screens/TSYScreenBase.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// Only the pointer to the help topic is kept, so the string must outlive the dialog.
CScreenLanguageDlg::CScreenLanguageDlg(wxWindow* pParent, int nId, const wxString& strTitle, const char* pszHelpTopic)
    : CVLResizeDialog(pParent, strTitle),
      m_pszHelpTopic(pszHelpTopic)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DIALOG));
    SetId(nId);
    m_pLanguages = new CLanguageSelectorComboBox(this, ID_LANGUAGE_SELECTOR);
    Bind(WM_LANGSEL_CHANGED, &CScreenLanguageDlg::OnLanguageChanged, this);
    Bind(WM_LANGSEL_DROPDOWN, &CScreenLanguageDlg::OnLanguageDropDown, this);
    Bind(wxEVT_BUTTON, &CScreenLanguageDlg::OnHelp, this, ID_HELP_BUTTON);
}

// Call it once the content is built: the dialog is sized to what the sizers hold at that moment.
// The content has proportion 1 and takes the extra height when the dialog grows.
void CScreenLanguageDlg::CreateLayout(wxSizer* pContent)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pContent, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxStaticText(this, ID_LANGUAGE_LABEL, "&Language:"),
                  wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pButtons->Add(m_pLanguages, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pButtons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().CentreVertical());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

// With no language chosen the screen keeps its current one, and the caller must check for null.
CTSYLanguageMap* CScreenLanguageDlg::SelectTextLanguage(CTSYScreenBase& screen)
{
    CTSYLanguageMap* pLanguage = m_pLanguages->ApplySelectedLanguage();
    if (pLanguage)
        screen.GetLanguageManager().SelectLanguage(pLanguage->m_Primary, pLanguage->m_Secondary);
    return pLanguage;
}

void CScreenLanguageDlg::OnLanguageChanged(wxCommandEvent&)
{
    TransferDataToWindow();
}

void CScreenLanguageDlg::OnLanguageDropDown(wxCommandEvent&)
{
    // This must run while the selector still names the old language, or the typed texts would land
    // in the new one's table.
    TransferDataFromWindow();
}

void CScreenLanguageDlg::OnHelp(wxCommandEvent&)
{
    if (g_pDesignDoc)
        (void)g_pDesignDoc->m_HelpTopics.DisplayTopic(m_pszHelpTopic);
}
