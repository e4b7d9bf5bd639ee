#include "settings/ui/DependencyScannerDlg.h"

#include "common/VLScanPE.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kFileWidth = 420;
constexpr int kListHeight = 220;

wxBitmapBundle Picture(int nIconId)
{
    return CProgramPictureLoader::LoadIconPicture(nIconId);
}

}  // namespace

CDependencyScannerDlg::CDependencyScannerDlg(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Scan File Dependencies"),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DEPENDENCY_SCANNER));
    SetPlacementKey("FileDepScannerDlg");
    CreateControls();
    Bind(wxEVT_BUTTON, &CDependencyScannerDlg::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CDependencyScannerDlg::OnRescan, this, ID_RESCAN);
    Bind(wxEVT_BUTTON, &CDependencyScannerDlg::OnRemove, this, ID_REMOVE);
    Bind(wxEVT_BUTTON, &CDependencyScannerDlg::OnHelp, this, wxID_HELP);
    Bind(wxEVT_LISTBOX, &CDependencyScannerDlg::OnSelectionChanged, this, ID_FOUND);
    m_pFound->Bind(wxEVT_KEY_DOWN, &CDependencyScannerDlg::OnListKey, this);
}

void CDependencyScannerDlg::CreateControls()
{
    m_pFile = new wxTextCtrl(this, ID_FILE);
    m_pFile->SetMinSize(wxSize(kFileWidth, -1));
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE, Picture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for file");
    m_pFound = new wxListBox(this, ID_FOUND, wxDefaultPosition, wxSize(-1, kListHeight), 0, nullptr,
                             wxLB_EXTENDED | wxLB_SORT | wxLB_HSCROLL);
    m_pApply = new wxCheckBox(this, ID_APPLY_NEGATIVE_LIST, "&Leave out the system files of the negative list");
    auto* pRemove = new wxButton(this, ID_REMOVE, "&Remove");
    pRemove->SetBitmap(Picture(ICON_REMOVE));
    pRemove->SetToolTip("Remove selected file(s) from list");
    auto* pRescan = new wxButton(this, ID_RESCAN, "Re-&scan");
    pRescan->SetBitmap(Picture(ICON_RESCAN));
    pRescan->SetToolTip("Re-scan the file for dependencies");

    auto* pFileRow = new wxBoxSizer(wxHORIZONTAL);
    pFileRow->Add(m_pFile, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pFileRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(pRemove, wxSizerFlags().CentreVertical());
    pButtons->AddStretchSpacer();
    pButtons->Add(pRescan, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pButtons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().CentreVertical());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&File to scan:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(pFileRow, wxSizerFlags().Expand().Border());
    pTop->Add(m_pApply, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Files found:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pFound, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
    pRescan->SetDefault();  // after the standard buttons, which make OK the default: Enter in the file re-scans
    (void)RestorePlacement();
}

int CDependencyScannerDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

// No scan is made here: the file edit starts empty.
bool CDependencyScannerDlg::TransferDataToWindow()
{
    m_pFile->ChangeValue(ToWx(m_strFileToScan));
    m_pApply->SetValue(m_bApplyNegativeList != FALSE);
    UpdateRemoveButton();
    return true;
}

bool CDependencyScannerDlg::TransferDataFromWindow()
{
    ReadControls();
    if (!m_pResults)
        return true;
    m_pResults->RemoveAll();
    for (unsigned n = 0; n < m_pFound->GetCount(); ++n)
        m_pResults->AddTail(FromWx(m_pFound->GetString(n)));
    return true;
}

void CDependencyScannerDlg::ReadControls()
{
    m_strFileToScan = FromWx(m_pFile->GetValue());
    m_bApplyNegativeList = m_pApply->GetValue() ? TRUE : FALSE;
}

bool CDependencyScannerDlg::Browse()
{
    SFileDialogRequest request;
    request.strFilter = CString("Portable Executable Files|") + kFileMasks + "|All Files (*.*)|*.*||";
    request.strInitialName = kFileMasks;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    m_strFileToScan = paths.front();
    m_pFile->ChangeValue(ToWx(m_strFileToScan));
    m_pFile->SetFocus();
    Rescan();
    return true;
}

void CDependencyScannerDlg::Rescan()
{
    ReadControls();
    m_pFound->Clear();
    CStringList found;
    CVLScanPE scanner;
    scanner.m_pResults = &found;
    scanner.m_strNegativeListPath = m_strNegativeListPath;
    scanner.m_bApplyNegativeList = m_bApplyNegativeList;
    scanner.ScanFile(m_strFileToScan);
    for (const CVLScanPE::CMessage& message : scanner.GetMessages())
        GetUserInterface().MessageBox(message.strText, message.strCaption, MB_OK | MB_ICONWARNING);
    for (POSITION pos = found.GetHeadPosition(); pos;)
        m_pFound->Append(ToWx(found.GetNext(pos)));
    UpdateRemoveButton();
}

// The texts are collected first: each removal moves the rows after it.
void CDependencyScannerDlg::RemoveSelected()
{
    wxArrayInt selections;
    m_pFound->GetSelections(selections);
    wxArrayString texts;
    for (int nRow : selections)
        texts.Add(m_pFound->GetString(static_cast<unsigned>(nRow)));
    for (const wxString& strText : texts)
        if (const int nRow = m_pFound->FindString(strText, false); nRow != wxNOT_FOUND)
            m_pFound->Delete(static_cast<unsigned>(nRow));
    m_pFound->SetFocus();
    UpdateRemoveButton();
}

void CDependencyScannerDlg::UpdateRemoveButton()
{
    wxArrayInt selections;
    FindWindow(ID_REMOVE)->Enable(m_pFound->GetSelections(selections) > 0);
}

void CDependencyScannerDlg::OnBrowse(wxCommandEvent&)
{
    (void)Browse();
    UpdateRemoveButton();
}

void CDependencyScannerDlg::OnRescan(wxCommandEvent&)
{
    Rescan();
}

void CDependencyScannerDlg::OnRemove(wxCommandEvent&)
{
    RemoveSelected();
}

void CDependencyScannerDlg::OnSelectionChanged(wxCommandEvent&)
{
    UpdateRemoveButton();
}

void CDependencyScannerDlg::OnListKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE && event.GetModifiers() == wxMOD_NONE)
        RemoveSelected();
    else
        event.Skip();
}

void CDependencyScannerDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
