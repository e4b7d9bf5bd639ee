/*
 * Checks how an action and its template become the rows of an editing grid. Build takes the
 * captions, descriptions and data types from the template, the values from the action by position,
 * and the choices from the constraints or from a list of screen objects. The tests look at the
 * rows for the data types, at arguments that have no row or no text, and at the extra row for the
 * result variable. The two conversions for multiline values are tested apart from Build, as a
 * round trip.
 */
#include "scripting/ActionGridRows.h"

#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SArgument {
    const char* pszName;
    const char* pszDataType;
    // Tests that do not depend on constraints can leave this out of the braces.
    const char* pszConstraints = "none";
};

void AddArguments(CActionTemplate& actionTemplate, const std::vector<SArgument>& arguments)
{
    for (const SArgument& argument : arguments) {
        auto* pArgument = new CActionArgument;
        pArgument->m_strName = argument.pszName;
        // The description is derived from the name, so a row that took the wrong argument's
        // description would show.
        pArgument->m_strDescription = CString("The ") + argument.pszName;
        pArgument->m_strDataType = argument.pszDataType;
        pArgument->m_strConstraints = argument.pszConstraints;
        actionTemplate.m_Arguments.AddTail(pArgument);
    }
}

// Turns the texts into standard strings, which can be compared with a plain list.
std::vector<std::string> Texts(const std::vector<CString>& texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}

}  // namespace

TEST(ActionGridRowsTest, EachDataTypeGetsItsRow)
{
    // The same constraints are given to all the types, so the table also shows that only a combo
    // turns them into choices. A file row has a button and no typing, a fileedit row has both. An
    // unknown type falls back to plain text.
    struct {
        const char* pszDataType;
        std::vector<std::string> choices;
        EActionRowButton nButton;
        bool bTextEditable;
    } const rows[] = {
        {"string", {}, ACTION_ROW_BUTTON_NONE, true},
        {"number", {}, ACTION_ROW_BUTTON_NONE, true},
        {"pagename", {}, ACTION_ROW_BUTTON_NONE, true},
        {"unheard-of", {}, ACTION_ROW_BUTTON_NONE, true},
        {"boolean", {"true", "false"}, ACTION_ROW_BUTTON_NONE, true},
        {"combo", {"MB_OK", "MB_YESNO"}, ACTION_ROW_BUTTON_NONE, true},
        {"file", {}, ACTION_ROW_BUTTON_FILE_REFERENCE, false},
        {"fileedit", {}, ACTION_ROW_BUTTON_FILE_REFERENCE, true},
        {"multiline", {}, ACTION_ROW_BUTTON_MULTILINE, true},
        {"RadioButton", {"CTRL_RADIO_01"}, ACTION_ROW_BUTTON_NONE, true},
        {"ListBox", {}, ACTION_ROW_BUTTON_NONE, true},  // no list box on the screen: plain text
        {"AllCtrls", {"CTRL_BUTTON_01", "CTRL_RADIO_01"}, ACTION_ROW_BUTTON_NONE, true},
    };
    // A control type is offered the objects of that type only, while AllCtrls is offered both of
    // these.
    const CActionObjectList objects = {{"RadioButton", "CTRL_RADIO_01"}, {"Button", "CTRL_BUTTON_01"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszDataType);
        CActionTemplate actionTemplate;
        AddArguments(actionTemplate, {{"Arg", row.pszDataType, "MB_OK,MB_YESNO"}});
        CTSYAction action;
        action.m_Arguments.AddTail("x");
        const std::vector<SActionGridRow> grid = CActionGridRows::Build(action, actionTemplate, &objects, true);
        // The return type is left unset, so no result row follows and the argument's row is the
        // only one. The accesses to grid[0] below depend on this check.
        ASSERT_EQ(grid.size(), 1u);
        EXPECT_EQ(grid[0].m_strCaption, "Arg");
        EXPECT_EQ(grid[0].m_strValue, "x");
        EXPECT_EQ(grid[0].m_strDescription, "The Arg");
        EXPECT_EQ(Texts(grid[0].m_Choices), row.choices);
        EXPECT_EQ(grid[0].m_nButton, row.nButton);
        EXPECT_EQ(grid[0].m_bTextEditable, row.bTextEditable);
        // Argument rows are marked for escaping; the result row, tested further down, is not.
        EXPECT_TRUE(grid[0].m_bEscape);
    }
}

TEST(ActionGridRowsTest, WithoutProjectFilesTheFileArgumentsAreTypedText)
{
    CActionTemplate actionTemplate;
    AddArguments(actionTemplate, {{"Source", "file"}, {"Target", "fileedit"}});
    // The last parameter is false here. File arguments then lose their button, and a file row,
    // otherwise closed to typing, must become editable or its value could not be entered at all.
    for (const SActionGridRow& row : CActionGridRows::Build(CTSYAction(), actionTemplate, nullptr, false)) {
        SCOPED_TRACE(row.m_strCaption.GetString());
        EXPECT_EQ(row.m_nButton, ACTION_ROW_BUTTON_NONE);
        EXPECT_TRUE(row.m_bTextEditable);
    }
}

TEST(ActionGridRowsTest, ComboChoicesAreThePiecesWithTheirBlanksAndNoEmptyOnes)
{
    // The split is made at commas only and nothing is trimmed, so " b" keeps its blank, while the
    // empty piece between two commas disappears.
    EXPECT_EQ(Texts(CActionGridRows::GetComboChoices("a, b,,c")), (std::vector<std::string>{"a", " b", "c"}));
    EXPECT_EQ(Texts(CActionGridRows::GetComboChoices(",x,")), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(CActionGridRows::GetComboChoices("").empty());
}

TEST(ActionGridRowsTest, ARadioListOffersTheScreensRadioButtonsSortedAndPresetsTheLast)
{
    CActionTemplate actionTemplate;
    AddArguments(actionTemplate, {{"Control", "RadioButton"}});
    // The check box between the two radio buttons shows both the filter by type and the order of
    // the result: GetObjectNames gives the names from the last object to the first, here R2, C1,
    // R1.
    const CActionObjectList objects = {{"RadioButton", "R1"}, {"CheckBox", "C1"}, {"RadioButton", "R2"}};
    EXPECT_EQ(Texts(CActionGridRows::GetObjectNames(&objects, "RadioButton")), (std::vector<std::string>{"R2", "R1"}));
    EXPECT_EQ(Texts(CActionGridRows::GetObjectNames(&objects, "AllCtrls")),
              (std::vector<std::string>{"R2", "C1", "R1"}));
    // Type names are compared with case, and a null list counts as a screen without objects.
    EXPECT_TRUE(CActionGridRows::GetObjectNames(&objects, "radiobutton").empty());
    EXPECT_TRUE(CActionGridRows::GetObjectNames(nullptr, "RadioButton").empty());

    const std::vector<SActionGridRow> empty = CActionGridRows::Build(CTSYAction(), actionTemplate, &objects, true);
    ASSERT_EQ(empty.size(), 1u);
    // The row sorts its choices, unlike the plain name list above. With no argument text the value
    // is preset to R2, the last choice.
    EXPECT_EQ(Texts(empty[0].m_Choices), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(empty[0].m_strValue, "R2");

    CTSYAction chosen;
    chosen.m_Arguments.AddTail("R1");
    // A text that the action already holds takes precedence over the preset.
    EXPECT_EQ(CActionGridRows::Build(chosen, actionTemplate, &objects, true)[0].m_strValue, "R1");
}

TEST(ActionGridRowsTest, MissingArgumentTextsStartEmptyAndColourArgumentsHaveNoRow)
{
    CActionTemplate actionTemplate;
    // Four arguments meet two texts. The colour gets no row but still uses up its position, so
    // "255" belongs to it and must not slip into Second, which is at index 2 and has no text.
    AddArguments(actionTemplate, {{"First", "string"}, {"Colour", "color"}, {"Second", "string"}, {"Third", "number"}});
    CTSYAction action;
    action.m_Arguments.AddTail("\"one\"");
    action.m_Arguments.AddTail("255");
    const std::vector<SActionGridRow> rows = CActionGridRows::Build(action, actionTemplate, nullptr, true);
    // The size is asserted first, since the lines below index the rows directly.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_strCaption, "First");
    EXPECT_EQ(rows[0].m_strValue, "\"one\"");
    EXPECT_EQ(rows[1].m_strCaption, "Second");
    EXPECT_EQ(rows[1].m_strValue, "");  // the third text, by the template's order
    EXPECT_EQ(rows[2].m_strCaption, "Third");
    EXPECT_EQ(rows[2].m_strValue, "");
}

TEST(ActionGridRowsTest, TheResultRowIsThereWhenTheActionReturnsAValue)
{
    // The result row depends on the template's return type alone: "nil" and an empty type give
    // none, even though the action holds a result variable in all four cases.
    struct {
        const char* pszReturn;
        bool bRow;
    } const rows[] = {
        {"number", true},
        {"boolean", true},
        {"nil", false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszReturn);
        CActionTemplate actionTemplate;
        actionTemplate.m_strReturnValueType = row.pszReturn;
        AddArguments(actionTemplate, {{"Path", "string"}});
        CTSYAction action;
        action.m_ReturnVariables.AddTail("bDone");
        const std::vector<SActionGridRow> grid = CActionGridRows::Build(action, actionTemplate, nullptr, true);
        ASSERT_EQ(grid.size(), row.bRow ? 2u : 1u);
        if (!row.bRow)
            continue;
        // The row comes after those of the arguments, and its caption is the same ResultVariable
        // under which the stored values are looked up. A variable name is no string literal, so it
        // is not to be escaped.
        EXPECT_EQ(grid[1].m_strCaption, "ResultVariable");
        EXPECT_EQ(grid[1].m_strValue, "bDone");
        EXPECT_EQ(grid[1].m_strDescription, "The name of the variable to store the result in.");
        EXPECT_FALSE(grid[1].m_bEscape);
        EXPECT_TRUE(grid[1].m_Choices.empty());
    }
}

TEST(ActionGridRowsTest, AMultilineValueIsEditedAsItsTextAndComesBackQuoted)
{
    // A quoted value loses its quotes and its escapes become real characters, and the way back
    // restores both. A lone quote is no quoted pair, so it is taken as text and comes back
    // escaped. An unquoted strName is shown unchanged but returns in quotes, that is, as a string
    // and no longer as a name.
    struct {
        const char* pszValue;
        const char* pszText;
        const char* pszBack;
    } const rows[] = {
        {"\"Line 1\\r\\nLine \\\"2\\\"\"", "Line 1\r\nLine \"2\"", "\"Line 1\\r\\nLine \\\"2\\\"\""},
        {"\"\"", "", "\"\""},
        {"\"", "\"", "\"\\\"\""},
        {"strName", "strName", "\"strName\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszValue);
        const CString strText = CActionGridRows::GetMultilineText(row.pszValue);
        EXPECT_EQ(strText, row.pszText);
        EXPECT_EQ(CActionGridRows::MakeMultilineValue(strText), row.pszBack);
    }
}
