/*
 * Edits one primer file's path, two flags and build configurations through the dialog's own
 * members. LoadFrom fills the members from a file, TransferDataToWindow shows them,
 * TransferDataFromWindow reads them back on OK, and ApplyTo writes them to a file. The file itself
 * is untouched until the caller runs ApplyTo. OK also checks for another file of the same name,
 * and a refused replacement keeps the dialog open.
 */
#include "settings/ui/PrimerFilePropertiesDlg.h"

#include "common/PathHelpers.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/PrimerFile.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "settings/PrimerFileRules.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr int kPathWidth = 460;
constexpr int kTreeHeight = 150;

void CopyList(const CStringList& from, CStringList& to)
{
    // AddTail appends, so the target is emptied first. The two lists must be different objects:
    // copying a list onto itself would clear it.
    to.RemoveAll();
    to.AddTail(&from);
}

}  // namespace

CPrimerFilePropertiesDlg::CPrimerFilePropertiesDlg(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Primer File Properties"),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PRIMER_FILE));
    CreateControls();
    Bind(wxEVT_BUTTON, &CPrimerFilePropertiesDlg::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CPrimerFilePropertiesDlg::OnHelp, this, wxID_HELP);
}

void CPrimerFilePropertiesDlg::CreateControls()
{
    m_pPath = new CTSYEdit(this, ID_PATH);
    m_pPath->SetMinSize(wxSize(kPathWidth, -1));
    m_pPath->SetPathCompletion(TSYEDIT_COMPLETE_PATHS);
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for file");
    m_pDeleteOnExit = new wxCheckBox(this, ID_DELETE_ON_EXIT, "&Delete the file when the setup exits");
    m_pNeededByUninstall = new wxCheckBox(this, ID_NEEDED_BY_UNINSTALL, "The &uninstaller uses this file");
    // The tree is given the project's own configurations to list; which of them are checked goes
    // through its separate m_BuildConfigs.
    m_pConfigs = new CBuildConfigCheckTreeCtrl(this, &m_Doc.m_Parts.m_BuildConfigs, ID_CONFIGS, wxDefaultPosition,
                                               wxSize(-1, kTreeHeight));
    auto* pPathRow = new wxBoxSizer(wxHORIZONTAL);
    pPathRow->Add(m_pPath, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pPathRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Source file:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(pPathRow, wxSizerFlags().Expand().Border());
    pTop->Add(m_pDeleteOnExit, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pNeededByUninstall, wxSizerFlags().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Build configurations:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pConfigs, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

int CPrimerFilePropertiesDlg::DoModal()
{
    // Callers compare with the MFC-style codes, so the wxWidgets result is translated; anything
    // but OK becomes IDCANCEL.
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

void CPrimerFilePropertiesDlg::LoadFrom(const CPrimerFile& file)
{
    m_strSourcePath = file.m_SourcePath;
    m_bDeleteOnExit = file.m_DeleteOnExit ? TRUE : FALSE;
    m_bNeededByUninstall = file.m_NeededByUninstall ? TRUE : FALSE;
    CopyList(file.m_BuildConfigs, m_BuildConfigs);
}

void CPrimerFilePropertiesDlg::ApplyTo(CPrimerFile& file) const
{
    file.m_SourcePath = m_strSourcePath;
    file.m_DeleteOnExit = m_bDeleteOnExit ? 1 : 0;
    file.m_NeededByUninstall = m_bNeededByUninstall ? 1 : 0;
    // The file's old configurations are replaced, not merged: a file with Debug and Release
    // becomes Release alone if that is all the dialog holds.
    CopyList(m_BuildConfigs, file.m_BuildConfigs);
}

bool CPrimerFilePropertiesDlg::TransferDataToWindow()
{
    m_pPath->ChangeValue(ToWx(m_strSourcePath));
    m_pDeleteOnExit->SetValue(m_bDeleteOnExit != FALSE);
    m_pNeededByUninstall->SetValue(m_bNeededByUninstall != FALSE);
    // The tree takes its marks from its own list, so the list is copied before SetCheckedConfigs
    // puts it on screen.
    CopyList(m_BuildConfigs, m_pConfigs->m_BuildConfigs);
    m_pConfigs->SetCheckedConfigs();
    return true;
}

bool CPrimerFilePropertiesDlg::TransferDataFromWindow()
{
    m_strSourcePath = FromWx(m_pPath->GetValue());
    m_bDeleteOnExit = m_pDeleteOnExit->GetValue() ? TRUE : FALSE;
    m_bNeededByUninstall = m_pNeededByUninstall->GetValue() ? TRUE : FALSE;
    // The reverse of the order used when showing: the tree first gathers its marks into its list,
    // which is then copied out.
    m_pConfigs->GetCheckedConfigs();
    CopyList(m_pConfigs->m_BuildConfigs, m_BuildConfigs);
    // By now the members already hold the new values, even if the answer is No. Returning false
    // stops wxWidgets from closing the dialog.
    return ConfirmSameName();
}

// The build stores every primer file under its file name: a second one of that name must replace the first.
bool CPrimerFilePropertiesDlg::ConfirmSameName()
{
    // Cleared on each attempt, so a Yes given earlier for another path cannot survive into this
    // result.
    m_pReplaced = nullptr;
    // The check runs only when the caller has supplied m_pExistingFiles; without it any name is
    // accepted.
    CPrimerFile* pSame =
        m_pExistingFiles ? CPrimerFileRules::FindSameName(*m_pExistingFiles, m_strSourcePath, m_pEdited) : nullptr;
    if (!pSame)
        return true;
    const CString strQuestion = CPrimerFileRules::FormatReplaceQuestion(GetNamePart(m_strSourcePath));
    if (GetUserInterface().MessageBox(strQuestion, CPrimerFileRules::kReplaceCaption, MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        // The replaced file is only recorded here; this dialog does not remove it from the list.
        m_pReplaced = pSame;
        return true;
    }
    // After a No the path is focused and selected, so typing replaces it at once.
    m_pPath->SetFocus();
    m_pPath->SelectAll();
    return false;
}

bool CPrimerFilePropertiesDlg::BrowseForFile()
{
    SFileDialogRequest request;
    // The filter is in MFC form: description and pattern separated by a bar, with two bars at the
    // end.
    request.strFilter = "All Files (*.*)|*.*||";
    std::vector<CString> paths;
    // A cancelled or empty choice leaves both the member and the edit box as they were.
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    m_strSourcePath = paths.front();
    // Only the path box is refreshed; a full TransferDataToWindow would overwrite marks the user
    // has changed but not yet confirmed.
    m_pPath->ChangeValue(ToWx(m_strSourcePath));
    return true;
}

void CPrimerFilePropertiesDlg::OnBrowse(wxCommandEvent&)
{
    (void)BrowseForFile();
}

void CPrimerFilePropertiesDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
