/*
 * Shows the CRC-32 of one file as a decimal number and lets the user copy it. A path preset in
 * m_strFilePath is handled by TransferDataToWindow as the dialog opens, and a browsed one by
 * OnBrowse. Both lead to CalculateCrc, which alone changes the two fields. OnCopy takes its text
 * from the CRC field, so what is copied is what is shown.
 */
#include "document/ui/CRCCalculateDialog.h"

#include "common/FileCrc32.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/accel.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

bool IsExistingFile(const CString& strPath)
{
    // With an error code passed, is_regular_file returns false for a missing or unreachable path
    // instead of throwing.
    std::error_code ec;
    return !strPath.IsEmpty() && std::filesystem::is_regular_file(std::filesystem::path(strPath.GetString()), ec);
}

}  // namespace

CCRCCalculateDialog::CCRCCalculateDialog(wxWindow* pParent) : CVLResizeDialog(pParent, "Calculate File CRC")
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_FILE_CRC));
    SetPlacementKey(kPlacementKey);
    CreateControls();
    Bind(wxEVT_BUTTON, &CCRCCalculateDialog::OnBrowse, this, ID_BROWSE_BUTTON);
    Bind(wxEVT_BUTTON, &CCRCCalculateDialog::OnCopy, this, ID_COPY_BUTTON);
    Bind(wxEVT_BUTTON, &CCRCCalculateDialog::OnHelp, this, ID_HELP_BUTTON);
    wxAcceleratorEntry help(wxACCEL_NORMAL, WXK_F1, ID_HELP_BUTTON);
    SetAcceleratorTable(wxAcceleratorTable(1, &help));
    // Comes last because SetSizerAndFit in CreateControls resizes the dialog and would override a
    // size restored earlier.
    RestorePlacement();
}

void CCRCCalculateDialog::CreateControls()
{
    auto* pGrid = new wxFlexGridSizer(3, wxSize(5, 5));
    // Columns are label, field and button; only the field column takes up extra width.
    pGrid->AddGrowableCol(1);
    m_pPathEdit = new wxTextCtrl(this, ID_PATH_EDIT, wxString(), wxDefaultPosition, wxSize(320, -1), wxTE_READONLY);
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for a file");
    m_pCrcEdit = new wxTextCtrl(this, ID_CRC_EDIT, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    auto* pCopy = new wxBitmapButton(this, ID_COPY_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_COPY));
    pCopy->SetToolTip("Copy CRC value to clipboard");
    pGrid->Add(new wxStaticText(this, wxID_ANY, "File:"), wxSizerFlags().CentreVertical());
    pGrid->Add(m_pPathEdit, wxSizerFlags().Expand());
    pGrid->Add(pBrowse);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "CRC:"), wxSizerFlags().CentreVertical());
    pGrid->Add(m_pCrcEdit, wxSizerFlags().Expand());
    pGrid->Add(pCopy);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, wxID_CANCEL, "Close"), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"));

    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    pTop->AddStretchSpacer();
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CCRCCalculateDialog::TransferDataToWindow()
{
    // A preset path that is not an existing file is passed over without a message. The result of
    // CalculateCrc is ignored too, so the dialog still opens after a failed read.
    if (IsExistingFile(m_strFilePath))
        CalculateCrc(m_strFilePath);
    return true;
}

BOOL CCRCCalculateDialog::CalculateCrc(const CString& strPath)
{
    DWORD dwCrc = 0;
    bool bRead = false;
    Enable(false);
    {
        // The inner block ends the wait cursor before the dialog is enabled again and before an
        // error message can appear.
        CWaitCursor wait;
        bRead = ComputeFileCrc32(strPath, dwCrc);
    }
    Enable(true);
    if (!bRead) {
        GetUserInterface().MessageBox("Could not read the file:\n" + strPath, "Calculate File CRC",
                                      MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // Reached only after a successful read, so a failure leaves the earlier path and its CRC
    // standing together.
    m_strFilePath = strPath;
    m_pPathEdit->ChangeValue(ToWx(strPath));
    // Unsigned format keeps high values positive: 0xFFFFFFFF is shown as 4294967295, not -1.
    m_pCrcEdit->ChangeValue(wxString::Format("%u", static_cast<unsigned>(dwCrc)));
    return TRUE;
}

void CCRCCalculateDialog::OnBrowse(wxCommandEvent&)
{
    SFileDialogRequest request;
    request.strFilter = "All Files (*.*)|*.*||";
    request.strInitialName = "*.*";
    std::vector<CString> paths;
    // Cancelling leaves the fields as they are.
    if (GetUserInterface().FileDialog(request, paths) && !paths.empty())
        CalculateCrc(paths.front());
}

void CCRCCalculateDialog::OnCopy(wxCommandEvent&)
{
    const wxString strCrc = m_pCrcEdit->GetValue();
    if (strCrc.empty())
        return;  // nothing selected to copy: the clipboard keeps what it has
    m_pCrcEdit->SelectAll();
    GetUserInterface().SetClipboardText(FromWx(strCrc));
    m_pCrcEdit->SelectNone();
    m_pCrcEdit->ShowPosition(m_pCrcEdit->GetInsertionPoint());
}

void CCRCCalculateDialog::OnHelp(wxCommandEvent&)
{
    // The help topics belong to the document, so without one the button does nothing.
    if (g_pDesignDoc)
        g_pDesignDoc->m_HelpTopics.DisplayTopic(kHelpTopic);
}
