#pragma once
// Scribwell's script window: the edit control with the script window's logic behind it. It shows the
// context menu, passes on double-clicks, F1 and its keys, runs the commands of its menu and those the main
// frame routes to it, and answers the logic's dialogs (variable list, registry browser, busy window); the
// rest its site answers. Its view creates it (control id 150) and sets it up through GetCommands().

#include "scribwell/ScriptWindowCommands.h"
#include "scribwell/ScriptWindowHost.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <memory>

class CAcceleratorTable;
class IScriptWindowSite;
class wxMenu;

class CScriptWindow : public CCodeSenseCtrl, private IScriptWindowHost {
public:
    static constexpr int kControlId = 150;

    /// The site (not owned) outlives the window.
    CScriptWindow(wxWindow* pParent, IScriptWindowSite& site, wxWindowID nId = kControlId);

    CScriptWindowCommands& GetCommands() { return m_Commands; }
    /// A command of the frame's menus or shortcuts (EScriptWindowCommand); false for one it does not handle.
    bool ProcessScriptCommand(int nCommand) { return m_Commands.RunCommand(nCommand); }
    /// The context menu as it would open now.
    std::unique_ptr<wxMenu> BuildContextMenu() const;
    bool IsContextMenuShown() const { return m_bContextMenu; }

protected:
    bool OnEditorKeyDown(UINT nKey, BYTE nModifiers) override;

private:
    // IScriptWindowHost
    IActionDialogs* GetActionDialogs() override;
    bool ChooseVariable(const CStringList& names, CString& strName) override;
    void DisplayHelpTopic(const CString& strTopicId) override;
    void OnScriptTextChanged() override;
    bool ChooseRegistryKey(SRegistryKeyChoice& choice) override;
    std::unique_ptr<IWorkingWithCancel> CreateBusyWindow() override;
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override;
    IAcceleratorTableOwner* GetAcceleratorTableOwner() override;

    const CAcceleratorTable* GetShortcuts() const;
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnDoubleClick(wxStyledTextEvent& event);
    void OnTextChange(wxStyledTextEvent& event);

    IScriptWindowSite& m_Site;
    CScriptWindowCommands m_Commands;
    bool m_bContextMenu = false;
};
