/*
 * Runs the multi-line text dialog and its save, load and print buttons. The text exists twice, in
 * m_strText with CR LF and in the edit control with LF, and the two Transfer methods convert
 * between them. Saving and printing first fetch the control's text into m_strText; loading fills
 * m_strText and then the control.
 */
#include "scribwell/ui/MLTextEditDlg.h"

#include "common/VLTextFile.h"
#include "common/ui/ProgramPictureLoader.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ui/CodePrintout.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kFileErrorCaption = "Export Error";

void SayFileError(const char* pszFormat, const CString& strPath)
{
    CString strText;
    strText.Format(pszFormat, strPath.GetString());
    GetUserInterface().MessageBox(strText, kFileErrorCaption, MB_OK | MB_ICONWARNING);
}

// Returns false, with strPath untouched, when the dialog is cancelled or gives no path.
bool ChooseTextFile(bool bOpen, CString& strPath)
{
    SFileDialogRequest request;
    request.bOpen = bOpen;
    request.strFilter = CMLTextEditDlg::kFilter;
    request.strDefaultExt = "txt";
    request.strInitialName = "*.txt";
    // Only saving can overwrite a file, so only then is the user asked.
    request.bOverwritePrompt = !bOpen;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

wxBitmapButton* MakeButton(wxWindow* pParent, int nId, int nBitmapId, const char* pszTip)
{
    auto* pButton = new wxBitmapButton(pParent, nId, CProgramPictureLoader::LoadMaskedBitmap(nBitmapId));
    pButton->SetToolTip(pszTip);
    return pButton;
}

}  // namespace

CMLTextEditDlg::CMLTextEditDlg(wxWindow* pParent) : CVLResizeDialog(pParent, kTitle)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PROGRAM));
    // The controls come before the placement: CreateControls fits the dialog to its sizer and
    // would undo a restored size.
    CreateControls();
    SetPlacementKey(kPlacementKey);
    (void)RestorePlacement();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveTextFile(); }, ID_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoadTextFile(); }, ID_LOAD);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintText(); }, ID_PRINT);
}

void CMLTextEditDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pText = new wxTextCtrl(this, ID_TEXT, wxEmptyString, wxDefaultPosition, wxSize(460, 260),
                             wxTE_MULTILINE | wxTE_PROCESS_ENTER | wxVSCROLL);
    pTop->Add(m_pText, wxSizerFlags(1).Expand().Border());
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(MakeButton(this, ID_SAVE, BITMAP_SAVE, "Save to text file"), wxSizerFlags().Border(wxRIGHT));
    pRow->Add(MakeButton(this, ID_LOAD, BITMAP_LOAD, "Load text from file"), wxSizerFlags().Border(wxRIGHT));
    pRow->Add(MakeButton(this, ID_PRINT, BITMAP_PRINT, "Print text"), wxSizerFlags());
    pRow->AddStretchSpacer();
    pRow->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Center());
    pTop->Add(pRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(pTop);
}

// Closing the dialog in any way but OK counts as IDCANCEL. Callers should go by this result and
// not by a changed m_strText, since saving, loading and printing update it before the dialog is
// closed.
int CMLTextEditDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CMLTextEditDlg::TransferDataToWindow()
{
    CString strShown = m_strText;
    strShown.Replace("\r\n", "\n");  // the edit control breaks lines with LF, the text with CR LF
    // ChangeValue, unlike SetValue, sends no text event, so filling the control does not look like
    // typing.
    m_pText->ChangeValue(ToWx(strShown));
    return true;
}

bool CMLTextEditDlg::TransferDataFromWindow()
{
    wxString strShown = m_pText->GetValue();
    // Everything is brought to LF first; otherwise a CR LF already there would become CR CR LF.
    // "a\r\nb\nc" turns into "a\nb\nc" and then into "a\r\nb\r\nc".
    strShown.Replace("\r\n", "\n");
    strShown.Replace("\n", "\r\n");
    m_strText = FromWx(strShown);
    return true;
}

void CMLTextEditDlg::FocusText()
{
    if (m_pText)
        m_pText->SetFocus();
}

void CMLTextEditDlg::OnSaveTextFile()
{
    (void)TransferDataFromWindow();
    CString strPath;
    if (ChooseTextFile(false, strPath)) {
        CVLTextFile file;
        file.SetText(m_strText);
        // SaveFile and LoadFile return 0 for success.
        if (file.SaveFile(strPath) != 0)
            SayFileError("Failed to save text file:\n\n%s", strPath);
    }
    FocusText();
}

void CMLTextEditDlg::OnLoadTextFile()
{
    CString strPath;
    if (ChooseTextFile(true, strPath)) {
        CVLTextFile file;
        if (file.LoadFile(strPath) != 0) {
            // After a failed load neither m_strText nor the control has changed, so the user's
            // typing is kept.
            SayFileError("Failed to load text file:\n\n%s", strPath);
        } else {
            m_strText = file.GetText();
            (void)TransferDataToWindow();
        }
    }
    FocusText();
}

// The text is laid out word-wrapped over as many pages as it needs by the code printout, from a hidden
// copy of it.
void CMLTextEditDlg::OnPrintText()
{
    (void)TransferDataFromWindow();
    // The printout needs a styled text control, which the plain edit control is not. The copy also
    // keeps the word wrap set for printing away from the text on screen.
    auto* pCopy = new wxStyledTextCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    pCopy->Hide();
    pCopy->SetWrapMode(wxSTC_WRAP_WORD);
    pCopy->SetText(ToWx(m_strText));
    wxPrinter printer;
    CCodePrintout printout(*pCopy, GetTitle());
    (void)printer.Print(this, &printout, true);
    // The copy goes only after Print has returned, because the printout reads from it while
    // printing.
    pCopy->Destroy();
    FocusText();
}
