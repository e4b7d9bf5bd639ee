#pragma once
// What the script editors of the design environment ask of it, answered over the open project: its
// variable names and action templates, the project-file picker, the help, the preferences, the global
// functions sheet of the main window and the registry-file importer of the reports.

#include "scripting/ScriptEditorHost.h"

#include <functional>

class CDesignDoc;
class wxWindow;

class CDesignScriptHost : public IScriptEditorHost {
public:
    using CGlobalFunctions = std::function<void(wxWindow* pParent)>;

    /// globalFunctions opens the global functions sheet over a window.
    CDesignScriptHost(CDesignDoc& doc, CGlobalFunctions globalFunctions);

    void GetVariableNames(CStringList& names) override;
    bool ChooseVariable(const CStringList& names, CString& strName) override;
    bool ChooseFileReference(CString& strReference) override;
    void DisplayHelpTopic(const CString& strTopicId) override;
    IActionDialogs* GetActionDialogs() override { return nullptr; }
    const CObList* GetActionTemplates() override;
    CPreferences& GetPreferences() override;
    const CDirectoryManager& GetDirectories() override;
    void ShowActionHelp(const CString& strAction) override;
    void ShowGlobalFunctions(void* pParentWindow) override;
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override;

private:
    CDesignDoc& m_Doc;
    CGlobalFunctions m_GlobalFunctions;
};
