/*
 * Holds the state behind the wizard's choice of an action: a sorted list of categories, the sorted
 * actions of the selected category and the selected row of each. The constructor fills the
 * categories, Enter sets the starting rows from the action being edited, SelectCategory and
 * SelectAction follow the user, and Accept writes the result back. A row of -1 means that nothing
 * is selected. The action rows point into the template list without owning it, so that list must
 * neither be reloaded nor destroyed while a selection uses it.
 */
#include "scripting/ActionWizardSelection.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "scripting/ActionCallParser.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

#include <algorithm>

namespace {

bool LessNoCase(const CString& strLeft, const CString& strRight)
{
    return strLeft.CompareNoCase(strRight) < 0;
}

bool BeginsWithNoCase(const CString& strText, const CString& strStart)
{
    // Left returns the whole text when strStart is longer, so a shorter text cannot match; an
    // empty strStart matches everything.
    return strText.Left(strStart.GetLength()).CompareNoCase(strStart) == 0;
}

}  // namespace

CActionWizardSelection::CActionWizardSelection(const CObList* pTemplates) : m_pTemplates(pTemplates)
{
    FillCategories();
}

CString CActionWizardSelection::GetCategory(const CString& strActionName)
{
    // The last dot decides: "A.B.C" belongs to "A.B", and a name without a dot is its own
    // category.
    const int nDot = strActionName.ReverseFind('.');
    return nDot < 0 ? strActionName : strActionName.Left(nDot);
}

bool CActionWizardSelection::HasSettings(const CActionTemplate& actionTemplate)
{
    // Unlike CActionTemplate::ReturnsValue, this counts "nil" as a return value type, so an action
    // without arguments lacks settings only if its type is empty.
    return !actionTemplate.m_Arguments.IsEmpty() || !actionTemplate.m_strReturnValueType.IsEmpty();
}

bool CActionWizardSelection::IsListed(const CActionTemplate& actionTemplate)
{
    return actionTemplate.m_bListedInWizard;
}

int CActionWizardSelection::FindNoCase(const std::vector<CString>& texts, const CString& strText)
{
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const CString& strEntry) { return strEntry.CompareNoCase(strText) == 0; });
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

void CActionWizardSelection::FillCategories()
{
    m_Categories.assign(1, kAllActions);
    if (m_pTemplates)
        for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(*m_pTemplates)) {
            const CString strCategory = GetCategory(pTemplate->m_strName);
            if (IsListed(*pTemplate) && FindNoCase(m_Categories, strCategory) < 0)
                m_Categories.push_back(strCategory);
        }
    // The entry for all actions is sorted with the others, so its row is not fixed and
    // SelectCategory recognises it by its text.
    std::stable_sort(m_Categories.begin(), m_Categories.end(), LessNoCase);
}

void CActionWizardSelection::Enter(const CTSYAction& action, const CString& strLastCategory)
{
    // Kept for Accept, which compares the chosen name with it.
    m_strEnteredName = action.m_Name;
    const bool bNew = action.m_Name == CTSYAction::kNoActionName;
    int nCategory = -1;
    if (!bNew) {
        nCategory = FindNoCase(m_Categories, GetCategory(action.m_Name));
    } else {
        // With an empty last category every entry matches, so the first row is taken.
        const auto found = std::find_if(m_Categories.begin(), m_Categories.end(), [&](const CString& strEntry) {
            return BeginsWithNoCase(strEntry, strLastCategory);
        });
        nCategory = found == m_Categories.end() ? -1 : static_cast<int>(found - m_Categories.begin());
    }
    // An unknown category falls back from -1 to row 0, which always exists because FillCategories
    // starts with the entry for all actions.
    SelectCategory(std::max(nCategory, 0));
    // A new action keeps the first row that SelectCategory has just selected.
    if (bNew || m_Actions.empty())
        return;
    std::vector<CString> names;
    for (const CActionTemplate* pTemplate : m_Actions)
        names.push_back(pTemplate->m_strName);
    // names runs parallel to m_Actions, so a position in it is also a row; a name not listed
    // selects row 0.
    SelectAction(std::max(FindNoCase(names, action.m_Name), 0));
}

void CActionWizardSelection::SelectCategory(int nCategory)
{
    m_Actions.clear();
    // Reset before any of the returns below, so that an old row can never index the emptied list.
    m_nAction = -1;
    m_nCategory = nCategory >= 0 && nCategory < static_cast<int>(m_Categories.size()) ? nCategory : -1;
    if (m_nCategory < 0)
        return;
    if (!m_pTemplates) {
        GetUserInterface().MessageBox(kNoTemplatesText, "", MB_OK);
        return;
    }
    const CString& strCategory = m_Categories[static_cast<size_t>(m_nCategory)];
    const bool bAll = strCategory == kAllActions;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(*m_pTemplates)) {
        if (IsListed(*pTemplate) && (bAll || GetCategory(pTemplate->m_strName) == strCategory))
            m_Actions.push_back(pTemplate);
    }
    std::stable_sort(m_Actions.begin(), m_Actions.end(),
                     [](const CActionTemplate* pLeft, const CActionTemplate* pRight) {
                         return LessNoCase(pLeft->m_strName, pRight->m_strName);
                     });
    // For a category without listed actions the range check in SelectAction turns this 0 into -1.
    SelectAction(0);
}

void CActionWizardSelection::SelectAction(int nAction)
{
    m_nAction = nAction >= 0 && nAction < static_cast<int>(m_Actions.size()) ? nAction : -1;
}

CString CActionWizardSelection::GetSelectedName() const
{
    return m_nAction < 0 ? CString() : m_Actions[static_cast<size_t>(m_nAction)]->m_strName;
}

const CActionTemplate* CActionWizardSelection::GetShownTemplate() const
{
    // Searches the full template list by name instead of using the row's pointer, so among
    // templates of equal name the one shown may differ from the row's.
    return m_nAction < 0 ? nullptr : CActionCallParser(m_pTemplates).FindTemplate(GetSelectedName());
}

bool CActionWizardSelection::DoubleClickGoesOn() const
{
    return m_nAction >= 0 && !m_Actions[static_cast<size_t>(m_nAction)]->m_Arguments.IsEmpty();
}

bool CActionWizardSelection::Accept(CTSYAction& action, CString& strLastCategory) const
{
    if (m_nAction < 0) {
        GetUserInterface().MessageBox(kNoSelectionText, kNoSelectionCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    const CActionTemplate* pChosen = m_Actions[static_cast<size_t>(m_nAction)];
    // An action accepted under the name it came with is left as it is, which preserves the
    // arguments already entered; another name starts afresh from the template.
    if (pChosen->m_strName != m_strEnteredName)
        action.InitFromTemplate(pChosen);
    // A selected action implies a selected category, since SelectCategory leaves no actions to
    // select when its row is -1; the index is therefore valid here.
    strLastCategory = m_Categories[static_cast<size_t>(m_nCategory)];
    return true;
}
