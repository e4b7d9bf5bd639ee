#pragma once
// The rules of the action wizard's first page: the categories of the templates listed in the wizard, the
// actions of a category, where the page starts, whether the chosen action goes on to its arguments, and
// what Next and Finish do to the action record. The page shows what this holds.

#include "platform/mfc/String.h"

#include <vector>

class CActionTemplate;
class CObList;
class CTSYAction;

class CActionWizardSelection {
public:
    static constexpr const char* kAllActions = "All Actions";
    static constexpr const char* kNoTemplatesText = "Error, template pointer lost.";
    static constexpr const char* kNoSelectionText = "Select an action to continue.";
    static constexpr const char* kNoSelectionCaption = "Select Action";

    /// pTemplates: CActionTemplate, not owned; null when the wizard was given none.
    explicit CActionWizardSelection(const CObList* pTemplates);

    /// The part of an action name before its last "."; the whole name when it has none.
    static CString GetCategory(const CString& strActionName);
    /// Whether the action has arguments or a return value type to fill in: the wizard then goes on (Next);
    /// else it can end at once (Finish).
    static bool HasSettings(const CActionTemplate& actionTemplate);

    /// The page is entered: remembers the action's name, selects its category and entry; a new action
    /// starts on the first category that begins with the last one used.
    void Enter(const CTSYAction& action, const CString& strLastCategory);
    /// Lists the actions of the category, the first one selected; -1 empties the list.
    void SelectCategory(int nCategory);
    void SelectAction(int nAction);

    /// "All Actions" and every category once (case ignored), sorted without regard to case.
    const std::vector<CString>& GetCategories() const { return m_Categories; }
    int GetSelectedCategory() const { return m_nCategory; }
    /// The entries of the selected category, sorted by name without regard to case.
    const std::vector<const CActionTemplate*>& GetActions() const { return m_Actions; }
    int GetSelectedAction() const { return m_nAction; }
    /// The selected entry's name; "" when none is selected.
    CString GetSelectedName() const;
    /// The template shown for the selected entry: the first one of its name; null when none is selected.
    const CActionTemplate* GetShownTemplate() const;
    /// A double click on the selected entry goes on to the arguments (else it finishes): it has some.
    bool DoubleClickGoesOn() const;

    /// Next or Finish: false, with a box, when no entry is selected. Otherwise the action is reset from the
    /// entry's template when another action than the remembered one was chosen, and the selected category
    /// is the one to remember.
    [[nodiscard]] bool Accept(CTSYAction& action, CString& strLastCategory) const;

private:
    void FillCategories();
    static bool IsListed(const CActionTemplate& actionTemplate);
    static int FindNoCase(const std::vector<CString>& texts, const CString& strText);

    const CObList* m_pTemplates;
    std::vector<CString> m_Categories;
    std::vector<const CActionTemplate*> m_Actions;
    int m_nCategory = -1;
    int m_nAction = -1;
    CString m_strEnteredName;
};
