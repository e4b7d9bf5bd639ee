#pragma once
// The editor commands that every script editor offers, each described once: its number, when it can run,
// when its menu item is checked, and what it does through the editor control. Hosts map their own menu
// ids onto these numbers (CEditorCommandIds) and keep only the commands that are theirs alone.

#include "scripting/CodeEditorCommands.h"

class ICodeEditorControl;

/// Commands of the table that the control itself has no number for.
enum EEditorTableCommand : int {
    EDITOR_CMD_PRINT = 1000,
};

/// How a menu item shows.
struct SCodeMenuItemState {
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

struct SEditorCommand {
    int nCommand;  // ECodeCommand or EEditorTableCommand
    bool (*pEnabled)(const ICodeEditorControl& control);  // null: always enabled
    bool (*pChecked)(const ICodeEditorControl& control);  // null: never checked
    void (*pRun)(ICodeEditorControl& control);
};

/// The table's entry for the number; null for a number it does not hold.
const SEditorCommand* FindEditorCommand(int nCommand);
/// The entry's state over the control now.
SCodeMenuItemState GetEditorCommandState(const SEditorCommand& command, const ICodeEditorControl& control);
/// The bookmark margin shows while a line is bookmarked.
void RefreshBookmarkMargin(ICodeEditorControl& control);
