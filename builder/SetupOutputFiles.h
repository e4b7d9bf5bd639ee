#pragma once
// The setup file and its segment files of one build. Each is written under a hidden temporary name beside
// its final name and renamed into place only by Commit, after the whole build succeeded: a failed build
// leaves no part of a new setup behind and keeps the setup of an earlier build as it was.
//
// While its files are written and until they are committed or discarded, the build holds a lock on
// ".<setup file name>.lock" beside them (removed when it is released): a second build into the same setup
// waits, so the files of two builds never mix. The lock file lists each temporary file as it is made; a
// killed build leaves the list behind, and the next holder removes the files it names and nothing else, so
// a user's file that only looks like one (".setup.exe.backup") stays.
//
// File number 1 is the setup file; number n from 2 on is the segment "<stem>.<n>", the stem being the setup
// file name up to its last "." (the whole name when it has none): setup.exe, setup.2, setup.3, ...

#include "platform/mfc/String.h"

#include <memory>
#include <string>
#include <vector>

class CFile;
class ISetupBuildOutput;

class CSetupOutputFiles {
public:
    CSetupOutputFiles() = default;
    CSetupOutputFiles(const CSetupOutputFiles&) = delete;
    CSetupOutputFiles& operator=(const CSetupOutputFiles&) = delete;
    /// Removes the temporary files unless they were committed.
    ~CSetupOutputFiles();

    /// The output folder and the setup file name of the next files; discards files of an earlier target.
    void SetTarget(const CString& strFolder, const CString& strSetupName);

    /// The setup file name up to its last ".", or the whole name without a ".".
    static CString GetSegmentStem(const CString& strSetupName);
    /// Whether a name is "<stem>.<n>" for a whole number n of 2 or more, written without leading zeros, the
    /// stem in its own letter case: the segment files this system writes. Names that differ in case name
    /// other files here, so "Setup.2" is no segment of "setup.exe" but of "Setup.exe".
    static bool IsSegmentName(const CString& strStem, const CString& strName);

    /// The final name of file number n.
    CString GetFileName(int nNumber) const;
    CString GetFinalPath(int nNumber) const;
    /// The temporary path of file number n (1 to GetCount()).
    CString GetTempPath(int nNumber) const;
    int GetCount() const { return static_cast<int>(m_tempPaths.size()); }

    /// Creates the temporary file of the next number, empty, and opens it for writing; null with the
    /// system's reason in strError when it cannot be created. The first one waits for the output lock and
    /// then removes the temporary files that a killed build of this setup listed.
    [[nodiscard]] std::unique_ptr<CFile> CreateNext(CString& strError);

    /// Flushes every file to the disk and renames it over its final name, the segments first and the setup
    /// file last; then deletes every other segment file of the folder (those of earlier builds), logging
    /// "> Deleting existing archive segment: " and its path for each. False with the failing path and the
    /// system's reason when a file cannot be put in place.
    [[nodiscard]] bool Commit(ISetupBuildOutput& output, CString& strPath, CString& strError);
    /// Removes the temporary files that were not committed and releases the output lock.
    void Discard();

    /// The name of the lock file beside the setup file.
    CString GetLockName() const { return "." + m_strSetupName + ".lock"; }
    /// Whether a name is that of a temporary file of file number n of this setup: "." + its final name
    /// + "." + six letters or digits.
    bool IsTempName(const CString& strName) const;

private:
    void DeleteOtherSegments(ISetupBuildOutput& output, int nCount) const;
    [[nodiscard]] bool Lock(CString& strError);
    void DeleteStaleTempFiles() const;
    /// Adds the temporary file's name to the lock file's list.
    void ListTempFile(const std::string& strNativePath) const;
    void Unlock();

    CString m_strFolder;
    CString m_strSetupName;
    std::vector<CString> m_tempPaths;  // index n - 1 for file number n
    int m_fdLock = -1;
    std::string m_strLockPath;
};
