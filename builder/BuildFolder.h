#pragma once
// The temporary folder of one build: made new for every build, private to its user, locked while its build
// runs, and removed with everything in it when the build ends. The lock is what tells a folder of a
// running build from one that a killed build left behind.

#include "platform/mfc/String.h"

/// The system's temporary folder (TMPDIR, else /tmp), ending with a separator.
CString GetSystemTempFolder();

/// Creates every missing folder of the base, then a new folder "<base>/<prefix>_<n>" (mode 0700) for the
/// first n from 0 whose name is free. The creation itself is the test: a name that exists in any form, a
/// link included, is never reused or followed. Empty when no folder could be made.
CString MakeUniqueBuildFolder(const CString& strBase, const CString& strPrefix);

/// Removes the folder and everything in it; links inside are removed, never followed. True when nothing
/// is left (also when there was nothing).
bool RemoveBuildFolder(const CString& strFolder);

/// Removes every "<base>/<prefix>_<n>" folder that holds a build lock no one holds: the folders of builds
/// that were killed. Folders without the lock, and links, are not a build's and stay.
void RemoveStaleBuildFolders(const CString& strBase, const CString& strPrefix);

class CBuildFolder {
public:
    CBuildFolder() = default;
    CBuildFolder(const CBuildFolder&) = delete;
    CBuildFolder& operator=(const CBuildFolder&) = delete;
    /// Removes the folder.
    ~CBuildFolder();

    /// Removes the stale folders of the base, then makes a new folder and locks it for the life of this
    /// object; false when none could be made.
    [[nodiscard]] bool Create(const CString& strBase, const CString& strPrefix);
    /// The folder; empty before Create and after Remove.
    const CString& GetPath() const { return m_strPath; }
    /// Removes the folder with everything in it and releases its lock.
    void Remove();

    /// The name of the lock file inside a build folder.
    static constexpr const char* kLockName = ".build.lock";

private:
    CString m_strPath;
    int m_fdLock = -1;
};
