#pragma once
// The script window's commands that the shared code editor already offers, reached from the main frame's
// menus and keys by their program numbers: the action wizard and editor, the inserts, bookmarks, macros,
// find and replace, the syntax check and the editor's settings.

#include "scribwell/ui/ScriptViewCommands.h"

class CCodeEditorCommandRouter : public IScriptViewCommands {
public:
    explicit CCodeEditorCommandRouter(CCodeEditor& editor) : m_Editor(editor) {}

    bool RunCommand(int nCommand) override;
    bool GetCommandState(int nCommand, SCodeMenuItemState& state) override;

    /// The code editor's command of a program number; 0 for none.
    static int ToEditorCommand(int nCommand);

private:
    CCodeEditor& m_Editor;
};
