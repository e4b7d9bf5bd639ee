/*
 * Supplies the cell texts of the runtime module rows and passes selection changes and double
 * clicks on to the parent.
 */
#include "project/ui/RTModulesListCtrl.h"

#include "project/TSY7RTMData.h"

CRTModulesListCtrl::CRTModulesListCtrl(wxWindow* pParent, wxWindowID nId) : CManagerListCtrl(pParent, nId) {}

CString CRTModulesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    // The cast is unchecked, so a non-null row object must be a CTSY7RTMData; the null test below
    // covers only missing objects.
    const auto* pModule = static_cast<const CTSY7RTMData*>(pObject);
    if (!pModule)
        return CString();
    if (strColumnName == "Name")
        return pModule->m_Name;
    if (strColumnName == "Size")
        return pModule->m_Size;
    if (strColumnName == "Description")
        return pModule->m_Description;
    return CString();
}

void CRTModulesListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}

void CRTModulesListCtrl::OnItemDoubleClicked(int nRow, CObject* pObject)
{
    SendEditItemToParent(nRow, pObject);
}
