/*
 * Builds the About box from nested sizers: the program's icon on the left, three lines of text
 * beside it and the OK button below.
 */
#include "scribwell/ui/AboutDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// The version line is shown just as it is passed; kVersionFormat is not applied here, so the
// caller hands over the finished text.
CAboutDlg::CAboutDlg(wxWindow* pParent, const CString& strVersionLine)
    : wxDialog(pParent, wxID_ANY, "About Scribwell"),
      m_strVersion(strVersionLine)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(
        new wxStaticBitmap(this, wxID_ANY,
                           CProgramPictureLoader::LoadIconPicture(ICON_PROGRAM)
                               .GetBitmap(wxSize(CProgramPictures::kLargeIconSize, CProgramPictures::kLargeIconSize))),
        wxSizerFlags().Border());
    auto* pTexts = new wxBoxSizer(wxVERTICAL);
    auto* pName = new wxStaticText(this, wxID_ANY, "Scribwell, the Tessaly script editor");
    pName->SetFont(pName->GetFont().Bold());
    pTexts->Add(pName, wxSizerFlags().Border(wxBOTTOM));
    pTexts->Add(new wxStaticText(this, wxID_ANY, ToWx(m_strVersion)), wxSizerFlags().Border(wxBOTTOM));
    pTexts->Add(new wxStaticText(this, wxID_ANY, "Edits Lua scripts and action libraries."));
    pRow->Add(pTexts, wxSizerFlags().Border());
    pTop->Add(pRow, wxSizerFlags().TripleBorder(wxRIGHT));  // as far from the edge as the OK button
    pTop->Add(CreateStdDialogButtonSizer(wxOK), wxSizerFlags().Expand().Border());
    // The dialog takes over the sizers and shrinks to fit them, so this comes after the last item
    // is added.
    SetSizerAndFit(pTop);
}
