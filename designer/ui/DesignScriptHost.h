#pragma once
// What the script editors of the design environment ask of it, answered over the open project: its
// variable names and action templates, the project-file picker, the help, the preferences, the global
// functions sheet of the main window, the registry-file importer of the reports, and the action wizard
// with the document's last category and the project's files.

#include "scripting/ActionWizardHost.h"
#include "scripting/ScriptEditorHost.h"
#include "scripting/ui/ActionDialogs.h"
#include "shell/ProgramPictures.h"

#include <functional>

class CDesignDoc;
class wxWindow;

class CDesignScriptHost : public IScriptEditorHost, public IActionWizardHost {
public:
    using CGlobalFunctions = std::function<void(wxWindow* pParent)>;

    /// globalFunctions opens the global functions sheet over a window.
    CDesignScriptHost(CDesignDoc& doc, CGlobalFunctions globalFunctions);

    void GetVariableNames(CStringList& names) override;
    bool ChooseVariable(const CStringList& names, CString& strName) override;
    bool ChooseFileReference(CString& strReference) override;
    void DisplayHelpTopic(const CString& strTopicId) override;
    IActionDialogs* GetActionDialogs() override { return &m_ActionDialogs; }
    const CObList* GetActionTemplates() override;
    CPreferences& GetPreferences() override;
    const CDirectoryManager& GetDirectories() override;
    void ShowActionHelp(const CString& strAction) override;
    void ShowGlobalFunctions(void* pParentWindow) override;
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override;

    CString GetLastActionCategory() override;
    void SetLastActionCategory(const CString& strCategory) override;
    bool HasProjectFiles() override { return true; }
    /// The design environment has no editor for a multi-line argument: its button does nothing.
    bool EditMultilineText(CString&) override { return false; }
    CPreferences* GetSpellingPreferences() override;

private:
    CDesignDoc& m_Doc;
    CGlobalFunctions m_GlobalFunctions;
    CActionDialogs m_ActionDialogs{*this, *this, {ICON_ACTION_PROPERTIES, 0}};
};
