/*
 * Supplies the cell texts for a list of dependency modules and passes selection changes and double
 * clicks on to the parent window.
 */
#include "project/ui/DependencyModulesListCtrl.h"

#include "project/SetupDependency.h"

CDependencyModulesListCtrl::CDependencyModulesListCtrl(wxWindow* pParent, wxWindowID nId)
    : CManagerListCtrl(pParent, nId)
{}

CString CDependencyModulesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    // The unchecked cast requires that the rows are bound to CSetupDependency objects only.
    const auto& module = *static_cast<const CSetupDependency*>(pObject);
    if (strColumnName == "Name")
        return module.m_Name;
    if (strColumnName == "Description")
        return module.m_Description;
    return CString();
}

void CDependencyModulesListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}

void CDependencyModulesListCtrl::OnItemDoubleClicked(int nRow, CObject* pObject)
{
    SendEditItemToParent(nRow, pObject);
}
