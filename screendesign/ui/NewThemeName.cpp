/*
 * Shows one text field, filled from m_strName when the dialog opens and read back on OK. The
 * entered name is checked against both themes folders first; a refusal shows a message, puts the
 * focus back in the field and keeps the dialog open. Callers read m_strName only after OK.
 */
#include "screendesign/ui/NewThemeName.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/FolderNameRules.h"
#include "shell/DirectoryManager.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CNewThemeName::CNewThemeName(wxWindow* pParent, const CDirectoryManager& dirs)
    : wxDialog(pParent, IDD, kCaption),
      m_Dirs(dirs)
{
    CreateControls();
}

void CNewThemeName::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNameEdit = new wxTextCtrl(this, ID_NAME_EDIT, wxEmptyString, wxDefaultPosition, wxSize(300, -1));
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Theme name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pNameEdit, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CNewThemeName::TransferDataToWindow()
{
    // ChangeValue sets the text without sending a text event, which SetValue would send.
    m_pNameEdit->ChangeValue(ToWx(m_strName));
    return true;
}

bool CNewThemeName::TransferDataFromWindow()
{
    const CString strName = FromWx(m_pNameEdit->GetValue());
    switch (CFolderNameRules::CheckNewThemeName(strName, m_Dirs.GetAppFolder(APP_FOLDER_THEMES),
                                                m_Dirs.GetAppFolder(APP_FOLDER_USER_THEMES))) {
    case CFolderNameRules::NAME_EXISTS:
        Refuse(kExists, kExistsCaption);
        return false;
    case CFolderNameRules::NAME_REFUSED:
        Refuse(kBadChars, "Notice");
        return false;
    case CFolderNameRules::NAME_FREE:
        break;
    }
    // Only NAME_FREE gets here, since both refusals return earlier; after a refused OK or a Cancel
    // the member still holds its former value.
    m_strName = strName;
    return true;
}

void CNewThemeName::Refuse(const char* pszText, const char* pszCaption)
{
    GetUserInterface().MessageBox(pszText, pszCaption, MB_OK | MB_ICONWARNING);
    m_pNameEdit->SetFocus();
}
