#include "files/ui/FiltersComboBox.h"

#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYFilesFilter.h"

CFiltersComboBox::CFiltersComboBox(wxWindow* pParent, wxWindowID nId, CDesignDoc& doc)
    : wxComboBox(pParent, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY),
      m_Doc(doc)
{
    FillFilters();
    Bind(wxEVT_COMBOBOX, &CFiltersComboBox::OnSelect, this);
}

void CFiltersComboBox::FillFilters()
{
    Clear();
    Append(kNoFilter);
    const CObList& filters = m_Doc.m_FilterManager.GetList();
    for (const auto* pFilesFilter : ObjectsOf<const CTSYFilesFilter>(filters))
        Append(ToWx(pFilesFilter->m_Name));
    ShowCurrentFilter();
}

void CFiltersComboBox::ShowCurrentFilter()
{
    const CTSYFilesFilter* pFilter = m_Doc.m_bFilterOn ? m_Doc.m_FilterManager.Find(m_Doc.m_strCurrentFilter) : nullptr;
    SetSelection(pFilter ? std::max(0, FindString(ToWx(pFilter->m_Name), true)) : 0);
}

void CFiltersComboBox::ApplySelection(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(GetCount()))
        return;
    SetSelection(nIndex);
    m_Doc.m_bFilterOn = nIndex > 0 ? 1 : 0;
    if (nIndex > 0)
        m_Doc.m_strCurrentFilter = FromWx(GetString(nIndex));
    for (int nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES})
        if (auto* pView = dynamic_cast<CDesignView*>(m_Doc.FindDesignViewById(nKind)))
            pView->RefreshFromDocument();
}

void CFiltersComboBox::OnSelect(wxCommandEvent& event)
{
    ApplySelection(event.GetSelection());
}
