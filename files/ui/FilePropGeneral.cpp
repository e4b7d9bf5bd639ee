#include "files/ui/FilePropGeneral.h"

#include "document/DesignDoc.h"
#include "files/FileEntryFields.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupFileData.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kOverwriteModes = 5;
constexpr const char* kLeaveHint = "(as each file has it)";

wxCheckBoxState ToBoxState(int nState)
{
    return nState == FIELD_MIXED ? wxCHK_UNDETERMINED : nState == FIELD_ON ? wxCHK_CHECKED : wxCHK_UNCHECKED;
}

int FromBoxState(wxCheckBoxState state)
{
    return state == wxCHK_UNDETERMINED ? FIELD_MIXED : state == wxCHK_CHECKED ? FIELD_ON : FIELD_OFF;
}

// A blank field of several entries that differed leaves each entry's own text.
std::optional<CString> TakeText(const wxString& text, bool bSeveral, bool bShared)
{
    if (text.empty() && bSeveral && !bShared)
        return std::nullopt;
    return FromWx(text);
}

}  // namespace

CFilePropGeneral::CFilePropGeneral(wxWindow* pBook, CDesignDoc& doc, CFileEntryFields& fields, bool bSeveral)
    : CVLResizePropPage(pBook, kTitle),
      m_Doc(doc),
      m_Fields(fields),
      m_bSeveral(bSeveral)
{
    CreateControls();
}

void CFilePropGeneral::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateLocationRows(), wxSizerFlags().Expand().Border());
    auto* pBoxes = new wxBoxSizer(wxHORIZONTAL);
    pBoxes->Add(CreateFlagBoxes(), wxSizerFlags(1).Expand().Border(wxRIGHT));
    pBoxes->Add(CreatePackageBoxes(), wxSizerFlags(1).Expand());
    pTop->Add(pBoxes, AnchorFlags(0, 0, 1, 1).Border());
    SetSizerAndFit(pTop);
}

wxSizer* CFilePropGeneral::CreateLocationRows()
{
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
    pGrid->AddGrowableCol(1);
    wxArrayString destinations;
    CStringList folders;
    m_Doc.GetDestinationFolders(folders);
    for (POSITION pos = folders.GetHeadPosition(); pos;)
        destinations.Add(ToWx(folders.GetNext(pos)));
    pGrid->Add(new wxStaticText(this, wxID_ANY, "&Destination:"), wxSizerFlags().CentreVertical());
    m_pDest = new wxComboBox(this, ID_DESTINATION, wxEmptyString, wxDefaultPosition, wxSize(360, -1), destinations);
    pGrid->Add(m_pDest, wxSizerFlags().Expand());
    if (m_Fields.IsExternal()) {
        pGrid->Add(new wxStaticText(this, wxID_ANY, "&Runtime Folder:"), wxSizerFlags().CentreVertical());
        m_pRuntime = new wxTextCtrl(this, ID_RUNTIME_FOLDER);
        pGrid->Add(m_pRuntime, wxSizerFlags().Expand());
    }
    pGrid->Add(new wxStaticText(this, wxID_ANY, "&Overwrite:"), wxSizerFlags().CentreVertical());
    m_pOverwrite = new wxChoice(this, ID_OVERWRITE);
    for (int nMode = 0; nMode < kOverwriteModes; ++nMode)
        m_pOverwrite->Append(GetOverwriteModeText(nMode));
    pGrid->Add(m_pOverwrite, wxSizerFlags().Expand());
    return pGrid;
}

wxCheckBox* CFilePropGeneral::NewStateBox(wxWindow* pParent, int nId, const char* pszLabel) const
{
    const long nStyle = m_bSeveral ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : wxCHK_2STATE;
    return new wxCheckBox(pParent, nId, pszLabel, wxDefaultPosition, wxDefaultSize, nStyle);
}

wxSizer* CFilePropGeneral::CreateFlagBoxes()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    const auto flags = CFileEntryFields::GetFlagFields();
    for (size_t n = 0; n < flags.size(); ++n) {
        wxCheckBox* pCheck = nullptr;
        if (m_Fields.Shows(flags[n])) {
            pCheck = NewStateBox(pBox->GetStaticBox(), ID_FIRST_FLAG + static_cast<int>(n), flags[n].pszName);
            pBox->Add(pCheck, wxSizerFlags().Border(wxALL, 3));
        }
        m_FlagBoxes.push_back(pCheck);
    }
    return pBox;
}

wxSizer* CFilePropGeneral::CreatePackageBoxes()
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Packages");
    auto* pScrolled = new wxScrolledWindow(pBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(220, 200));
    auto* pList = new wxBoxSizer(wxVERTICAL);
    for (size_t n = 0; n < m_Fields.m_Packages.size(); ++n) {
        wxCheckBox* pCheck = NewStateBox(pScrolled, ID_FIRST_PACKAGE + static_cast<int>(n), "");
        pCheck->SetLabelText(ToWx(m_Fields.m_Packages[n].strID));
        pList->Add(pCheck, wxSizerFlags().Border(wxALL, 3));
        m_PackageBoxes.push_back(pCheck);
    }
    if (m_PackageBoxes.empty())
        pList->Add(new wxStaticText(pScrolled, wxID_ANY, "The project has no packages."), wxSizerFlags().Border());
    pScrolled->SetSizer(pList);
    pScrolled->SetScrollRate(0, 10);
    pBox->Add(pScrolled, wxSizerFlags(1).Expand());
    return pBox;
}

bool CFilePropGeneral::TransferDataToWindow()
{
    m_pDest->ChangeValue(m_Fields.m_Dest ? ToWx(*m_Fields.m_Dest) : wxString());
    if (!m_Fields.m_Dest)
        m_pDest->SetHint(kLeaveHint);
    if (m_pRuntime) {
        m_pRuntime->ChangeValue(m_Fields.m_RTSource ? ToWx(*m_Fields.m_RTSource) : wxString());
        if (!m_Fields.m_RTSource)
            m_pRuntime->SetHint(kLeaveHint);
    }
    // A mode outside the list (a hand-edited file) shows no choice and stays unless one is chosen.
    const int nMode = m_Fields.m_nOverwrite;
    m_pOverwrite->SetSelection(nMode >= 0 && nMode < kOverwriteModes ? nMode : wxNOT_FOUND);
    for (size_t n = 0; n < m_FlagBoxes.size(); ++n)
        if (m_FlagBoxes[n])
            m_FlagBoxes[n]->Set3StateValue(ToBoxState(m_Fields.m_Flags[n]));
    for (size_t n = 0; n < m_PackageBoxes.size(); ++n)
        m_PackageBoxes[n]->Set3StateValue(ToBoxState(m_Fields.m_Packages[n].nState));
    return true;
}

bool CFilePropGeneral::TransferDataFromWindow()
{
    m_Fields.m_Dest = TakeText(m_pDest->GetValue(), m_bSeveral, m_Fields.m_Dest.has_value());
    if (m_pRuntime)
        m_Fields.m_RTSource = TakeText(m_pRuntime->GetValue(), m_bSeveral, m_Fields.m_RTSource.has_value());
    const int nMode = m_pOverwrite->GetSelection();
    m_Fields.m_nOverwrite = nMode == wxNOT_FOUND ? CFileEntryFields::kMixedOverwrite : nMode;
    for (size_t n = 0; n < m_FlagBoxes.size(); ++n)
        if (m_FlagBoxes[n])
            m_Fields.m_Flags[n] = FromBoxState(m_FlagBoxes[n]->Get3StateValue());
    for (size_t n = 0; n < m_PackageBoxes.size(); ++n)
        m_Fields.m_Packages[n].nState = FromBoxState(m_PackageBoxes[n]->Get3StateValue());
    return true;
}

bool CFilePropGeneral::Validate()
{
    if (RefusesEmpty(m_pDest->GetValue(), m_Fields.m_Dest.has_value(), "Enter the destination folder.")) {
        m_pDest->SetFocus();
        return false;
    }
    if (m_pRuntime &&
        RefusesEmpty(m_pRuntime->GetValue(), m_Fields.m_RTSource.has_value(), "Enter the runtime folder.")) {
        m_pRuntime->SetFocus();
        return false;
    }
    return true;
}

// A text every entry shared cannot become no text: the setup would not know where the file goes.
bool CFilePropGeneral::RefusesEmpty(const wxString& text, bool bShared, const char* pszMessage) const
{
    if (!text.Strip(wxString::both).empty() || (m_bSeveral && !bShared))
        return false;
    GetUserInterface().MessageBox(pszMessage, "Notice", MB_OK | MB_ICONWARNING);
    return true;
}

void CFilePropGeneral::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
