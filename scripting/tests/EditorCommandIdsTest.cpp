// A host's menu ids over the editor command table: which command each id runs, the macro ids' range, and
// the host's own say over an enable rule.

#include "scripting/EditorCommandIds.h"

#include "scripting/MemoryCodeEditorControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kFirstMacroId = 500;

constexpr SEditorCommandId kIds[] = {
    {10, CODE_CMD_REPLACE},
    {11, CODE_CMD_FIND, true},
    {12, CODE_CMD_TOGGLE_WHITESPACE},
    {13, 9999},  // a number the table does not hold
};

constexpr CEditorCommandIds kCommands(kIds, kFirstMacroId);

}  // namespace

TEST(EditorCommandIdsTest, EachIdRunsItsCommandAndTheMacroIdsFollowTheFirst)
{
    struct {
        int nId;
        bool bRuns;
        int nExecuted;  // what reaches the control; 0 for nothing
    } const rows[] = {
        {10, true, CODE_CMD_REPLACE},
        {12, true, CODE_CMD_TOGGLE_WHITESPACE},
        {kFirstMacroId, true, CODE_CMD_PLAY_MACRO_1},
        {kFirstMacroId + 9, true, CODE_CMD_PLAY_MACRO_10},
        {kFirstMacroId + 10, false, 0},
        {kFirstMacroId - 1, false, 0},
        {13, false, 0},
        {14, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        CMemoryCodeEditorControl control;
        EXPECT_EQ(kCommands.Contains(row.nId), row.bRuns);
        EXPECT_EQ(kCommands.Run(control, row.nId), row.bRuns);
        EXPECT_EQ(control.GetExecutedCommands(), row.nExecuted ? std::vector<int>{row.nExecuted} : std::vector<int>{});
    }
}

TEST(EditorCommandIdsTest, TheTablesRuleDecidesUnlessTheHostAlwaysOffersTheCommand)
{
    CMemoryCodeEditorControl control;
    struct {
        int nId;
        bool bKnown;
        bool bEnabled;
        bool bChecked;
    } const rows[] = {
        {10, true, false, false},  // nothing to find in an empty text
        {11, true, true, false},
        {12, true, true, true},
        {14, false, true, false},
    };
    control.ExecuteCommand(CODE_CMD_TOGGLE_WHITESPACE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        SCodeMenuItemState state;
        EXPECT_EQ(kCommands.GetState(control, row.nId, state), row.bKnown);
        EXPECT_EQ(state.m_bEnabled, row.bEnabled);
        EXPECT_EQ(state.m_bChecked, row.bChecked);
    }
}
