#pragma once
// The embedded script editor of every script page: the Lua editor window, a line with the edited event's
// arguments (or a caption) above it, the quick-help line with the prototype of the action at the caret
// below it, and the buttons: action wizard, code templates, edit action, action help, bookmarks, macros
// and the advanced menu (open and save a .lua file, print, syntax check, the double-click option, editor
// settings, the global functions, and imports of registry values and of a .REG file). It has no OK or
// Cancel of its own: its host sets the script before Create and reads it back with GetScript.

#include "platform/mfc/String.h"
#include "scripting/ActionObject.h"
#include "scripting/CodeTemplateManager.h"

#include <wx/panel.h>

#include <memory>

class CVLCodeEditorWnd;
class CVLEvent;
class IScriptEditorHost;
class wxMenu;
class wxStaticText;
class wxTextCtrl;

class CScriptEditorEmbedded : public wxPanel {
public:
    /// The controls, by their numbers.
    enum EControl {
        ID_EDITOR = 1061,
        ID_BOOKMARKS = 1051,
        ID_MACROS = 1052,
        ID_EDIT_ACTION = 1315,
        ID_ADVANCED = 1338,
        ID_NEW_ACTION = 1349,
        ID_TEMPLATES = 1350,
        ID_ARGUMENTS_LABEL = 1393,
        ID_ARGUMENTS = 1394,
        ID_QUICK_HELP = 1480,
        ID_ACTION_HELP = 1482,
        ID_QUICK_HELP_LABEL = 1586,
    };
    /// The commands of the advanced menu (the bookmark and macro commands are the editor's).
    enum ECommand {
        ID_IMPORT_REGISTRY = 33080,
        ID_IMPORT_REG_FILE = 33089,
        ID_OPEN_LUA = 33193,
        ID_SAVE_LUA = 33194,
        ID_PRINT = 33195,
        ID_GLOBAL_FUNCTIONS = 33196,
        ID_EDITOR_SETTINGS = 33197,
        ID_DOUBLE_CLICK_EDITS = 33234,
    };
    /// The popup menus of the buttons.
    enum EMenu { MENU_BOOKMARKS, MENU_MACROS, MENU_ADVANCED };

    static constexpr const char* kArgumentsNone = "None";
    static constexpr int kCaptionWidening = 200;

    /// The host (not owned) outlives the editor.
    explicit CScriptEditorEmbedded(IScriptEditorHost& host);

    // Before Create.
    void SetScript(const CString& strScript) { m_strScript = strScript; }
    /// The event whose arguments, name and bookmarks the editor shows (not owned; may be null).
    void SetEditedEvent(CVLEvent* pEvent) { m_pEvent = pEvent; }
    /// Off: the top line shows the caption instead of the event's arguments.
    void SetShowArguments(bool bShow, const CString& strCaption = CString());
    /// The screen's controls that the action dialogs offer (not owned; may be null).
    void SetObjectList(const CActionObjectList* pObjects) { m_pObjects = pObjects; }

    /// Creates the controls as a child of the page and sets the editor up with the script.
    bool Create(wxWindow* pParent);
    /// The editor's text once it exists, else "" (the script then becomes empty too).
    CString GetScript();

    CVLCodeEditorWnd* GetEditorWindow() const { return m_pEditor; }
    CVLEvent* GetEditedEvent() const { return m_pEvent; }
    wxStaticText* GetArgumentsLabel() const { return m_pArgumentsLabel; }
    wxTextCtrl* GetArgumentsEdit() const { return m_pArguments; }
    wxTextCtrl* GetQuickHelp() const { return m_pQuickHelp; }
    const CCodeTemplateManager& GetCodeTemplates() const { return m_Templates; }

    /// A button's or a menu's command; false for a number that is none of them.
    bool RunCommand(int nId);
    /// A button's popup menu as it opens now.
    std::unique_ptr<wxMenu> BuildMenu(EMenu nMenu);
    /// The templates menu: one item per template, numbered from 666 each time.
    std::unique_ptr<wxMenu> BuildTemplatesMenu();
    /// Inserts the template of the templates menu's item; false for an item that is none.
    bool InsertTemplate(int nMenuItemId);
    /// Imports the key's values (or keys, or both) as Lua lines at the caret, under the busy window.
    void ImportRegistryValues(int nRoot, const CString& strKey, int nMode, bool bSubkeys);
    /// Imports a registry file as Lua lines at the caret, under the busy window; a failure is said.
    void ImportRegFile(const CString& strPath);

private:
    void CreateControls();
    void InitializeEditor();
    void LoadCompletionFiles();
    void ShowTopLine();
    void ShowButtonMenu(EMenu nMenu, wxWindow* pButton);
    void ShowTemplatesMenu(wxWindow* pButton);
    void ShowActionHelp();
    void ChooseRegistryKey();
    void ChooseRegFile();
    void OnButton(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    IScriptEditorHost& m_Host;
    CString m_strScript;
    CVLEvent* m_pEvent = nullptr;
    bool m_bShowArguments = true;
    CString m_strCaption;
    const CActionObjectList* m_pObjects = nullptr;
    CCodeTemplateManager m_Templates;
    CVLCodeEditorWnd* m_pEditor = nullptr;
    wxStaticText* m_pArgumentsLabel = nullptr;
    wxTextCtrl* m_pArguments = nullptr;
    wxTextCtrl* m_pQuickHelp = nullptr;
};
