#pragma once
// The "Resources" sheet: the project's dependency modules, primer files, global functions, global include
// script files and action plug-ins, one page each, in that order. The list pages change the project in
// place, so the six lists they may touch are kept in memory before the pages are made: Cancel puts them
// back, byte for byte. OK puts the global functions into their event and takes one undo checkpoint with
// the modified mark; when the plug-in list changed, the plug-ins' actions are read again.

#include "common/VLEvent.h"
#include "common/ui/VLResizePropSheet.h"
#include "scripting/ScriptChangeDetector.h"
#include "settings/ResourcesSheetBackup.h"

#include <memory>

class CDependencyModulesPropPage;
class CDesignDoc;
class CGlobalIncludesScriptFilesPage;
class CPluginsPage;
class CPrimerFilesPage;
class CScriptPage;
class IScriptEditorHost;

class CResourcesSheet : public CVLResizePropSheet {
public:
    static constexpr const char* kCaption = "Resources";
    static constexpr const char* kCopyFailed = "The resources could not be copied.";
    static constexpr const char* kRestoreFailed = "The resources could not be restored.";

    CResourcesSheet(wxWindow* pParent, CDesignDoc& doc, IScriptEditorHost& host);

    /// Shows the sheet; true when OK kept the changes.
    bool RunModal();
    /// What OK does once the pages let go.
    void CommitResources();
    /// What Cancel does: the kept lists back; false (said) when they did not read back whole.
    bool RestoreResources();

    CDependencyModulesPropPage* GetDependencyModulesPage() const { return m_pModules; }
    CPrimerFilesPage* GetPrimerFilesPage() const { return m_pPrimerFiles; }
    CScriptPage* GetGlobalFunctionsPage() const { return m_pGlobalFunctions; }
    CGlobalIncludesScriptFilesPage* GetIncludeScriptsPage() const { return m_pIncludes; }
    CPluginsPage* GetPluginsPage() const { return m_pPlugins; }

private:
    void CreatePages();

    CDesignDoc& m_Doc;
    IScriptEditorHost& m_Host;
    CResourcesSheetBackup m_Backup;
    bool m_bKept;  // the backup was taken before any page was made
    CScriptChangeDetector m_Detector;
    // The global functions are shown as an event named "Globals", whose editor offers no way to open the
    // global functions a second time over themselves.
    CVLEvent m_GlobalsEvent;
    CDependencyModulesPropPage* m_pModules = nullptr;
    CPrimerFilesPage* m_pPrimerFiles = nullptr;
    CScriptPage* m_pGlobalFunctions = nullptr;
    CGlobalIncludesScriptFilesPage* m_pIncludes = nullptr;
    CPluginsPage* m_pPlugins = nullptr;
};
