/*
 * Builds the script window's context menu, or one of its sub-menus, from constant tables. Both
 * entry points choose a table and hand it to CMenuFiller, which turns entries into items and calls
 * itself for nested menus. Labels come from the tables, shortcut texts from the accelerator table,
 * and enabled and checked states from the window's commands. These states are read once, while the
 * menu is built, so a menu kept for later would show old ones.
 */
#include "scribwell/ui/ScriptContextMenu.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/AcceleratorTable.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/ScriptWindowCommands.h"

#include <wx/menu.h>

#include <cstring>
#include <span>

namespace {

enum ESubmenu { NO_SUBMENU, INSERT_MENU, QUICK_SCRIPTS_MENU, BOOKMARKS_MENU, MACROS_MENU, ADVANCED_MENU };

// Fill tests nSubmenu first and nId second, so an entry that opens a sub-menu may have id 0
// without becoming a separator.
struct SMenuEntry {
    int nId;  // 0: a separator, or a sub-menu
    const char* pszLabel;
    ESubmenu nSubmenu = NO_SUBMENU;
    bool bCheck = false;
};

// The label is null, so code that walks a table must rule out separators before it reads pszLabel.
constexpr SMenuEntry kSeparator{0, nullptr};

constexpr SMenuEntry kInsert[] = {
    {ID_SCRIPT_INSERT_VARIABLE, "Insert &Variable..."},
    {ID_SCRIPT_INSERT_FILE_PATH, "Insert &File Path..."},
    {ID_SCRIPT_INSERT_FOLDER_PATH, "Insert F&older Path..."},
};

constexpr SMenuEntry kQuickScripts[] = {
    {ID_SCRIPT_QUICK_SCRIPTS, "Quick Scripts"},
};

constexpr SMenuEntry kBookmarks[] = {
    {ID_SCRIPT_BOOKMARK_TOGGLE, "&Toggle Bookmark"},
    {ID_SCRIPT_BOOKMARK_CLEAR_ALL, "&Clear All Bookmarks"},
    kSeparator,
    {ID_SCRIPT_BOOKMARK_FIRST, "&First Bookmark"},
    {ID_SCRIPT_BOOKMARK_PREVIOUS, "&Previous Bookmark"},
    {ID_SCRIPT_BOOKMARK_NEXT, "&Next Bookmark"},
    {ID_SCRIPT_BOOKMARK_LAST, "&Last Bookmark"},
};

// Macros 2 to 9 are reached by adding 1 to 8 to the first id, so those ids must stay consecutive;
// the tenth has its own constant.
constexpr SMenuEntry kMacros[] = {
    {ID_SCRIPT_RECORD_MACRO, "&Record Macro"},     kSeparator,
    {ID_SCRIPT_PLAY_MACRO_1, "Play Macro &1"},     {ID_SCRIPT_PLAY_MACRO_1 + 1, "Play Macro &2"},
    {ID_SCRIPT_PLAY_MACRO_1 + 2, "Play Macro &3"}, {ID_SCRIPT_PLAY_MACRO_1 + 3, "Play Macro &4"},
    {ID_SCRIPT_PLAY_MACRO_1 + 4, "Play Macro &5"}, {ID_SCRIPT_PLAY_MACRO_1 + 5, "Play Macro &6"},
    {ID_SCRIPT_PLAY_MACRO_1 + 6, "Play Macro &7"}, {ID_SCRIPT_PLAY_MACRO_1 + 7, "Play Macro &8"},
    {ID_SCRIPT_PLAY_MACRO_1 + 8, "Play Macro &9"}, {ID_SCRIPT_PLAY_MACRO_10, "Play Macro 1&0"},
};

constexpr SMenuEntry kAdvanced[] = {
    {ID_SCRIPT_SYNTAX_CHECK, "S&yntax Check"},
    {ID_SCRIPT_DOUBLE_CLICK_EDIT, "&Double-click Edits Action", NO_SUBMENU, true},
    {ID_SCRIPT_SHOW_WHITESPACE, "Show &Whitespace", NO_SUBMENU, true},
    kSeparator,
    {ID_SCRIPT_IMPORT_REGISTRY, "Import &Registry Values..."},
    {ID_SCRIPT_IMPORT_REG_FILE, "Import .RE&G File..."},
    kSeparator,
    {ID_SCRIPT_IMPORT, "&Import Script..."},
    {ID_SCRIPT_EXPORT, "E&xport Script..."},
    {ID_SCRIPT_FILE_PRINT, "&Print..."},
    kSeparator,
    {ID_SCRIPT_EDITOR_SETTINGS, "Editor &Settings..."},
};

// The labels of the sub-menu entries are also the keys that BuildSubmenu compares, so renaming one
// changes which caption finds it. Editor Settings is listed both here and in kAdvanced.
constexpr SMenuEntry kMain[] = {
    {ID_SCRIPT_ACTION_WIZARD, "Action &Wizard..."},
    {ID_SCRIPT_EDIT_ACTION, "&Edit Action..."},
    {0, "Insert", INSERT_MENU},
    {0, "Quick Scripts", QUICK_SCRIPTS_MENU},
    kSeparator,
    {ID_SCRIPT_CUT, "Cu&t"},
    {ID_SCRIPT_COPY, "&Copy"},
    {ID_SCRIPT_PASTE, "&Paste"},
    {ID_SCRIPT_DELETE, "&Delete"},
    kSeparator,
    {ID_SCRIPT_SELECT_ALL, "Select &All"},
    kSeparator,
    {ID_SCRIPT_UNDO, "&Undo"},
    {ID_SCRIPT_REDO, "&Redo"},
    kSeparator,
    {ID_SCRIPT_FIND, "&Find..."},
    {ID_SCRIPT_REPLACE, "R&eplace..."},
    kSeparator,
    {0, "Bookmarks", BOOKMARKS_MENU},
    {0, "Macros", MACROS_MENU},
    {0, "Advanced", ADVANCED_MENU},
    kSeparator,
    {ID_SCRIPT_EDITOR_SETTINGS, "Editor &Settings..."},
};

struct SSubmenu {
    ESubmenu nSubmenu;
    std::span<const SMenuEntry> entries;
    // False keeps a sub-menu out of BuildSubmenu, while Build still includes it.
    bool bByCaption;  // the toolkit's pop-up bars of these are the window's own
};

// Each sub-menu named in kMain needs a row here; without one EntriesOf returns an empty span and
// the sub-menu opens with no items.
constexpr SSubmenu kSubmenus[] = {
    {INSERT_MENU, kInsert, true}, {QUICK_SCRIPTS_MENU, kQuickScripts, false}, {BOOKMARKS_MENU, kBookmarks, true},
    {MACROS_MENU, kMacros, true}, {ADVANCED_MENU, kAdvanced, true},
};

// Holds the commands by reference and the shortcuts by plain pointer, so both must outlive it;
// here it lives only for one Fill call.
class CMenuFiller {
public:
    CMenuFiller(const CScriptWindowCommands& commands, const CAcceleratorTable* pShortcuts)
        : m_Commands(commands),
          m_pShortcuts(pShortcuts)
    {}

    std::unique_ptr<wxMenu> Fill(std::span<const SMenuEntry> entries) const
    {
        auto pMenu = std::make_unique<wxMenu>();
        for (const SMenuEntry& entry : entries) {
            // The nested menu is filled completely first, then release() gives it to the parent
            // menu, which deletes it. A table that led back to itself would make this recursion
            // endless.
            if (entry.nSubmenu != NO_SUBMENU)
                pMenu->AppendSubMenu(Fill(EntriesOf(entry.nSubmenu)).release(), entry.pszLabel);
            else if (entry.nId == 0)
                pMenu->AppendSeparator();
            else
                AppendItem(*pMenu, entry);
        }
        return pMenu;
    }

    static std::span<const SMenuEntry> EntriesOf(ESubmenu nSubmenu)
    {
        for (const SSubmenu& submenu : kSubmenus)
            if (submenu.nSubmenu == nSubmenu)
                return submenu.entries;
        return {};
    }

private:
    void AppendItem(wxMenu& menu, const SMenuEntry& entry) const
    {
        CString strLabel = entry.pszLabel;
        const CString strShortcut =
            m_pShortcuts ? m_pShortcuts->GetShortcutText(static_cast<WORD>(entry.nId)) : CString();
        // wxWidgets takes the text after a tab as the item's shortcut: "&Copy" with the text
        // "Ctrl+C" becomes "&Copy\tCtrl+C". With no shortcut the tab is left out too.
        if (!strShortcut.IsEmpty())
            strLabel += "\t" + strShortcut;
        wxMenuItem* pItem = menu.Append(ToWxMenuId(entry.nId), ToWx(strLabel), wxEmptyString,
                                        entry.bCheck ? wxITEM_CHECK : wxITEM_NORMAL);
        const SCodeMenuItemState state = m_Commands.GetCommandState(entry.nId);
        // An item is greyed if its state says so or if the script window has no such command at
        // all, so a table may list an id the window doesn't handle.
        pItem->Enable(state.m_bEnabled && CScriptWindowCommands::HasCommand(entry.nId));
        // wxWidgets allows Check only on checkable items, so the entry's flag must match the kind
        // given to Append.
        if (entry.bCheck)
            pItem->Check(state.m_bChecked);
    }

    const CScriptWindowCommands& m_Commands;
    const CAcceleratorTable* m_pShortcuts;
};

}  // namespace

// The caller owns the result. A null pShortcuts gives the same menu without shortcut texts.
std::unique_ptr<wxMenu> CScriptContextMenu::Build(const CScriptWindowCommands& commands,
                                                  const CAcceleratorTable* pShortcuts)
{
    return CMenuFiller(commands, pShortcuts).Fill(kMain);
}

// The caption must match a kMain label exactly, including case. "Macros" finds MACROS_MENU, whose
// row allows lookup, and returns a menu filled from kMacros. "Quick Scripts" matches a label too,
// but its row has bByCaption false, so the search runs on and returns null, as for an unknown
// caption.
std::unique_ptr<wxMenu> CScriptContextMenu::BuildSubmenu(const char* pszCaption, const CScriptWindowCommands& commands,
                                                         const CAcceleratorTable* pShortcuts)
{
    for (const SMenuEntry& entry : kMain) {
        // The sub-menu test has to come first: it skips separators, whose null label must not
        // reach strcmp.
        if (entry.nSubmenu == NO_SUBMENU || std::strcmp(entry.pszLabel, pszCaption) != 0)
            continue;
        for (const SSubmenu& submenu : kSubmenus)
            if (submenu.nSubmenu == entry.nSubmenu && submenu.bByCaption)
                return CMenuFiller(commands, pShortcuts).Fill(submenu.entries);
    }
    return nullptr;
}
