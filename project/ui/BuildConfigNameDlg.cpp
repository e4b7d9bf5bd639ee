/*
 * Asks for a configuration name and writes it to the caller's string only once it passes the
 * checks. The constructor builds the controls, TransferDataToWindow fills the edit, and
 * TransferDataFromWindow validates on OK; returning false there keeps the dialog open.
 */
#include "project/ui/BuildConfigNameDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfigManager.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kNoticeCaption = "Notice";
constexpr const char* kEmptyName = "The name cannot be empty.";
constexpr const char* kNameTaken = "A build configuration with that name already exists. Choose a different name.";

}  // namespace

// strName is held by reference and written on OK, so the caller's string must outlive the dialog.
CBuildConfigNameDlg::CBuildConfigNameDlg(wxWindow* pParent, const CBuildConfigManager& configs, CString& strName)
    : wxDialog(pParent, IDD, "Rename Build Configuration"),
      m_Configs(configs),
      m_strName(strName)
{
    CreateControls();
}

void CBuildConfigNameDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNameEdit = new wxTextCtrl(this, ID_NAME_EDIT, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pNameEdit, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CBuildConfigNameDlg::TransferDataToWindow()
{
    m_strOriginalName = m_strName;
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    m_pNameEdit->ChangeValue(ToWx(m_strName));
    return true;
}

bool CBuildConfigNameDlg::TransferDataFromWindow()
{
    const CString strName = FromWx(m_pNameEdit->GetValue());
    if (strName.IsEmpty()) {
        Refuse(kEmptyName);
        return false;
    }
    // The unchanged name is let through before the lookup, which would otherwise find the
    // configuration being renamed.
    if (strName != m_strOriginalName && m_Configs.FindConfig(strName)) {
        Refuse(kNameTaken);
        m_pNameEdit->ChangeValue(ToWx(m_strOriginalName));
        // The entry keeps its cursor in view; moving the cursor to scroll would drop the selection.
        m_pNameEdit->SelectAll();
        return false;
    }
    m_strName = strName;
    return true;
}

void CBuildConfigNameDlg::Refuse(const char* pszText)
{
    // The message box is modal and takes the focus, so the edit gets it back only after the box
    // closes.
    GetUserInterface().MessageBox(pszText, kNoticeCaption, MB_OK | MB_ICONWARNING);
    m_pNameEdit->SetFocus();
}
