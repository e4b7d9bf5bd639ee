#pragma once
// The runtime modules page's own list: copies of the installed module descriptions that the project's
// runtime-module names stand for, in the project's order. The project keeps only the names; the page
// turns them into copies when it opens and writes the names back when it is left.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CStringList;
class CTSY7RTMData;
class CTSY7RuntimeModuleManager;

class CRuntimeModuleList {
public:
    CRuntimeModuleList() = default;
    CRuntimeModuleList(const CRuntimeModuleList&) = delete;
    CRuntimeModuleList& operator=(const CRuntimeModuleList&) = delete;
    ~CRuntimeModuleList();

    /// Replaces the copies by one per name whose module is installed (matched without regard to case, the
    /// last of several); each name without one is said ("Could not locate runtime module ...") and left out.
    void Load(const CStringList& names, const CTSY7RuntimeModuleManager& modules);
    /// The names become those of the copies, in order.
    void Store(CStringList& names) const;
    /// Appends a copy of the installed module of that name; null when there is none.
    CTSY7RTMData* Add(const CString& strName, const CTSY7RuntimeModuleManager& modules);
    CObList& GetModules() { return m_Modules; }

    /// What the add dialog's Details opens for a module: its information file inside the runtimes folder
    /// when that file is there; else its information text when that is a web address; else nothing ("").
    static CString GetDetailsTarget(const CString& strRuntimesFolder, const CTSY7RTMData& module);

private:
    CObList m_Modules;  // of CTSY7RTMData, owned
};
