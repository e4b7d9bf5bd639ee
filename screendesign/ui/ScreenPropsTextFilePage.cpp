/*
 * Lets a settings page take its text from a file path or from a body box, and fills either one
 * through a file dialog. The constructor only binds the clicks by control id; AddSourceControls
 * and CreateFormatRadios make the controls, and they have to exist before the first load, because
 * UpdateControlStates looks them up by id. Both dialog buttons work the same way: ChooseFile asks
 * for a path, the result is written into a box, and TransferDataFromWindow carries it from there
 * into the screen.
 */
#include "screendesign/ui/ScreenPropsTextFilePage.h"

#include "common/VLTextFile.h"
#include "common/ui/ProgramPictureLoader.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/CustCtrlProps.h"
#include "screendesign/ScreenKindBindings.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <vector>

CScreenPropsTextFilePage::CScreenPropsTextFilePage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                                   CTSYScreenBase& screen, const char* pszHelpTopic,
                                                   const CScreenTextBindings& bindings, bool bImportTextFirst,
                                                   int nImportBitmapId)
    : CScreenSettingsPage(pBook, strTitle, doc, screen, pszHelpTopic, bindings),
      m_bImportTextFirst(bImportTextFirst),
      m_nImportBitmapId(nImportBitmapId)
{
    // Command events climb from a control to its parents, so the page can bind these ids before
    // the controls are created.
    for (int nId : {SCROLL_FROM_FILE, SCROLL_GIVEN_HERE})
        Bind(wxEVT_RADIOBUTTON, &CScreenPropsTextFilePage::OnSource, this, nId);
    Bind(wxEVT_BUTTON, &CScreenPropsTextFilePage::OnBrowse, this, SCROLL_BROWSE);
    Bind(wxEVT_BUTTON, &CScreenPropsTextFilePage::OnImport, this, SCROLL_IMPORT);
}

wxBitmapButton* CScreenPropsTextFilePage::MakeButton(wxWindow* pParent, int nId, int nBitmapId, const char* pszToolTip)
{
    auto* pButton = new wxBitmapButton(pParent, nId, CProgramPictureLoader::LoadMaskedBitmap(nBitmapId));
    pButton->SetToolTip(pszToolTip);
    return pButton;
}

void CScreenPropsTextFilePage::AddSourceControls(wxWindow* pParent, wxSizer* pGroup)
{
    // Inside the group the controls keep a margin from its frame.
    auto* pInner = new wxBoxSizer(wxVERTICAL);
    pGroup->Add(pInner, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    wxSizer* pSizer = pInner;
    // wxRB_GROUP opens a group that the radio buttons made next join. That is why the second
    // button is created right here, although it is laid out further down beside the import button.
    auto* pFromFile = new wxRadioButton(pParent, SCROLL_FROM_FILE, "Read the text from this &file:", wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    auto* pGivenHere = new wxRadioButton(pParent, SCROLL_GIVEN_HERE, "Use &this text:");
    // The order in this list sets the stored value: 0 for the file, 1 for the text given here. The
    // pair is known by the first button's id, SCROLL_FROM_FILE.
    AddRadioGroup({pFromFile, pGivenHere});
    pSizer->Add(pFromFile, wxSizerFlags().Border(wxTOP, 4));
    auto* pFileRow = new wxBoxSizer(wxHORIZONTAL);
    pFileRow->Add(AddTextBox(pParent, SCROLL_FILE), wxSizerFlags(1).CentreVertical().Border(wxRIGHT, 4));
    pFileRow->Add(MakeButton(pParent, SCROLL_BROWSE, BITMAP_BROWSE, kBrowseToolTip), wxSizerFlags().CentreVertical());
    pSizer->Add(pFileRow, wxSizerFlags().Expand().Border(wxTOP, 2));
    auto* pTextRow = new wxBoxSizer(wxHORIZONTAL);
    pTextRow->Add(pGivenHere, wxSizerFlags(1).CentreVertical());
    pTextRow->Add(MakeButton(pParent, SCROLL_IMPORT, m_nImportBitmapId, kImportToolTip),
                  wxSizerFlags().CentreVertical());
    pSizer->Add(pTextRow, wxSizerFlags().Expand().Border(wxTOP, 6));
    // Of the rows in this group only the body box has a proportion, so it takes the spare height.
    pSizer->Add(AddTextBox(pParent, SCROLL_BODY, wxTE_MULTILINE), wxSizerFlags(1).Expand().Border(wxTOP, 2));
}

wxSizer* CScreenPropsTextFilePage::CreateFormatRadios(wxWindow* pParent)
{
    auto* pPlain =
        new wxRadioButton(pParent, SCROLL_PLAIN, "&Plain text", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pHTML = new wxRadioButton(pParent, SCROLL_HTML, "HT&ML");
    // Plain text is value 0 and HTML value 1, both kept under SCROLL_PLAIN; the two dialogs
    // compare with that 1.
    AddRadioGroup({pPlain, pHTML});
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(pPlain, wxSizerFlags().Border(wxRIGHT, 16));
    pRow->Add(pHTML);
    return pRow;
}

void CScreenPropsTextFilePage::UpdateControlStates()
{
    // Read from the buttons themselves, not from the saved values. With neither button checked the
    // number is -1, and the body side is enabled.
    const bool bFromFile = GetShownNumber(SCROLL_FROM_FILE) == 0;
    for (int nId : {SCROLL_FILE, SCROLL_BROWSE})
        FindWindow(nId)->Enable(bFromFile);
    for (int nId : {SCROLL_BODY, SCROLL_IMPORT})
        FindWindow(nId)->Enable(!bFromFile);
}

bool CScreenPropsTextFilePage::ChooseFile(bool bHTMLFirst, CString& strPath)
{
    SFileDialogRequest request;
    request.bOpen = true;
    request.bOverwritePrompt = false;
    request.strFilter = CCustCtrlProps::GetTextFileFilter(bHTMLFirst ? 1 : 0);
    std::vector<CString> paths;
    // A cancelled dialog and an empty result count the same: strPath stays untouched and the
    // callers stop.
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

void CScreenPropsTextFilePage::BrowseForTextFile()
{
    // Edits made so far reach the screen even when the dialog is then cancelled.
    TransferDataFromWindow();
    CString strPath;
    if (!ChooseFile(GetShownNumber(SCROLL_PLAIN) == 1, strPath))
        return;
    // ChangeValue sends no text event, so the new path has to be saved by the transfer that
    // follows.
    static_cast<wxTextCtrl*>(FindWindow(SCROLL_FILE))->ChangeValue(ToWx(strPath));
    TransferDataFromWindow();
}

// A failed read leaves the body as it was.
void CScreenPropsTextFilePage::ImportTextFromFile()
{
    if (!m_bImportTextFirst)
        TransferDataFromWindow();
    CString strPath;
    // With m_bImportTextFirst false and HTML checked, this asks for the HTML filter; with the flag
    // set, the format radios are not even read.
    if (!ChooseFile(!m_bImportTextFirst && GetShownNumber(SCROLL_PLAIN) == 1, strPath))
        return;
    CVLTextFile file;
    const int nResult = file.LoadFile(strPath);
    if (nResult != TEXT_FILE_OK) {
        GetUserInterface().MessageBox(CCustCtrlProps::FormatImportError(nResult, strPath), kErrorCaption,
                                      MB_OK | MB_ICONERROR);
        return;
    }
    // The text may come with either kind of line break: for a multi-line box the transfer below
    // stores CR LF in both cases.
    static_cast<wxTextCtrl*>(FindWindow(SCROLL_BODY))->ChangeValue(ToWx(file.GetText()));
    TransferDataFromWindow();
}

void CScreenPropsTextFilePage::OnSource(wxCommandEvent&)
{
    // The click saves the new source at once as well as switching the enabled controls.
    SaveAndUpdate();
}

void CScreenPropsTextFilePage::OnBrowse(wxCommandEvent&)
{
    BrowseForTextFile();
}

void CScreenPropsTextFilePage::OnImport(wxCommandEvent&)
{
    ImportTextFromFile();
}
