/*
 * Builds the dialog with a name, a description and six stage boxes, and moves values between the
 * controls and the public members. The caller fills the members before showing it; wx calls
 * TransferDataToWindow as the dialog opens and TransferDataFromWindow on OK. kStages, m_Stages and
 * m_StageFlags are joined by index, so their order and length must agree. GetChosenStages reads
 * the flags, not the boxes, so new ticks count only after an accepted OK.
 */
#include "screendesign/ui/ExportScreenDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/FolderNameRules.h"
#include "screendesign/ScreenGalleryWriter.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// One row per check box; bWhile marks the stages that stay usable when m_bWhileStage is set.
struct SStage {
    int nId;
    const char* pszLabel;
    int nBit;
    bool bWhile;
};

// In the order of the flags: the grid shows before, while and after in each row.
constexpr SStage kStages[] = {
    {CExportScreenDlg::ID_BEFORE_INSTALLING, "&Before Installing", GALLERY_BEFORE_INSTALLING, false},
    {CExportScreenDlg::ID_WHILE_INSTALLING, "&While Installing", GALLERY_WHILE_INSTALLING, true},
    {CExportScreenDlg::ID_AFTER_INSTALLING, "&After Installing", GALLERY_AFTER_INSTALLING, false},
    {CExportScreenDlg::ID_BEFORE_UNINSTALLING, "B&efore Uninstalling", GALLERY_BEFORE_UNINSTALLING, false},
    {CExportScreenDlg::ID_WHILE_UNINSTALLING, "W&hile Uninstalling", GALLERY_WHILE_UNINSTALLING, true},
    {CExportScreenDlg::ID_AFTER_UNINSTALLING, "A&fter Uninstalling", GALLERY_AFTER_UNINSTALLING, false},
};

}  // namespace

CExportScreenDlg::CExportScreenDlg(wxWindow* pParent, CDesignDoc& doc) : CVLResizeDialog(pParent, kCaption), m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_SCREEN_GALLERY));
    CreateControls();
    Bind(wxEVT_BUTTON, &CExportScreenDlg::OnHelp, this, wxID_HELP);
}

void CExportScreenDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pName = new wxTextCtrl(this, ID_NAME_EDIT, wxEmptyString, wxDefaultPosition, wxSize(420, -1));
    m_pDescription =
        new wxTextCtrl(this, ID_DESCRIPTION_EDIT, wxEmptyString, wxDefaultPosition, wxSize(420, 90), wxTE_MULTILINE);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Screen &name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pName, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Description:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pDescription, wxSizerFlags(1).Expand().Border());
    auto* pGroup = new wxStaticBoxSizer(wxVERTICAL, this, "Show in the gallery of");
    pGroup->GetStaticBox()->SetId(ID_STAGES_GROUP);
    // Three columns filled row by row: indexes 0 to 2 make the installing row, 3 to 5 the
    // uninstalling row.
    auto* pGrid = new wxGridSizer(3, wxSize(16, 6));
    for (size_t i = 0; i < m_Stages.size(); ++i) {
        m_Stages[i] = new wxCheckBox(pGroup->GetStaticBox(), kStages[i].nId, kStages[i].pszLabel);
        pGrid->Add(m_Stages[i]);
    }
    pGroup->Add(pGrid, wxSizerFlags().Expand().Border());
    pTop->Add(pGroup, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

// Finds the id's index in kStages and returns the box at the same index; an id that is no stage
// gives null.
wxCheckBox* CExportScreenDlg::GetStageCheck(int nId) const
{
    for (size_t i = 0; i < m_Stages.size(); ++i)
        if (kStages[i].nId == nId)
            return m_Stages[i];
    return nullptr;
}

bool CExportScreenDlg::TransferDataToWindow()
{
    m_pName->ChangeValue(ToWx(m_strName));
    m_pDescription->ChangeValue(ToWx(m_strDescription));
    for (size_t i = 0; i < m_Stages.size(); ++i) {
        const bool bUsable = !m_bWhileStage || kStages[i].bWhile;
        // The flag itself is cleared, not just the box, so a disabled stage cannot reach
        // GetChosenStages. With m_bWhileStage set, flags 1,1,1,0,0,0 become 0,1,0,0,0,0.
        if (!bUsable)
            m_StageFlags[i] = 0;
        m_Stages[i]->SetValue(m_StageFlags[i] != 0);
        m_Stages[i]->Enable(bUsable);
    }
    return true;
}

// Returning false keeps the dialog open. The members are written only after the checks pass, so a
// refused OK leaves them as they were.
bool CExportScreenDlg::TransferDataFromWindow()
{
    const CString strName = FromWx(m_pName->GetValue());
    if (strName.IsEmpty())
        return Refuse(kNoName);
    const CString strUserScreens = m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_USER_SCREENS);
    switch (CFolderNameRules::CheckGalleryName(strName, strUserScreens)) {
    case CFolderNameRules::NAME_REFUSED:
        return Refuse(kBadChars);
    case CFolderNameRules::NAME_EXISTS:
        // Any answer but Yes returns to the dialog without a further message.
        if (GetUserInterface().MessageBox(kOverwrite, "Confirm", MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
        break;
    case CFolderNameRules::NAME_FREE:
        break;
    }
    m_strName = strName;
    m_strDescription = FromWx(m_pDescription->GetValue());
    for (size_t i = 0; i < m_Stages.size(); ++i)
        m_StageFlags[i] = m_Stages[i]->GetValue() ? 1 : 0;
    return true;
}

// Joins the bits of the set flags: 1,0,0,0,1,0 gives GALLERY_BEFORE_INSTALLING |
// GALLERY_WHILE_UNINSTALLING.
int CExportScreenDlg::GetChosenStages() const
{
    int nStages = 0;
    for (size_t i = 0; i < m_StageFlags.size(); ++i)
        if (m_StageFlags[i])
            nStages |= kStages[i].nBit;
    return nStages;
}

// The result is always false, so a failed check can return this call directly.
bool CExportScreenDlg::Refuse(const char* pszText)
{
    GetUserInterface().MessageBox(pszText, "Notice", MB_OK | MB_ICONWARNING);
    m_pName->SetFocus();
    return false;
}

void CExportScreenDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic("ADD_TO_GALLERY");
}
