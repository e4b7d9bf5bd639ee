#pragma once
// Copies or moves one file, or every file matching a wildcard name in a folder (optionally with its
// subfolders), to a destination folder or file, logging every step through Log. A copy is written to a
// temporary file beside its target and renamed into place only when complete, so an existing target is never
// lost: a failed write or a cancel leaves the old target (or none), never a partial one.
// Paths are native: rooted at "/" (see PathHelpers.h).

#include "platform/mfc/String.h"
#include "platform/win32/FileInfoArray.h"

class IProgressBar;
class ITextLabel;

enum ECopyFilesResult : int {
    COPY_FILES_OK = 0,
    COPY_FILES_INVALID_SOURCE = 1,
    COPY_FILES_INVALID_DESTINATION = 2,
    COPY_FILES_NO_SOURCE_FILES = 3,
    COPY_FILES_NO_DESTINATION_FOLDER = 4,
    COPY_FILES_FAILED = 5,
};

class CVLCopyFiles {
public:
    CVLCopyFiles() = default;
    virtual ~CVLCopyFiles() = default;

    /// Validates both paths, finds the files and copies them; an ECopyFilesResult. A cancelled run gives
    /// COPY_FILES_FAILED; the files copied before stay.
    [[nodiscard]] int Run();
    /// Receives every log line; does nothing here.
    virtual void Log(CString strText);

    BOOL ValidateSource();
    /// TRUE when the destination (a folder ending in a separator, an existing path, or a new name in an
    /// existing folder) can be written to; says whether it names a file.
    BOOL CheckDestination(BOOL& bDestinationIsFile) const;
    BOOL ValidateDestination(BOOL bDestinationIsFile);
    void BuildFileList();
    int CountFiles() const;
    BOOL CopyAllFiles();
    /// TRUE for a copied file and for a skipped one (hidden while those are left out, an existing target
    /// without overwrite, a file copied onto itself).
    BOOL CopyOneFile(const CString& strSource, const CString& strTarget);
    BOOL CopyFileData(const CString& strSource, const CString& strTarget);
    BOOL CreateParentFolder(const CString& strPath);
    static ULONGLONG GetFileSize64(const CString& strPath);
    /// At the last separator; both empty when there is none.
    static void SplitPath(const CString& strPath, CString& strFolder, CString& strName);
    /// The path without the base folder and the separators after it when it begins with the base (without
    /// regard to case); otherwise the path.
    static CString GetRelativePath(const CString& strPath, const CString& strBase);
    void RemoveEmptySourceFolder(const CString& strPath);
    BOOL IsCancelled() const { return m_pnCancel && *m_pnCancel != 0; }

    // Settings, set by the caller before Run.
    CString m_strSource;
    CString m_strDestination;
    BOOL m_bRecurseSubfolders = FALSE;
    BOOL m_bOverwrite = FALSE;
    BOOL m_bMove = FALSE;
    BOOL m_bContinueOnError = FALSE;
    BOOL m_bIncludeHiddenSystem = TRUE;
    IProgressBar* m_pProgressBar = nullptr;
    ITextLabel* m_pSourceLabel = nullptr;
    int* m_pnCancel = nullptr;
    ITextLabel* m_pDestinationLabel = nullptr;
    int m_nLabelPathLength = 50;
    BOOL m_bStampCurrentTime = FALSE;

    // Results of a run.
    CString m_strFailedPaths;  // separated by commas
    CFileInfoArray m_FileList;
    BOOL m_bDestinationIsFile = FALSE;
    ULONGLONG m_nTotalBytes = 0;
    ULONGLONG m_nBytesDone = 0;
    FILETIME m_ftStart{};

private:
    enum class EStep { Copy, Skip, Fail };
    EStep ChooseStep(DWORD dwSourceAttributes, const CString& strSource, const CString& strTarget);
    int CheckAndCopy();
    int Refuse(int nResult, const CString& strFailedPath);
    BOOL CopyToFile();
    BOOL CopyToFolder();
    void AddFailedPath(const CString& strPath);
    void ShowPaths(const CString& strSource, const CString& strTarget);
    void ShowProgress(int nPercent);
    void TakeOffTotal(ULONGLONG nBytes);
    BOOL RemoveMovedSource(const CString& strSource);
};

/// Creates every missing folder of an absolute native path (blanks around it and separators at its end
/// ignored); TRUE when the whole path exists as a folder afterwards. Relative paths, drive letters and UNC
/// names give FALSE and create nothing. The current folder is never changed.
BOOL CreateDirectoryTree(const CString& strPath);
