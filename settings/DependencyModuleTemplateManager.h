#pragma once
// The dependency-module templates of the program's dependencies folder: one module per XML file, root
// "DependencyTemplate" holding one "Dependency" element. The manager lists them, copies one into a project
// by name, and runs the two file commands of the dependency modules page: export of a project module as a
// template and import of a template file into the project.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CProjectData;
class CSetupDependency;

class CDependencyModuleTemplateManager {
public:
    static constexpr const char* kTopElement = "DependencyTemplate";

    CDependencyModuleTemplateManager() = default;
    CDependencyModuleTemplateManager(const CDependencyModuleTemplateManager&) = delete;
    CDependencyModuleTemplateManager& operator=(const CDependencyModuleTemplateManager&) = delete;
    virtual ~CDependencyModuleTemplateManager();

    /// Reloads the list from the program's dependencies folder.
    void LoadTemplates();
    /// Reloads the list from the "*.xml" files directly in the folder, in the order the folder lists them;
    /// files that cannot be used are left out without a message.
    void LoadTemplates(const CString& strFolder);
    /// Copies the first template of that name (without regard to case) to the end of the project's modules
    /// unless the project already holds one of that name. TRUE when the project holds the module afterwards;
    /// FALSE when no template has the name or its copy failed. No undo checkpoint, no view update.
    BOOL AddToProject(const CString& strName, CProjectData& project);

    /// A deep copy through the binary form (its own support files); null when the copy fails.
    static CSetupDependency* CopyModule(CSetupDependency& source);
    /// The module of a template file, or null when the file does not load, lacks the top element or holds
    /// no "Dependency".
    static CSetupDependency* ReadTemplateFile(const CString& strPath);
    /// Sets the module's revision date to today and writes it as a template file (through a temporary
    /// file renamed over the target; a read-only target is made writable first). False when not written.
    [[nodiscard]] static bool WriteTemplateFile(CSetupDependency& module, const CString& strPath);

    /// The page's export command for its one selected module: the save dialog, the file, the result box,
    /// and after a success the list reloaded from the dependencies folder. Null: nothing happens.
    void ExportModule(CSetupDependency* pModule);
    /// The page's import command: the open dialog, then the module appended to the project's modules and
    /// returned for the page's list; null (with the "Failed to open" box when a file was chosen) otherwise.
    /// The name is not checked and the list is not reloaded.
    static CSetupDependency* ImportModule(CProjectData& project);

    const CObList& GetTemplates() const { return m_Templates; }

private:
    void RemoveAll();

    CObList m_Templates;  // of CSetupDependency, owned, in folder order
    CString m_strFolder;  // where the templates were last loaded from
};
