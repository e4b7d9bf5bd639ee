#include "settings/ui/ProjFilePropsStats.h"

#include "platform/ui/wx/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CProjFilePropsStats::CProjFilePropsStats(wxWindow* pBook, CDesignDoc& doc, const CProjectFileStats& stats,
                                         const CString& strCreatedWith, const CString& strSavedWith)
    : CSettingsPage(pBook, "Statistics", doc, "PROJECT_PROP_STATISTICS")
{
    struct {
        int nId;
        const char* pszLabel;
        const CString* pText;
    } const rows[] = {
        {ID_SIZE_TEXT, "Size (bytes):", &stats.m_strSize},
        {ID_CREATED_TEXT, "Created:", &stats.m_strCreated},
        {ID_MODIFIED_TEXT, "Last modified:", &stats.m_strModified},
        {ID_ACCESSED_TEXT, "Last accessed:", &stats.m_strAccessed},
        {ID_CREATED_WITH_TEXT, "Created with version:", &strCreatedWith},
        {ID_SAVED_WITH_TEXT, "Last saved with version:", &strSavedWith},
    };
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 6));
    pGrid->AddGrowableCol(1);
    for (const auto& row : rows) {
        pGrid->Add(new wxStaticText(this, wxID_ANY, row.pszLabel), wxSizerFlags().CentreVertical());
        pGrid->Add(new wxTextCtrl(this, row.nId, ToWx(*row.pText), wxDefaultPosition, wxSize(360, -1), wxTE_READONLY),
                   wxSizerFlags().Expand());
    }
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    SetSizer(pTop);
}
