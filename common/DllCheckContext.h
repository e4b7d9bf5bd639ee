#pragma once
// What the check for self-registering libraries needs from the open project and the preferences. The
// designer installs its implementation; without one, paths are taken as they are and nothing is ignored.

#include "platform/mfc/String.h"

#include <vector>

class IDllCheckContext {
public:
    virtual ~IDllCheckContext() = default;
    /// The path with the project's build-time constants refreshed and expanded.
    virtual CString ExpandBuildConstants(const CString& strPath) = 0;
    /// The file names the preferences say never to treat as self-registering.
    virtual std::vector<CString> GetIgnoredDlls() = 0;
};

/// The installed context, or null.
IDllCheckContext* GetDllCheckContext();
/// Installs a context (null removes it); the caller keeps ownership.
void SetDllCheckContext(IDllCheckContext* pContext);
