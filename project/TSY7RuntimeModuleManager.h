#pragma once
// The runtime module descriptions found in the runtime-modules folder.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CTSY7RTMData;

class CTSY7RuntimeModuleManager {
public:
    CTSY7RuntimeModuleManager() = default;
    CTSY7RuntimeModuleManager(const CTSY7RuntimeModuleManager&) = delete;
    CTSY7RuntimeModuleManager& operator=(const CTSY7RuntimeModuleManager&) = delete;
    virtual ~CTSY7RuntimeModuleManager();

    /// Replaces the descriptions by those of every "*.xml" directly in the folder that loads. A folder that
    /// does not exist shows "Invalid Runtime Modules folder: " and the folder, and gives FALSE.
    [[nodiscard]] BOOL LoadFolder(const CString& strFolder);
    /// The last description of that name (without regard to case), or null.
    CTSY7RTMData* FindModule(const CString& strName) const;
    void RemoveAll();

    const CObList& GetModules() const { return m_Modules; }

private:
    CObList m_Modules;  // of CTSY7RTMData, owned
};
