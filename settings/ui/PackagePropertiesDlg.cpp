#include "settings/ui/PackagePropertiesDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/SpinEdit.h"
#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPackagePropertiesDlg::CPackagePropertiesDlg(wxWindow* pParent, CDesignDoc& doc, CTSYPackage& package)
    : CVLResizeDialog(pParent, "Package Properties"),
      m_Doc(doc),
      m_Package(package)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DIALOG));
    CreateControls();
    Bind(WM_LANGSEL_DROPDOWN, [this](wxCommandEvent&) { SaveTexts(); });
    Bind(WM_LANGSEL_CHANGED, [this](wxCommandEvent&) { LoadTexts(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic); }, ID_HELP_BUTTON);
}

void CPackagePropertiesDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
    pGrid->AddGrowableCol(1);
    m_pIdLabel = new wxStaticText(this, ID_ID_LABEL, "Package &ID:");
    m_pId = new wxTextCtrl(this, ID_ID_EDIT, wxEmptyString, wxDefaultPosition, wxSize(300, -1));
    pGrid->Add(m_pIdLabel, wxSizerFlags().CentreVertical());
    pGrid->Add(m_pId, wxSizerFlags().Expand());
    m_pName = new CTSYEdit(this, ID_NAME_EDIT);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Display &name:"), wxSizerFlags().CentreVertical());
    pGrid->Add(m_pName, wxSizerFlags().Expand());
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Description:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    m_pDescription = new CTSYEdit(this, ID_DESCRIPTION_EDIT, wxEmptyString, wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    m_pDescription->SetMinSize(wxSize(-1, 90));
    pTop->Add(m_pDescription, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pOptions = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    m_pInstall = new wxCheckBox(pOptions->GetStaticBox(), ID_INSTALL_CHECK, "&Selected at first");
    m_pEnabled = new wxCheckBox(pOptions->GetStaticBox(), ID_ENABLED_CHECK, "The user may &change it");
    pOptions->Add(m_pInstall, wxSizerFlags().Border(wxALL, 4));
    pOptions->Add(m_pEnabled, wxSizerFlags().Border(wxALL, 4));
    auto* pSpace = new wxBoxSizer(wxHORIZONTAL);
    pSpace->Add(new wxStaticText(pOptions->GetStaticBox(), wxID_ANY, "Additional space (KB):"),
                wxSizerFlags().CentreVertical());
    m_pAddSpace = new CSpinEdit(pOptions->GetStaticBox(), ID_ADD_SPACE_EDIT, ID_ADD_SPACE_SPIN, 0, kMaxAddSpace);
    pSpace->Add(m_pAddSpace, wxSizerFlags().Border(wxLEFT, 4));
    pOptions->Add(pSpace, wxSizerFlags().Border(wxALL, 4));
    pRow->Add(pOptions, wxSizerFlags(1).Expand());
    auto* pLanguage = new wxBoxSizer(wxVERTICAL);
    pLanguage->Add(new wxStaticText(this, wxID_ANY, "&Language:"), wxSizerFlags());
    m_pLanguages = new CLanguageSelectorComboBox(this, ID_LANGUAGE_COMBO);
    pLanguage->Add(m_pLanguages, wxSizerFlags().Expand());
    pRow->Add(pLanguage, wxSizerFlags().Bottom().Border(wxLEFT));
    pTop->Add(pRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border());
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, wxID_OK), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, wxID_CANCEL), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"));
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(pTop);
    SetMinSize(GetSize());
}

void CPackagePropertiesDlg::Prepare()
{
    m_pId->Enable(m_bIdEditable);
    m_pIdLabel->Enable(m_bIdEditable);
    TransferDataToWindow();
}

int CPackagePropertiesDlg::DoModal()
{
    Prepare();
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CPackagePropertiesDlg::TransferDataToWindow()
{
    m_pId->ChangeValue(ToWx(m_Package.m_ID));
    m_pInstall->SetValue(m_Package.m_Install != 0);
    m_pEnabled->SetValue(m_Package.m_Enabled != 0);
    m_pAddSpace->SetValue(m_Package.m_AddSpace);
    LoadTexts();
    return true;
}

bool CPackagePropertiesDlg::TransferDataFromWindow()
{
    int nSpace = 0;
    if (!m_pAddSpace->GetValue(nSpace, 0, kMaxAddSpace))
        return false;
    m_Package.m_AddSpace = nSpace;
    m_Package.m_ID = FromWx(m_pId->GetValue());
    m_Package.m_Install = m_pInstall->GetValue() ? 1 : 0;
    m_Package.m_Enabled = m_pEnabled->GetValue() ? 1 : 0;
    SaveTexts();
    return CheckId();
}

// The texts of the language the selector shows, into the package's table of it.
void CPackagePropertiesDlg::SaveTexts()
{
    const CTSYLanguageMap* pLanguage = m_pLanguages->ApplySelectedLanguage();
    if (!pLanguage)
        return;
    (void)m_Package.m_LanguageAccess.SelectLanguage(pLanguage->m_Primary, pLanguage->m_Secondary);
    m_Package.m_LanguageAccess.SetMessageText(CTSYPackage::kNameMessageId, FromWx(m_pName->GetValue()));
    m_Package.m_LanguageAccess.SetMessageText(CTSYPackage::kDescriptionMessageId, FromWx(m_pDescription->GetValue()));
}

void CPackagePropertiesDlg::LoadTexts()
{
    const CTSYLanguageMap* pLanguage = m_pLanguages->ApplySelectedLanguage();
    if (!pLanguage)
        return;
    (void)m_Package.m_LanguageAccess.SelectLanguage(pLanguage->m_Primary, pLanguage->m_Secondary);
    m_pName->ChangeValue(ToWx(m_Package.m_LanguageAccess.GetMessageText(CTSYPackage::kNameMessageId)));
    m_pDescription->ChangeValue(ToWx(m_Package.m_LanguageAccess.GetMessageText(CTSYPackage::kDescriptionMessageId)));
}

bool CPackagePropertiesDlg::CheckId()
{
    if (m_Package.m_ID.IsEmpty()) {
        RefuseId("You must specify a package ID.", "Enter Package ID");
        return false;
    }
    if (!m_bIdEditable || !m_pPackages)
        return true;
    for (const auto* pOther : ObjectsOf<const CTSYPackage>(*m_pPackages)) {
        if ((m_bNewPackage || pOther != &m_Package) && pOther->m_ID.CompareNoCase(m_Package.m_ID) == 0) {
            RefuseId("That package ID already exists. Choose a different ID name.", "Package ID Already Used");
            return false;
        }
    }
    return true;
}

void CPackagePropertiesDlg::RefuseId(const char* pszText, const char* pszCaption)
{
    GetUserInterface().MessageBox(pszText, pszCaption, MB_OK | MB_ICONWARNING);
    m_pId->SetFocus();
    m_pId->SelectAll();
}
