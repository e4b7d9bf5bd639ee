#include "settings/ui/ProjFilePropsGeneral.h"

#include "platform/ui/wx/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CProjFilePropsGeneral::CProjFilePropsGeneral(wxWindow* pBook, CDesignDoc& doc, SProjectFileTexts& texts)
    : CSettingsPage(pBook, "General", doc, "PROJECT_PROP_GENERAL"),
      m_Texts(texts)
{
    struct {
        int nId;
        const char* pszLabel;
        CString SProjectFileTexts::*pText;
    } const rows[] = {
        {ID_PROJECT_FILE_EDIT, "Project file:", &SProjectFileTexts::strProjectFile},
        {ID_DESCRIPTION_EDIT, "&Description:", &SProjectFileTexts::strDescription},
        {ID_AUTHOR_EDIT, "&Author:", &SProjectFileTexts::strAuthor},
        {ID_COMPANY_EDIT, "&Company:", &SProjectFileTexts::strCompany},
        {ID_COPYRIGHT_EDIT, "Co&pyright:", &SProjectFileTexts::strCopyright},
        {ID_URL_EDIT, "&Web address:", &SProjectFileTexts::strURL},
        {ID_EMAIL_EDIT, "&E-mail address:", &SProjectFileTexts::strEmail},
    };
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
    pGrid->AddGrowableCol(1);
    for (const auto& row : rows) {
        pGrid->Add(new wxStaticText(this, wxID_ANY, row.pszLabel), wxSizerFlags().CentreVertical());
        // Editing the path has no effect: it is never read back.
        const long nStyle = row.nId == ID_PROJECT_FILE_EDIT ? wxTE_READONLY : 0;
        auto* pEdit = new wxTextCtrl(this, row.nId, wxEmptyString, wxDefaultPosition, wxSize(360, -1), nStyle);
        pGrid->Add(pEdit, wxSizerFlags().Expand());
        m_Fields.push_back({row.nId, row.pText, pEdit});
    }
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Notes:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    auto* pNotes =
        new wxTextCtrl(this, ID_NOTES_EDIT, wxEmptyString, wxDefaultPosition, wxSize(-1, 120), wxTE_MULTILINE);
    m_Fields.push_back({ID_NOTES_EDIT, &SProjectFileTexts::strNotes, pNotes});
    pTop->Add(pNotes, AnchorFlags(0, 0, 1, 1).Border());
    SetSizer(pTop);
}

bool CProjFilePropsGeneral::TransferDataToWindow()
{
    for (const SField& field : m_Fields)
        field.pEdit->ChangeValue(ToWx(m_Texts.*field.pText));
    return true;
}

bool CProjFilePropsGeneral::TransferDataFromWindow()
{
    for (const SField& field : m_Fields)
        m_Texts.*field.pText = FromWx(field.pEdit->GetValue());
    return true;
}
