/*
 * Applies the page's editing rules directly to the caller's variable list and reports refusals as
 * text, an empty string meaning success. Names are looked up afresh in each operation. A name
 * without a variable is taken for a category row by the remove and rename checks, which is why it
 * gets the category message.
 */
#include "settings/SessionVariablesEditor.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"

namespace {

CString Trimmed(CString strText)
{
    strText.Trim();
    return strText;
}

}  // namespace

// Gives the position in kCategories, not the type: type 10 gives 2.
int CSessionVariablesEditor::FindCategory(int nType)
{
    for (size_t i = 0; i < kCategories.size(); ++i)
        if (kCategories[i].nType == nType)
            return static_cast<int>(i);
    return -1;
}

CString CSessionVariablesEditor::GetNewVariableName() const
{
    CString strName = "%CustomVar%";
    // With "%CustomVar%" and "%CustomVar_1%" taken, the first pass builds the taken _1, the second
    // builds _2, and the lookup then ends the loop. In the format, "%%" stands for one percent
    // sign.
    for (int n = 1; m_Variables.Find(strName); ++n)
        strName.Format("%%CustomVar_%d%%", n);
    return strName;
}

bool CSessionVariablesEditor::IsCustom(const CString& strName) const
{
    const CSessionVar* pVariable = m_Variables.Find(strName);
    return pVariable && pVariable->m_Type == SESSIONVAR_CUSTOM;
}

CString CSessionVariablesEditor::Add(const CString& strName, const CString& strValue, CSessionVar** ppAdded)
{
    // Trimmed before the lookup, so an existing name with spaces around it is still refused.
    const CString strNewName = Trimmed(strName);
    if (m_Variables.Find(strNewName))
        return kExistsText;
    m_Variables.SetValue(strNewName, Trimmed(strValue), SESSIONVAR_CUSTOM);
    // On a refusal the function has already returned, so *ppAdded keeps its old value.
    if (ppAdded)
        *ppAdded = m_Variables.Find(strNewName);
    return CString();
}

CString CSessionVariablesEditor::Remove(const CString& strName)
{
    const CSessionVar* pVariable = m_Variables.Find(strName);
    if (!pVariable)
        return kRemoveCategoryText;
    if (pVariable->m_Type != SESSIONVAR_CUSTOM)
        return kRemoveBuiltInText;
    m_Variables.Remove(strName);
    return CString();
}

CString CSessionVariablesEditor::CheckRename(const CString& strName) const
{
    const CSessionVar* pVariable = m_Variables.Find(strName);
    if (!pVariable)
        return kRenameCategoryText;
    if (pVariable->m_Type != SESSIONVAR_CUSTOM)
        return kRenameBuiltInText;
    return CString();
}

CString CSessionVariablesEditor::Rename(const CString& strName, const CString& strNewName)
{
    CSessionVar* pVariable = m_Variables.Find(strName);
    if (!pVariable)
        return kRenameCategoryText;
    const CString strTrimmed = Trimmed(strNewName);
    // The comparison comes first because Find would otherwise hit the variable itself: "%A%"
    // renamed to " %A% " trims to its own name and passes.
    if (strTrimmed != strName && m_Variables.Find(strTrimmed))
        return kExistsText;
    // Changes the listed object in place, so its value and type stay.
    pVariable->m_Name = strTrimmed;
    return CString();
}

void CSessionVariablesEditor::TrimAll()
{
    const CObList& list = m_Variables.GetList();
    for (auto* pVariable : ObjectsOf<CSessionVar>(list)) {
        pVariable->m_Name.Trim();
        pVariable->m_Value.Trim();
    }
}
