/*
 * Tests the layer table alone, without files: which rows are read, what a folder may use, which
 * folder a path belongs to and which tables are refused. The first three parse one sample text and
 * put their questions to the result. The last feeds faulty rows to Parse and compares the reason
 * it gives word for word.
 */
#include "tools/layers/LayerTable.h"

#include <gtest/gtest.h>

namespace {

// The sections before and after hold tables too. Their rows would be refused or would add folders
// if the reader did not keep to its own section.
constexpr const char* kTable = R"(# Architecture

## Rules

| not | the | table |
|---|---|---|
| `elsewhere` | ignored | |

## Layers

| folder | holds | may use |
|---|---|---|
| `base` | the bottom | |
| `low` | a library | `base` |
| `low/ui` | its windows | `low` |
| `side` | a neighbour | `base` |
| `top` | the program | `low/ui`, `side` |

## After

| `later` | ignored | `top` |
)";

// Returns the table even if parsing failed; the failure is reported here with its reason, and the
// caller's checks then fail as well.
CLayerTable Parsed(const char* pszText)
{
    CLayerTable table;
    std::string strError;
    EXPECT_TRUE(table.Parse(pszText, strError)) << strError;
    return table;
}

}  // namespace

TEST(LayerTableTest, ReadsOnlyTheRowsUnderTheLayersHeadingBottomUp)
{
    const CLayerTable table = Parsed(kTable);
    // The order is that of the rows, not the alphabet; the names here happen to agree in both.
    EXPECT_EQ(table.GetFolders(), (std::vector<std::string>{"base", "low", "low/ui", "side", "top"}));
}

TEST(LayerTableTest, AFolderMayUseItselfWhatItNamesAndWhatThoseMayUse)
{
    const CLayerTable table = Parsed(kTable);
    // `top` names neither `low` nor `base` and reaches them through `low/ui`. The opposite
    // direction is refused, and so are neighbours such as `low` and `side`. `elsewhere` and
    // `later` stand in the other sections' tables, so they count as unknown.
    struct {
        const char* pszFrom;
        const char* pszTo;
        bool bMayUse;
    } const rows[] = {
        {"low", "low", true},    {"low", "base", true},   {"top", "base", true},  {"top", "low", true},
        {"top", "side", true},   {"low/ui", "low", true}, {"base", "low", false}, {"low", "low/ui", false},
        {"low", "side", false},  {"side", "low", false},  {"low", "top", false},  {"elsewhere", "base", false},
        {"later", "top", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszFrom) + " -> " + row.pszTo);
        EXPECT_EQ(table.MayUse(row.pszFrom, row.pszTo), row.bMayUse);
    }
}

TEST(LayerTableTest, APathBelongsToTheLongestFolderItStartsWith)
{
    const CLayerTable table = Parsed(kTable);
    // "low/ui/Window.cpp" lies in both `low` and `low/ui`, and the longer one wins. "lower/File.h"
    // shares only letters with `low`, not a whole folder name, and belongs to none.
    struct {
        const char* pszPath;
        const char* pszFolder;
    } const rows[] = {
        {"low/Model.h", "low"}, {"low/ui/Window.cpp", "low/ui"},    {"low/ui", "low/ui"}, {"low", "low"},
        {"lower/File.h", ""},   {"top/deep/inner/File.cpp", "top"}, {"Model.h", ""},      {"elsewhere/File.h", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(table.FolderOf(row.pszPath), row.pszFolder);
    }
}

TEST(LayerTableTest, ATableThatCannotOrderTheFoldersIsRefused)
{
    // A circle needs no check of its own: in any circle at least one row names itself or a row
    // below, and that is what gets refused.
    struct {
        const char* pszName;
        const char* pszRows;
        const char* pszError;
    } const rows[] = {
        {"use of a row below", "| `a` | x | `b` |\n| `b` | y | |\n", "a may use b, which has no row above it"},
        {"circle", "| `a` | x | `a` |\n", "a may use a, which has no row above it"},
        {"unknown folder", "| `a` | x | `nowhere` |\n", "a may use nowhere, which has no row above it"},
        {"two rows", "| `a` | x | |\n| `a` | y | |\n", "two rows for a"},
        {"no folder", "| a | x | |\n", "a row without one folder in its first cell: | a | x | |"},
        {"no table", "", "no layer table under \"## Layers\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CLayerTable table;
        std::string strError;
        // The heading, column names and separator are valid in each case, so the refusal can come
        // only from the rows. With no rows at all, the table counts as missing.
        EXPECT_FALSE(table.Parse(
            std::string("## Layers\n\n| folder | holds | may use |\n|---|---|---|\n") + row.pszRows, strError));
        EXPECT_EQ(strError, row.pszError);
    }
}
