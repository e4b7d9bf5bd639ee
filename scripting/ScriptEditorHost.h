#pragma once
// What the embedded script editor and the script pages ask of the program beyond the code editor's needs:
// the action templates, the preferences, the program's folders, the action help, the global functions
// sheet and the import of registry files. The design environment answers over its document and its main
// window; Scribwell over its own configuration.

#include "scripting/CodeEditorHost.h"
#include "scripting/RegFileImporter.h"

#include <memory>

class CDirectoryManager;
class CObList;
class CPreferences;

class IScriptEditorHost : public ICodeEditorHost {
public:
    /// The action templates (CActionTemplate) the editors copy; null for none.
    virtual const CObList* GetActionTemplates() = 0;
    /// "DoubleClickEditsAction", "AutoSyntaxCheck" and "ConfirmScriptCancel" are read and written here.
    virtual CPreferences& GetPreferences() = 0;
    virtual const CDirectoryManager& GetDirectories() = 0;
    virtual void ShowActionHelp(const CString& strAction) = 0;
    /// Opens the project's global functions sheet over the parent window (a wxWindow).
    virtual void ShowGlobalFunctions(void* pParentWindow) = 0;
    /// A new importer of registry files; null when the program has none.
    virtual std::unique_ptr<IRegFileImporter> CreateRegFileImporter() = 0;
};
