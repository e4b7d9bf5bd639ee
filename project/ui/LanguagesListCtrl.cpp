/*
 * Supplies the cell texts for a list of languages and passes selection changes on to the parent
 * window.
 */
#include "project/ui/LanguagesListCtrl.h"

#include "project/TSYLanguageMap.h"

CLanguagesListCtrl::CLanguagesListCtrl(wxWindow* pParent, wxWindowID nId) : CManagerListCtrl(pParent, nId) {}

CString CLanguagesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    const auto& language = static_cast<const CTSYLanguageMap&>(*pObject);
    if (strColumnName == "Language")
        return language.m_Name;
    if (strColumnName == "Default")
        return language.m_Default ? "TRUE" : "";
    // An empty message file is shown as a bracketed note, so the cell does not look unfilled.
    if (strColumnName == "Language File")
        return language.m_MsgFile.IsEmpty() ? CString("[Same as Default Language]") : language.m_MsgFile;
    return CString();
}

void CLanguagesListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}
