#pragma once
// The Lua editor window of the scripts: the code editor control with the code editor's logic behind it, its
// context menu, its keys, dropped files, F1 and the focus. The embedded script editor creates it, and the
// code editor (GetEditor) is set up through it.

#include "platform/ui/wx/WxMenuIds.h"
#include "scripting/CodeEditor.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <memory>

class ICodeEditorHost;
class wxMenu;

class CVLCodeEditorWnd : public CCodeSenseCtrl {
public:
    /// The context menu's commands as menu ids and back.
    static constexpr int MenuId(int nCommand) { return ToWxMenuId(nCommand); }
    static constexpr int CommandOfMenuId(int nMenuId) { return FromWxMenuId(nMenuId); }

    /// The host (not owned, may be null) answers the editor's dialogs and help.
    CVLCodeEditorWnd(wxWindow* pParent, wxWindowID nId, ICodeEditorHost* pHost);

    CCodeEditor& GetEditor() { return m_Editor; }
    /// The context menu as it would open now, greyed and checked by the editor's rules.
    std::unique_ptr<wxMenu> BuildContextMenu();
    bool IsContextMenuShown() const { return m_bContextMenu; }

protected:
    bool OnEditorKeyDown(UINT nKey, BYTE nModifiers) override;

private:
    void OnKeyUp(wxKeyEvent& event);
    void OnDoubleClick(wxStyledTextEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    CCodeEditor m_Editor;
    bool m_bContextMenu = false;
};
