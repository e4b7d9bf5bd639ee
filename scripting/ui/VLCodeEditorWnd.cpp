#include "scripting/ui/VLCodeEditorWnd.h"

#include "platform/ui/wx/WxText.h"
#include "platform/win32/VirtualKeys.h"
#include "shell/ProgramPictures.h"

#include <wx/menu.h>

namespace {

struct SMenuItem {
    int nCommand;  // 0: a separator
    const char* pszLabel;
    bool bCheck;
};

constexpr SMenuItem kBookmarkItems[] = {
    {ID_CODE_BOOKMARK_TOGGLE, "&Toggle Bookmark", false},
    {ID_CODE_BOOKMARK_NEXT, "&Next Bookmark", false},
    {ID_CODE_BOOKMARK_PREVIOUS, "&Previous Bookmark", false},
    {ID_CODE_BOOKMARK_FIRST, "&First Bookmark", false},
    {ID_CODE_BOOKMARK_LAST, "&Last Bookmark", false},
    {ID_CODE_BOOKMARK_CLEAR_ALL, "&Clear All Bookmarks", false},
};

constexpr SMenuItem kItems[] = {
    {ID_CODE_ADD_ACTION, "&Add Action...", false},
    {ID_CODE_EDIT_ACTION, "&Edit Action...\tCtrl+E", false},
    {0, nullptr, false},
    {ID_CODE_CUT, "Cu&t", false},
    {ID_CODE_COPY, "&Copy", false},
    {ID_CODE_PASTE, "&Paste", false},
    {0, nullptr, false},
    {ID_CODE_UNDO, "&Undo", false},
    {ID_CODE_REDO, "&Redo", false},
    {0, nullptr, false},
    {ID_CODE_INSERT_VARIABLE, "Insert &Variable...\tCtrl+B", false},
    {ID_CODE_INSERT_FILE_PATH, "Insert File Pat&h...\tCtrl+L", false},
    {ID_CODE_INSERT_FOLDER_PATH, "Insert F&older Path...\tCtrl+D", false},
    {ID_CODE_INSERT_FILE_REFERENCE, "Insert File Re&ference...\tCtrl+R", false},
    {0, nullptr, false},
    {ID_CODE_FIND, "&Find...", false},
    {ID_CODE_REPLACE, "Rep&lace...", false},
    {ID_CODE_SHOW_WHITESPACE, "Show &Whitespace", true},
    {ID_CODE_UPPER_CASE, "Upper Ca&se", false},
    {ID_CODE_LOWER_CASE, "Lower Cas&e", false},
    {0, nullptr, false},
    {ID_CODE_OPEN_SCRIPT, "Open Script...", false},
    {ID_CODE_SAVE_SCRIPT, "Save Script...", false},
    {ID_CODE_PRINT, "Print...", false},
    {0, nullptr, false},
    {ID_CODE_SYNTAX_CHECK, "Syntax Chec&k\tCtrl+F7", false},
    {ID_CODE_DOUBLE_CLICK_EDITS, "&Double-Click Edits Action", true},
    {ID_CODE_EDITOR_SETTINGS, "Editor Settin&gs...", false},
};

}  // namespace

CVLCodeEditorWnd::CVLCodeEditorWnd(wxWindow* pParent, wxWindowID nId, ICodeEditorHost* pHost)
    : CCodeSenseCtrl(pParent, nId),
      m_Editor(*this, pHost)
{
    SetListImages(BITMAP_CODE_LIST);
    Bind(wxEVT_KEY_UP, &CVLCodeEditorWnd::OnKeyUp, this);
    Bind(wxEVT_STC_DOUBLECLICK, &CVLCodeEditorWnd::OnDoubleClick, this);
    Bind(wxEVT_DROP_FILES, &CVLCodeEditorWnd::OnDropFiles, this);
    Bind(wxEVT_CONTEXT_MENU, &CVLCodeEditorWnd::OnContextMenu, this);
    Bind(wxEVT_MENU, &CVLCodeEditorWnd::OnMenuCommand, this);
    Bind(wxEVT_SET_FOCUS, &CVLCodeEditorWnd::OnSetFocus, this);
}

// F1 goes to the action's help when there is help to ask; the window's own keys come before the control's.
bool CVLCodeEditorWnd::OnEditorKeyDown(UINT nKey, BYTE nModifiers)
{
    if (nKey == VK_F1 && nModifiers == 0)
        return m_Editor.OnHelp();
    return m_Editor.OnKeyDown(nKey, nModifiers);
}

void CVLCodeEditorWnd::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
    UINT nKey = 0;
    BYTE nModifiers = 0;
    if (ToVirtualKey(event, nKey, nModifiers))
        m_Editor.OnKeyUp(nKey, nModifiers);
}

void CVLCodeEditorWnd::OnDoubleClick(wxStyledTextEvent& event)
{
    event.Skip();
    m_Editor.OnDoubleClick(wxGetKeyState(WXK_CONTROL));
}

void CVLCodeEditorWnd::OnDropFiles(wxDropFilesEvent& event)
{
    std::vector<CString> paths;
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        paths.push_back(FromWx(event.GetFiles()[i]));
    m_Editor.OnDropFiles(paths);
}

std::unique_ptr<wxMenu> CVLCodeEditorWnd::BuildContextMenu()
{
    auto pMenu = std::make_unique<wxMenu>();
    const auto append = [this](wxMenu& menu, const SMenuItem& item) {
        if (item.nCommand == 0) {
            menu.AppendSeparator();
            return;
        }
        const SCodeMenuItemState state = m_Editor.GetMenuItemState(item.nCommand);
        wxMenuItem* pItem = menu.Append(MenuId(item.nCommand), item.pszLabel, wxEmptyString,
                                        item.bCheck ? wxITEM_CHECK : wxITEM_NORMAL);
        pItem->Enable(state.m_bEnabled);
        if (item.bCheck)
            pItem->Check(state.m_bChecked);
    };
    for (const SMenuItem& item : kItems)
        append(*pMenu, item);
    auto* pBookmarks = new wxMenu;
    for (const SMenuItem& item : kBookmarkItems)
        append(*pBookmarks, item);
    auto* pMacros = new wxMenu;
    pMacros->Append(MenuId(ID_CODE_RECORD_MACRO), "&Record Macro");
    pMacros->AppendSeparator();
    for (int i = 0; i <= ID_CODE_PLAY_MACRO_10 - ID_CODE_PLAY_MACRO_1; ++i)
        pMacros->Append(MenuId(ID_CODE_PLAY_MACRO_1 + i), wxString::Format("Play Macro &%d", i + 1));
    pMenu->Insert(10, wxID_ANY, "&Bookmarks", pBookmarks);
    pMenu->Insert(11, wxID_ANY, "&Macros", pMacros);
    pMenu->InsertSeparator(12);
    return pMenu;
}

void CVLCodeEditorWnd::OnContextMenu(wxContextMenuEvent&)
{
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    m_bContextMenu = true;
    PopupMenu(pMenu.get());
    m_bContextMenu = false;
    if (GetParent())
        GetParent()->Refresh();
    SetFocus();
}

void CVLCodeEditorWnd::OnMenuCommand(wxCommandEvent& event)
{
    if (!m_Editor.RunCommand(CommandOfMenuId(event.GetId())))
        event.Skip();
}

void CVLCodeEditorWnd::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (GetParent())
        GetParent()->Refresh();
}
