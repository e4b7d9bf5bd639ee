/*
 * Checks the choice of an action in the wizard without a window: categories, the sorted entries of
 * the selected one, and what is handed on to the settings page. The fixture owns the templates and
 * passes the selection a plain list of pointers to them. A wizard run goes through Enter, which
 * picks category and entry from the action record, then the selecting calls, then Accept, which
 * writes the choice back to the record and the last category to the caller's string. Those two
 * carry the state from one visit to the next, so the later tests call Enter again with the same
 * ones. Message boxes land in the recording interface.
 */
#include "scripting/ActionWizardSelection.h"

#include "platform/mfc/ObList.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/RecordingUserInterface.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionArgumentStore.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The rows of a settings page as the user typed them.
class CTypedRows : public IActionArgumentRows {
public:
    // Captions are matched exactly, case included. If none matches, the result is false and
    // strValue keeps what it held.
    bool FindRowValue(const CString& strCaption, CString& strValue) const override
    {
        const auto found = m_Values.find(strCaption.Str());
        if (found == m_Values.end())
            return false;
        strValue = found->second.c_str();
        return true;
    }
    std::map<std::string, std::string> m_Values;
};

class ActionWizardSelectionTest : public testing::Test {
protected:
    // Creates a template with one argument per name and puts it into the list. It must run before
    // a selection is built on that list if its category is to appear.
    CActionTemplate* Add(const char* pszName, std::vector<const char*> arguments = {},
                         const char* pszReturnType = "nil")
    {
        // The vector holds pointers, so the templates stay where they are when it grows, and the
        // raw pointers in the list and in the tests remain valid.
        auto& pTemplate = m_Owned.emplace_back(std::make_unique<CActionTemplate>());
        pTemplate->m_strName = pszName;
        pTemplate->m_strDescription = CString("About ") + pszName;
        pTemplate->m_strReturnValueType = pszReturnType;
        for (const char* pszArgument : arguments) {
            auto* pArgument = new CActionArgument;
            pArgument->m_strName = pszArgument;
            // The default is the argument's name in quotes, so Source gives "Source" with the
            // quotes included; tests can thus see which argument a stored value came from.
            pArgument->m_strEasyDefault = CString("\"") + pszArgument + "\"";
            pTemplate->m_Arguments.AddTail(pArgument);
        }
        m_Templates.AddTail(pTemplate.get());
        return pTemplate.get();
    }
    // The list only borrows its templates; it is emptied while they still exist, and m_Owned
    // deletes them afterwards.
    void TearDown() override { m_Templates.RemoveAll(); }

    static std::vector<std::string> Names(const CActionWizardSelection& selection)
    {
        std::vector<std::string> names;
        for (const CActionTemplate* pTemplate : selection.GetActions())
            names.push_back(pTemplate->m_strName.Str());
        return names;
    }
    static std::vector<std::string> Categories(const CActionWizardSelection& selection)
    {
        std::vector<std::string> categories;
        for (const CString& strCategory : selection.GetCategories())
            categories.push_back(strCategory.Str());
        return categories;
    }
    // Needs a selected category: the index is used as it is, and -1 would fall outside the vector.
    static std::string SelectedCategory(const CActionWizardSelection& selection)
    {
        return selection.GetCategories()[static_cast<size_t>(selection.GetSelectedCategory())].Str();
    }
    // The category of that name.
    static int Category(const CActionWizardSelection& selection, const char* pszCategory)
    {
        const auto& categories = selection.GetCategories();
        for (size_t i = 0; i < categories.size(); ++i)
            if (categories[i] == pszCategory)
                return static_cast<int>(i);
        // The selection also takes -1 for no category, so a misspelt name in a test leads to an
        // empty list of actions.
        return -1;
    }
    // The entry of that name in the shown list.
    static int Entry(const CActionWizardSelection& selection, const char* pszName)
    {
        const auto& actions = selection.GetActions();
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i]->m_strName == pszName)
                return static_cast<int>(i);
        return -1;
    }

    CRecordingUserInterface m_Ui;
    std::vector<std::unique_ptr<CActionTemplate>> m_Owned;
    CObList m_Templates;
};

}  // namespace

// Just the last dot counts, so "Shell.Folder.Get" gives "Shell.Folder". Without a dot the whole
// name is the category, and a dot at the very start leaves an empty one.
TEST_F(ActionWizardSelectionTest, TheCategoryIsTheNameBeforeItsLastDot)
{
    struct {
        const char* pszName;
        const char* pszCategory;
    } const rows[] = {
        {"File.Copy", "File"}, {"Exit", "Exit"}, {"Shell.Folder.Get", "Shell.Folder"}, {".Hidden", ""}, {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CActionWizardSelection::GetCategory(row.pszName), row.pszCategory);
    }
}

TEST_F(ActionWizardSelectionTest, TheCategoriesAreAllActionsAndEachListedCategoryOnceSorted)
{
    Add("File.Copy");
    Add("File.Delete");
    Add("Dialog.Message");
    Add("Exit");
    // Differs from "File" in case only, so it adds no category of its own; the spelling met first
    // is the one shown.
    Add("file.Move");
    // The only action of its category and not listed in the wizard, so "Secret" must not appear at
    // all.
    Add("Secret.Thing")->m_bListedInWizard = false;
    const CActionWizardSelection selection(&m_Templates);
    EXPECT_EQ(Categories(selection), (std::vector<std::string>{"All Actions", "Dialog", "Exit", "File"}));
}

TEST_F(ActionWizardSelectionTest, ACategoryListsItsListedActionsSortedAndAllActionsListsEvery)
{
    Add("File.Delete");
    Add("Dialog.Message");
    Add("File.copy");
    Add("File.Hidden")->m_bListedInWizard = false;
    Add("Exit");
    CActionWizardSelection selection(&m_Templates);
    selection.SelectCategory(Category(selection, "File"));
    // The order ignores case: compared byte by byte, "File.Delete" would come before "File.copy",
    // as capitals sort first.
    EXPECT_EQ(Names(selection), (std::vector<std::string>{"File.copy", "File.Delete"}));
    // Selecting a category also selects its first entry.
    EXPECT_EQ(selection.GetSelectedAction(), 0);
    selection.SelectCategory(Category(selection, "All Actions"));
    EXPECT_EQ(Names(selection), (std::vector<std::string>{"Dialog.Message", "Exit", "File.copy", "File.Delete"}));
    // No category means no entries, and then the name is empty and the template null instead of
    // left over from the category before.
    selection.SelectCategory(-1);
    EXPECT_TRUE(selection.GetActions().empty());
    EXPECT_EQ(selection.GetSelectedName(), "");
    EXPECT_EQ(selection.GetShownTemplate(), nullptr);
}

TEST_F(ActionWizardSelectionTest, ANewActionStartsOnTheLastCategoryAndAnExistingOneOnItsOwn)
{
    Add("File.Copy", {"Source", "Target"});
    Add("File.Delete", {"Path"});
    Add("Dialog.Message", {"Title", "Text"});
    Add("Exit");
    // For a new action the last category decides, matched without regard to case and from its
    // beginning, so "fi" finds File. An action with a name goes by its own category:
    // "File.Unknown" opens File on its first entry although the action does not exist.
    // "Other.Thing" falls back to All Actions and not to the last category, Dialog.
    struct {
        const char* pszAction;
        const char* pszLast;
        const char* pszCategory;
        const char* pszEntry;
    } const rows[] = {
        {CTSYAction::kNoActionName, "", "All Actions", "Dialog.Message"},
        {CTSYAction::kNoActionName, "Dialog", "Dialog", "Dialog.Message"},
        {CTSYAction::kNoActionName, "fi", "File", "File.Copy"},
        {CTSYAction::kNoActionName, "Gone", "All Actions", "Dialog.Message"},
        {"file.delete", "Dialog", "File", "File.Delete"},
        {"File.Unknown", "", "File", "File.Copy"},
        {"Other.Thing", "Dialog", "All Actions", "Dialog.Message"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszAction) + " / " + row.pszLast);
        CActionWizardSelection selection(&m_Templates);
        CTSYAction action;
        action.m_Name = row.pszAction;
        selection.Enter(action, row.pszLast);
        EXPECT_EQ(SelectedCategory(selection), row.pszCategory);
        EXPECT_EQ(selection.GetSelectedName(), row.pszEntry);
    }
}

// There are settings if the action has arguments or a return type that is not empty, and "nil"
// counts as one. A double click goes on for arguments only, so an action that merely returns
// something has settings but stays on the page.
TEST_F(ActionWizardSelectionTest, NextOrFinishFollowsTheArgumentsAndTheReturnType)
{
    struct {
        const char* pszName;
        std::vector<const char*> arguments;
        const char* pszReturn;
        bool bSettings;
        bool bDoubleClickGoesOn;
    } const rows[] = {
        {"A.WithArguments", {"x"}, "", true, true},
        {"A.ReturnsNil", {}, "nil", true, false},
        {"A.ReturnsNumber", {}, "number", true, false},
        {"A.Nothing", {}, "", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The templates pile up over the rows, all in category A, so the entry has to be found by
        // name and not by the row's number.
        const CActionTemplate* pTemplate = Add(row.pszName, row.arguments, row.pszReturn);
        EXPECT_EQ(CActionWizardSelection::HasSettings(*pTemplate), row.bSettings);
        CActionWizardSelection selection(&m_Templates);
        selection.SelectCategory(Category(selection, "A"));
        selection.SelectAction(Entry(selection, row.pszName));
        EXPECT_EQ(selection.DoubleClickGoesOn(), row.bDoubleClickGoesOn);
    }
}

// Both entries are listed, but the shown template is looked up by name, which leads to the first
// definition whichever entry is selected.
TEST_F(ActionWizardSelectionTest, TwoTemplatesOfOneNameAreBothListedAndTheFirstIsShown)
{
    CActionTemplate* pFirst = Add("Dup.Act", {"a"});
    CActionTemplate* pSecond = Add("Dup.Act", {"b", "c"});
    pSecond->m_strDescription = "The second";
    CActionWizardSelection selection(&m_Templates);
    selection.SelectCategory(Category(selection, "Dup"));
    ASSERT_EQ(selection.GetActions().size(), 2u);
    for (int nEntry : {0, 1}) {
        selection.SelectAction(nEntry);
        EXPECT_EQ(selection.GetShownTemplate(), pFirst);
    }
}

TEST_F(ActionWizardSelectionTest, GoingOnWithoutAnEntrySaysSoAndChangesNothing)
{
    Add("File.Copy", {"Source"});
    CActionWizardSelection selection(&m_Templates);
    CTSYAction action;
    selection.Enter(action, "");
    // Enter has already selected the first entry, so the selection must be taken away again to get
    // here.
    selection.SelectAction(-1);
    CString strLast = "kept";
    // Refusing leaves the record and the last category as they were, so the user can stay on the
    // page and choose.
    EXPECT_FALSE(selection.Accept(action, strLast));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Select an action to continue.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Select Action");
    EXPECT_EQ(m_Ui.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(action.m_Name, CTSYAction::kNoActionName);
    EXPECT_EQ(strLast, "kept");
}

TEST_F(ActionWizardSelectionTest, WithoutATemplateListTheActionsCannotBeShown)
{
    CActionWizardSelection selection(nullptr);
    // All Actions exists even without a list, so there is always a category to select.
    EXPECT_EQ(selection.GetCategories(), (std::vector<CString>{"All Actions"}));
    CTSYAction action;
    selection.Enter(action, "");
    EXPECT_TRUE(selection.GetActions().empty());
    // Building the selection and entering the page give one box together, not one each.
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Error, template pointer lost.");
    EXPECT_EQ(m_Ui.Boxes()[0].nType, static_cast<UINT>(MB_OK));
}

// The user's way through the two pages: the record carries the values between them.
TEST_F(ActionWizardSelectionTest, GoingBackKeepsTheTypedValuesAndAnotherActionResetsThem)
{
    // Kept because storing the typed values needs the template to know which arguments to ask the
    // rows for.
    const CActionTemplate* pCopy = Add("File.Copy", {"Source", "Target"});
    Add("File.Delete", {"Path"}, "boolean");
    CTSYAction action;
    CString strLast;
    CActionWizardSelection selection(&m_Templates);

    selection.Enter(action, strLast);
    selection.SelectCategory(Category(selection, "File"));
    selection.SelectAction(Entry(selection, "File.Copy"));
    ASSERT_TRUE(selection.Accept(action, strLast));
    EXPECT_EQ(strLast, "File");
    // The record held no action before, so accepting fills in the defaults of the chosen one, in
    // the order of its arguments.
    EXPECT_EQ(ListStrings(action.m_Arguments), (std::vector<std::string>{"\"Source\"", "\"Target\""}));

    CTypedRows typed;  // the settings page, left with Back
    typed.m_Values = {{"Source", "\"a.txt\""}, {"Target", "\"b.txt\""}};
    CString strError;
    // Writes the typed values into the record, which is the only place that remembers them once
    // the settings page is left.
    ASSERT_TRUE(CActionArgumentStore::StoreValues(*pCopy, typed, action, strError)) << strError.GetString();

    selection.Enter(action, strLast);
    EXPECT_EQ(selection.GetSelectedName(), "File.Copy");
    // The accepted action is the one the record already holds, so its values must stay. Filling in
    // the defaults again would lose the user's input on each way back.
    ASSERT_TRUE(selection.Accept(action, strLast));
    EXPECT_EQ(ListStrings(action.m_Arguments), (std::vector<std::string>{"\"a.txt\"", "\"b.txt\""}));

    selection.Enter(action, strLast);
    selection.SelectAction(Entry(selection, "File.Delete"));
    ASSERT_TRUE(selection.Accept(action, strLast));
    EXPECT_EQ(action.m_Name, "File.Delete");
    // Another action takes nothing over: the two file names are gone and the single default of
    // Path is there.
    EXPECT_EQ(ListStrings(action.m_Arguments), (std::vector<std::string>{"\"Path\""}));
    // The action returns a boolean, so it gets a variable to receive it, named "result" by
    // default.
    EXPECT_EQ(ListStrings(action.m_ReturnVariables), (std::vector<std::string>{"result"}));
}

TEST_F(ActionWizardSelectionTest, TheNextWizardForANewActionStartsOnTheCategoryUsedLast)
{
    Add("Dialog.Message", {"Title"});
    Add("File.Copy", {"Source"});
    // Declared outside the block so that it outlives the first wizard; it is the only thing passed
    // on to the second.
    CString strLast;
    {
        CActionWizardSelection selection(&m_Templates);
        CTSYAction action;
        selection.Enter(action, strLast);
        selection.SelectCategory(Category(selection, "File"));
        ASSERT_TRUE(selection.Accept(action, strLast));
    }
    CActionWizardSelection next(&m_Templates);
    CTSYAction fresh;
    // The new record names no action, so the category comes from strLast, and the entry is the
    // first one in it.
    next.Enter(fresh, strLast);
    EXPECT_EQ(SelectedCategory(next), "File");
    EXPECT_EQ(next.GetSelectedName(), "File.Copy");
}
