#pragma once
// The "Dependency Module Properties" sheet over one module of the project: its information, the detection
// script with the detection function's name, the installation script and the support files with the run
// time's temporary folder. One change detector watches both scripts. The pages edit copies, but the Files
// page edits the module's own support files: they are kept before the sheet runs, and Cancel puts them back.
// OK copies the pages' values into the module; the revision date is neither shown nor changed.

#include "common/ui/VLResizePropSheet.h"
#include "platform/mfc/MemFile.h"
#include "scripting/ScriptChangeDetector.h"

class CDependencyPropsDetectionScript;
class CDependencyPropsFiles;
class CDependencyPropsInfo;
class CScriptPage;
class CSetupDependency;
class IScriptEditorHost;

class CDependencyModulePropsSheet : public CVLResizePropSheet {
public:
    static constexpr const char* kCaption = "Dependency Module Properties";
    static constexpr const char* kInstallationHelpTopic = "DEPENDENCY_INSTALLATION";
    static constexpr const char* kInstallationCaption = "Dependency installation script:";

    CDependencyModulePropsSheet(wxWindow* pParent, CSetupDependency& module, IScriptEditorHost& host);

    /// Shows the sheet; true when OK put the values into the module. Cancel restores the support files.
    bool RunModal();
    /// What OK does once the pages let go.
    void CommitValues();
    /// What Cancel does: the support files as they were kept; false when they did not read back whole.
    [[nodiscard]] bool RestoreSupportFiles();

    CDependencyPropsInfo* GetInfoPage() const { return m_pInfo; }
    CDependencyPropsDetectionScript* GetDetectionPage() const { return m_pDetection; }
    CScriptPage* GetInstallationPage() const { return m_pInstallation; }
    CDependencyPropsFiles* GetFilesPage() const { return m_pFiles; }

private:
    void CreatePages();
    [[nodiscard]] bool KeepSupportFiles();

    CSetupDependency& m_Module;
    IScriptEditorHost& m_Host;
    CScriptChangeDetector m_Detector;
    CMemFile m_SupportFiles;
    CDependencyPropsInfo* m_pInfo = nullptr;
    CDependencyPropsDetectionScript* m_pDetection = nullptr;
    CScriptPage* m_pInstallation = nullptr;
    CDependencyPropsFiles* m_pFiles = nullptr;
};
