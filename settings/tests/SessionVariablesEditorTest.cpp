/*
 * Checks the rules for editing session variables: grouping by category, proposing a new name,
 * adding, removing, renaming and trimming. The editor works directly on a variable manager that
 * the fixture fills with one product, one folder and one custom variable. Its editing calls answer
 * with a text, where an empty one means success and another is the reason for refusal, so the
 * tests check both the text and the manager's contents.
 */
#include "settings/SessionVariablesEditor.h"

#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

namespace {

class SessionVariablesEditorTest : public ::testing::Test {
protected:
    SessionVariablesEditorTest()
    {
        m_Variables.SetValue("%ProductName%", "Rocket", SESSIONVAR_PRODUCT);
        m_Variables.SetValue("%AppFolder%", "%ProgramFilesFolder%\\Rocket", SESSIONVAR_FOLDER);
        m_Variables.SetValue("%Edition%", "Pro", SESSIONVAR_CUSTOM);
    }
    CSessionVariableManager m_Variables;
    // Declared after m_Variables because members are initialized in that order and the editor
    // needs the manager. The constructor body adds the variables later still, so the editor has to
    // look at the live table.
    CSessionVariablesEditor m_Editor{m_Variables};
};

}  // namespace

TEST_F(SessionVariablesEditorTest, TheCategoriesShowProductFolderAndCustomVariablesOnly)
{
    // The result is an index into kCategories, not a type: type 10 gives index 2, titled "Custom",
    // and a type without a category gives -1.
    EXPECT_EQ(CSessionVariablesEditor::FindCategory(1), 0);
    EXPECT_EQ(CSessionVariablesEditor::FindCategory(2), 1);
    EXPECT_EQ(CSessionVariablesEditor::FindCategory(10), 2);
    EXPECT_EQ(CSessionVariablesEditor::FindCategory(0), -1);
    EXPECT_STREQ(CSessionVariablesEditor::kCategories[2].pszTitle, "Custom");
}

TEST_F(SessionVariablesEditorTest, TheNewNameIsTheFirstFreeCustomVar)
{
    EXPECT_EQ(m_Editor.GetNewVariableName(), CString("%CustomVar%"));
    m_Variables.SetValue("%CustomVar%", "", SESSIONVAR_CUSTOM);
    // The number goes inside the closing percent sign and starts at 1 once the plain name is
    // taken.
    EXPECT_EQ(m_Editor.GetNewVariableName(), CString("%CustomVar_1%"));
    m_Variables.SetValue("%CustomVar_1%", "", SESSIONVAR_CUSTOM);
    EXPECT_EQ(m_Editor.GetNewVariableName(), CString("%CustomVar_2%"));
}

TEST_F(SessionVariablesEditorTest, AddingTrimsAndRefusesANameInUse)
{
    CSessionVar* pAdded = nullptr;
    // Blanks are cut from both name and value before storing, and the third argument receives the
    // new entry.
    EXPECT_TRUE(m_Editor.Add("  %Channel%  ", "  beta ", &pAdded).IsEmpty());
    ASSERT_NE(pAdded, nullptr);
    EXPECT_EQ(pAdded->m_Name, CString("%Channel%"));
    EXPECT_EQ(pAdded->m_Value, CString("beta"));
    EXPECT_EQ(pAdded->m_Type, SESSIONVAR_CUSTOM);
    EXPECT_EQ(m_Editor.Add("%Edition%", "x"), CString("That session variable already exists."));
    // The refused call must leave the existing value alone.
    EXPECT_EQ(m_Variables.GetValue("%Edition%"), CString("Pro"));
}

TEST_F(SessionVariablesEditorTest, OnlyCustomVariablesAreRemovedOrRenamed)
{
    // "Custom" is the title of a category and not a variable, so it gets texts of its own.
    struct {
        const char* pszName;
        const char* pszRemove;
        const char* pszRename;
    } const rows[] = {
        {"Custom", "Categories cannot be removed.", "Categories cannot be renamed."},
        {"%ProductName%", "Only custom session variables can be removed.",
         "Only custom session variables can be renamed."},
        {"%AppFolder%", "Only custom session variables can be removed.",
         "Only custom session variables can be renamed."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_FALSE(m_Editor.IsCustom(row.pszName));
        EXPECT_EQ(m_Editor.CheckRename(row.pszName), CString(row.pszRename));
        EXPECT_EQ(m_Editor.Remove(row.pszName), CString(row.pszRemove));
    }
    EXPECT_TRUE(m_Editor.IsCustom("%Edition%"));
    EXPECT_TRUE(m_Editor.CheckRename("%Edition%").IsEmpty());
    EXPECT_TRUE(m_Editor.Remove("%Edition%").IsEmpty());
    EXPECT_EQ(m_Variables.Find("%Edition%"), nullptr);
}

TEST_F(SessionVariablesEditorTest, RenamingAcceptsItsOwnNameInAnyCaseAndRefusesAnothers)
{
    // The rows build on each other: each successful rename supplies the name the next row starts
    // from. After "%EDITION%" the refused third row changes nothing, and the fourth goes on to
    // "%Tier%". An empty new name is accepted too.
    struct {
        const char* pszNew;
        const char* pszText;
        const char* pszAfter;
    } const rows[] = {
        {"%Edition%", "", "%Edition%"},
        {"%EDITION%", "", "%EDITION%"},
        {"%ProductName%", "That session variable already exists.", "%EDITION%"},
        {"  %Tier%  ", "", "%Tier%"},
        {"", "", ""},
    };
    CString strName = "%Edition%";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszNew);
        EXPECT_EQ(m_Editor.Rename(strName, row.pszNew), CString(row.pszText));
        // Only an empty text means the variable now has a new name to follow.
        if (*row.pszText == '\0')
            strName = row.pszAfter;
        EXPECT_NE(m_Variables.Find(row.pszAfter), nullptr);
    }
}

TEST_F(SessionVariablesEditorTest, LeavingThePageTrimsEveryNameAndValue)
{
    // Blanks surround both name and value, so the search by the trimmed name shows that TrimAll
    // changes names as well.
    m_Variables.SetValue(" %Pad% ", "  spaced  ", SESSIONVAR_CUSTOM);
    m_Editor.TrimAll();
    ASSERT_NE(m_Variables.Find("%Pad%"), nullptr);
    EXPECT_EQ(m_Variables.GetValue("%Pad%"), CString("spaced"));
}
