/*
 * Edits a scrolling text whose content is either typed or taken from a file, and keeps the windows
 * of the unused source disabled. Changing the source stores the dialog and reapplies the enabling
 * rule. Browse and Import share ChooseFile but differ in what they keep: Browse records the path,
 * while Import reads the file once and copies its content into the text field. Both then store the
 * dialog, so the result reaches the language chosen.
 */
#include "screendesign/ui/CustCtrlScrollingTextPropDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "files/ui/TSYEdit.h"

#include "common/VLTextFile.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CCustCtrlScrollingTextPropDlg::CCustCtrlScrollingTextPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl,
                                                             CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto makeButton = [this](int nId, int nBitmapId, const char* pszToolTip) {
        auto* pButton = new wxBitmapButton(this, nId, CProgramPictureLoader::LoadMaskedBitmap(nBitmapId));
        pButton->SetToolTip(pszToolTip);
        return pButton;
    };
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    auto* pKinds = new wxBoxSizer(wxHORIZONTAL);
    pKinds->Add(MakeRadios("Shown as", {{ID_PLAIN, "&Plain text"}, {ID_HTML, "&HTML"}}),
                wxSizerFlags(1).Expand().Border(wxRIGHT));
    pKinds->Add(MakeRadios("Source", {{ID_FROM_FILE, "Load from a &file"}, {ID_TYPED, "The &text typed below"}}),
                wxSizerFlags(1).Expand());
    pContent->Add(pKinds, wxSizerFlags().Expand());
    auto* pFile = new wxBoxSizer(wxHORIZONTAL);
    pFile->Add(MakeTextField(ID_FILE_PATH, false), wxSizerFlags(1).CentreVertical().Border(wxRIGHT, 4));
    pFile->Add(makeButton(ID_BROWSE, BITMAP_BROWSE, "Browse for file"), wxSizerFlags().CentreVertical());
    pContent->Add(new wxStaticText(this, wxID_ANY, "File &path:"), wxSizerFlags().Border(wxTOP));
    pContent->Add(pFile, wxSizerFlags().Expand());
    auto* pTextHead = new wxBoxSizer(wxHORIZONTAL);
    pTextHead->Add(new wxStaticText(this, wxID_ANY, "T&ext:"), wxSizerFlags(1).Bottom());
    pTextHead->Add(makeButton(ID_IMPORT, BITMAP_IMPORT, "Import text from file"), wxSizerFlags());
    pContent->Add(pTextHead, wxSizerFlags().Expand().Border(wxTOP));
    pContent->Add(MakeTextField(ID_TEXT, true), wxSizerFlags(1).Expand());
    FinishLayout(pContent);
    // The source decides which windows are open, so its buttons need a handler. The plain or HTML
    // choice has none: ChooseFile reads it when a file is picked.
    for (int nId : {ID_FROM_FILE, ID_TYPED})
        Bind(wxEVT_RADIOBUTTON, &CCustCtrlScrollingTextPropDlg::OnSource, this, nId);
    Bind(wxEVT_BUTTON, &CCustCtrlScrollingTextPropDlg::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CCustCtrlScrollingTextPropDlg::OnImport, this, ID_IMPORT);
}

void CCustCtrlScrollingTextPropDlg::ExchangeValues(bool bSave)
{
    ExchangeRadio(bSave, {ID_PLAIN, ID_HTML}, m_Props.m_IsHTML);
    // ID_FROM_FILE is stored as 0 and ID_TYPED as 1; UpdateControls passes this number to the
    // rules that open either source.
    ExchangeRadio(bSave, {ID_FROM_FILE, ID_TYPED}, m_Props.m_SpecifyType);
}

void CCustCtrlScrollingTextPropDlg::UpdateControls()
{
    // Refreshes m_SpecifyType from the radio buttons first, as the two rules below read it from
    // m_Props. During loading the fields are already filled, so this writes back what was just
    // shown.
    TransferDataFromWindow();
    const bool bFile = CCustCtrlProps::IsFileSourceEnabled(m_Props.m_SpecifyType);
    const bool bTyped = CCustCtrlProps::IsTypedTextEnabled(m_Props.m_SpecifyType);
    FindWindow(ID_FILE_PATH)->Enable(bFile);
    FindWindow(ID_BROWSE)->Enable(bFile);
    FindWindow(ID_TEXT)->Enable(bTyped);
    FindWindow(ID_IMPORT)->Enable(bTyped);
}

// Leaves strPath unchanged when it returns false, so callers can simply stop.
bool CCustCtrlScrollingTextPropDlg::ChooseFile(CString& strPath)
{
    // Brings m_IsHTML up to date, because the filter offered depends on it and a click on plain or
    // HTML does not store it by itself.
    TransferDataFromWindow();
    SFileDialogRequest request;
    request.bOpen = true;
    request.bOverwritePrompt = false;
    request.strFilter = CCustCtrlProps::GetTextFileFilter(m_Props.m_IsHTML);
    std::vector<CString> paths;
    // Checks for an empty list as well as for a cancelled dialog, since front() on an empty vector
    // is undefined.
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

void CCustCtrlScrollingTextPropDlg::OnSource(wxCommandEvent&)
{
    UpdateControls();
}

void CCustCtrlScrollingTextPropDlg::OnBrowse(wxCommandEvent&)
{
    CString strPath;
    if (!ChooseFile(strPath))
        return;
    GetTextField(ID_FILE_PATH)->ChangeValue(ToWx(strPath));
    // ChangeValue raises no event, so the new path is stored explicitly.
    TransferDataFromWindow();
}

// A failed read leaves the text as it was.
void CCustCtrlScrollingTextPropDlg::OnImport(wxCommandEvent&)
{
    CString strPath;
    if (!ChooseFile(strPath))
        return;
    CVLTextFile file;
    const int nResult = file.LoadFile(strPath);
    // The message is built from both the result code and the path. Returning here means neither
    // the field nor the stored text changes.
    if (nResult != TEXT_FILE_OK) {
        GetUserInterface().MessageBox(CCustCtrlProps::FormatImportError(nResult, strPath), "Error",
                                      MB_OK | MB_ICONERROR);
        return;
    }
    GetTextField(ID_TEXT)->ChangeValue(ToWx(file.GetText()));
    // Puts the imported text into the table of the chosen language and leaves the file path field
    // alone.
    TransferDataFromWindow();
}
