#pragma once
// Deletes one file, or every file matching a wildcard name in a folder (optionally with its subfolders and
// then the subfolders emptied by it), directly or into the desktop's trash, logging every step through Log.
// Paths are native: rooted at "/" (see PathHelpers.h).

#include "platform/mfc/String.h"
#include "platform/win32/FileInfoArray.h"

class IProgressBar;
class ITextLabel;

enum EDeleteFilesResult : int {
    DELETE_FILES_OK = 0,
    DELETE_FILES_INVALID_SOURCE = 1,
    DELETE_FILES_FAILED = 2,  // one or more files, or cancelled; the files deleted before stay deleted
};

class CVLDeleteFiles {
public:
    CVLDeleteFiles() = default;
    virtual ~CVLDeleteFiles() = default;

    /// Validates, lists and deletes; an EDeleteFilesResult. bProcessMessages lets waiting user-interface
    /// events through during the run (the search included).
    [[nodiscard]] int Run(BOOL bProcessMessages);
    /// Receives every log line; does nothing here.
    virtual void Log(CString strText);

    BOOL ValidateSource();
    void BuildFileList();
    /// The listed files, then (unless stopped) the listed folders that are empty by then.
    BOOL DeleteAllFiles();
    /// Removes the folder of a deleted file when it is empty and is not the source folder.
    void RemoveEmptyFolder(const CString& strPath);
    /// Removes the folder, then each parent below the source folder, each only when empty.
    void RemoveFolderChain(const CString& strFolder);
    int CountFiles() const;
    /// At the last separator; both empty when there is none.
    static void SplitPath(const CString& strPath, CString& strFolder, CString& strName);
    BOOL IsCancelled() const { return m_pnCancel && *m_pnCancel != 0; }

    // Settings, set by the caller before Run.
    CString m_strSource;
    BOOL m_bRecurseSubfolders = FALSE;
    BOOL m_bContinueOnError = FALSE;
    BOOL m_bIncludeHiddenSystem = TRUE;
    BOOL m_bRemoveEmptiedFolders = TRUE;
    IProgressBar* m_pProgressBar = nullptr;
    ITextLabel* m_pLabel = nullptr;
    int* m_pnCancel = nullptr;
    int m_nLabelPathLength = 50;
    BOOL m_bToRecycleBin = FALSE;

    // Results of a run.
    CString m_strFailedPaths;  // separated by commas
    CFileInfoArray m_FileList;
    int m_nTotal = 0;
    int m_nDone = 0;
    BOOL m_bProcessMessages = TRUE;

private:
    int CheckAndDelete();
    /// True when the run stops here.
    bool DeleteEntry(const CString& strPath, BOOL& bResult);
    BOOL DeleteOne(const CString& strPath);
    void AddFailedPath(const CString& strPath);
    void ProcessMessages() const;
    CString GetSourceFolder() const;
};
