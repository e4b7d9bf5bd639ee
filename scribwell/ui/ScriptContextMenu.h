#pragma once
// The script window's context menu: its commands with their shortcuts from the main frame's table, greyed
// and checked by the window's rules, and its sub-menus "Insert", "Bookmarks", "Macros" and "Advanced".

#include <memory>

class CAcceleratorTable;
class CScriptWindowCommands;
class wxMenu;

class CScriptContextMenu {
public:
    /// The whole menu; pShortcuts (may be null) gives the items their shortcut texts.
    static std::unique_ptr<wxMenu> Build(const CScriptWindowCommands& commands, const CAcceleratorTable* pShortcuts);
    /// The sub-menu of exactly that caption; null for any other caption.
    static std::unique_ptr<wxMenu> BuildSubmenu(const char* pszCaption, const CScriptWindowCommands& commands,
                                                const CAcceleratorTable* pShortcuts);
};
