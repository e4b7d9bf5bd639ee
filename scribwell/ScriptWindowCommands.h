#pragma once
// The logic of Scribwell's script window over its edit control: the design environment's code editor
// (completion, tips, action calls, inserts, files, syntax check) with Scribwell's set-up, its command ids
// and their enable rules, the twelve commands registered with the control, its code preferences, the
// action tips on the status bar, the registry imports and the quick scripts. It hears the control's events
// in the code editor's place and passes on what the editor handles. The window passes it its keys,
// double-clicks, F1 and commands.

#include "platform/mfc/StringList.h"
#include "scripting/CodeEditor.h"
#include "scripting/CodeEditorHost.h"
#include "scripting/CodeTemplate.h"

#include <vector>

class ICodeEditorControl;
class IScriptWindowHost;

class CScriptWindowCommands : public ICodeEditorListener, private ICodeEditorHost {
public:
    static constexpr const char* kTipSuffix = " - Press F1 for Help";
    static constexpr const char* kIdleText = "Ready";

    /// Becomes the control's listener; neither is owned.
    CScriptWindowCommands(ICodeEditorControl& control, IScriptWindowHost& host);
    ~CScriptWindowCommands() override;
    CScriptWindowCommands(const CScriptWindowCommands&) = delete;
    CScriptWindowCommands& operator=(const CScriptWindowCommands&) = delete;

    // Set-up, in this order.
    /// The code editor's set-up without a hot key, and the registered commands.
    void InitializeControl();
    /// Appends copies of the templates (CActionTemplate); null for none.
    void SetActionTemplates(const CObList* pTemplates) { (void)m_Editor.SetActionTemplates(pTemplates); }
    /// A constant's hint is "name=value" (or the name); a global variable's "name=hint" (or the name).
    void AddConstant(const CString& strName, const CString& strHint) { m_Editor.AddConstant(strName, strHint); }
    void AddGlobalVariable(const CString& strName, const CString& strHint);
    void BuildCompletionLists() { m_Editor.BuildNameLists(); }
    void SetCodePreferencesFile(const CString& strPath) { m_strPreferencesFile = strPath; }
    void LoadCodePreferences();
    bool SaveCodePreferences();
    void SetActionHelpCallback(CCodeEditor::CActionHelp help) { m_Editor.SetHelpCallback(std::move(help)); }
    /// The action at the caret on the status bar's first pane.
    void SetStatusBarTips(bool bOn);
    /// Replaces the window's copies of the code templates (CCodeTemplate), command ids included.
    void SetCodeTemplates(const CObList* pTemplates);

    int GetDoubleClickEdit() const { return m_Editor.GetDoubleClickEdit(); }
    void SetDoubleClickEdit(int nValue) { m_Editor.SetDoubleClickEdit(nValue); }
    CCodeEditor& GetEditor() { return m_Editor; }
    const std::vector<CCodeTemplate>& GetCodeTemplates() const { return m_Templates; }

    // Commands (EScriptWindowCommand).
    /// Whether the window handles the id; the quick-scripts placeholder it does not.
    static bool HasCommand(int nId);
    /// Runs the command; false for an id the window does not handle.
    bool RunCommand(int nId);
    /// Enabled and checked, by the command's rule (enabled without one).
    SCodeMenuItemState GetCommandState(int nId) const;
    /// The listed action whose call holds the caret; "" when none.
    CString GetActionNameAtCaret() const;
    void NewActionWizard();
    void EditAction();
    void EditorSettings();
    void InsertQuickScript(int nId);
    void ImportRegistryValues();
    void ImportRegFile();

    // What the window passes on.
    /// A key going down; true when it completed a word and the control must not see it.
    bool OnKeyDown(UINT nKey, BYTE nModifiers) { return m_Editor.OnCompletionKey(nKey, nModifiers); }
    void OnDoubleClick(bool bCtrlDown);
    /// F1; false when no action help is set.
    bool OnHelp() { return m_Editor.OnHelp(); }

    // ICodeEditorListener
    bool OnCharTyping(char ch, bool bCtrlDown) override { return m_Editor.OnCharTyping(ch, bCtrlDown); }
    void OnCharAdded(char ch, bool bCtrlDown) override { m_Editor.OnCharAdded(ch, bCtrlDown); }
    void OnSelectionChanged() override { m_Editor.OnSelectionChanged(); }
    void OnSettingsChanged() override { (void)SaveCodePreferences(); }
    bool OnControlKey(UINT nKey, BYTE nModifiers) override;
    bool OnRegisteredCommand(int nCommand) override;
    void OnListRequested() override { m_Editor.OnListRequested(); }
    void OnListItemChosen(const SCodeListItem& item) override { m_Editor.OnListItemChosen(item); }
    void OnListClosed() override { m_Editor.OnListClosed(); }
    CString GetListItemTip(const SCodeListItem& item) override { return m_Editor.GetListItemTip(item); }
    void OnTipRequested() override { m_Editor.OnTipRequested(); }
    void OnTipCaretMoved() override { m_Editor.OnTipCaretMoved(); }

private:
    // ICodeEditorHost, for the code editor
    void GetVariableNames(CStringList& names) override;
    bool ChooseVariable(const CStringList& names, CString& strName) override;
    bool ChooseFileReference(CString&) override { return false; }
    void DisplayHelpTopic(const CString& strTopicId) override;
    IActionDialogs* GetActionDialogs() override;

    ICodeEditorControl& m_Control;
    IScriptWindowHost& m_Host;
    CCodeEditor m_Editor;
    CStringList m_GlobalVariables;
    CString m_strPreferencesFile;
    std::vector<CCodeTemplate> m_Templates;
};
