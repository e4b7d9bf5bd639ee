#pragma once
// Extracts members of a zip archive into a destination folder, with progress, status text and a cancel
// flag. A member whose name would leave the destination is refused, and a failing member ends the run
// unless SetOptionBit was called.
// What happens to a file that exists already depends on the mode:
//   0: the member is written beside it under the first free name "title_1.ext", "title_2.ext", ...
//      (a name on the keep list replaces the file instead);
//   1: the file is replaced only by a newer member (the default);
//   2: the file is always replaced.

#include "platform/mfc/StringList.h"

#include <atomic>
#include <vector>

class CZipArchive;
class IProgressBar;
class ITextLabel;
struct SZipMember;

class CVLUnzipFiles {
public:
    enum EMode : int { MODE_RENAME = 0, MODE_NEWER = 1, MODE_ALWAYS = 2 };

    CVLUnzipFiles() = default;
    CVLUnzipFiles(const CVLUnzipFiles&) = delete;
    CVLUnzipFiles& operator=(const CVLUnzipFiles&) = delete;

    void SetZipFile(const char* pszPath) { m_strZipFile = pszPath ? pszPath : ""; }
    const CString& GetZipFile() const { return m_strZipFile; }
    /// Trailing separators are cut and exactly one "/" is added.
    void SetDestination(const char* pszFolder);
    const CString& GetDestination() const { return m_strDestination; }

    void AddFile(const char* pszName);
    /// Every non-empty token of the text split at the delimiter.
    void AddFiles(const char* pszText, const char* pszDelimiter);
    void AddFileList(const CStringList& names);
    void ClearFiles() { m_Files.RemoveAll(); }
    /// A member name that replaces an existing file in mode 0 instead of being renamed.
    void AddNameToKeep(const char* pszName) { m_NamesToKeep.AddTail(pszName ? pszName : ""); }

    void SetMode(int nMode) { m_nMode = nMode; }
    /// FALSE puts every member straight into the destination, without its folders.
    void SetFlag(BOOL bUseFolderNames) { m_bNoFolderNames = !bUseFolderNames; }
    /// Non-zero: a name without a folder also matches members inside folders.
    void SetOption(int nValue) { m_nOption = nValue; }
    /// A failing member no longer ends the run: the other members are still extracted, and the run's result
    /// is the first failure's code. A cancel still ends it.
    void SetOptionBit() { m_bGoOnAfterFailure = true; }
    void SetPassword(BOOL bUse, const char* pszPassword);
    /// Before each member its name goes to the status window, after it the percentage of members done to
    /// the progress bar; either may be null. Both are called on the running thread.
    void SetWindows(IProgressBar* pProgressBar, ITextLabel* pStatus);
    void SetCancelFlag(const std::atomic<bool>* pbCancel) { m_pbCancel = pbCancel; }
    /// Back to the state of a new object.
    void Reset();

    /// Extracts the named members (all with "*.*"); 0 or an EZipResult code.
    int Run();
    /// The names of the files the last run wrote.
    const CStringList& GetRecordedNames() const { return m_Recorded; }
    /// Tests every member of the archive; false when it does not exist. *pnCode gets the result.
    static bool RunAll(const char* pszArchive, int* pnCode);

    /// A destination that exists as a file becomes the first free "title_N.ext" beside it.
    static CString MakeFreeName(const CString& strDestination);

private:
    std::vector<const SZipMember*> ChooseMembers(const CZipArchive& archive) const;
    int ExtractMember(CZipArchive& archive, const SZipMember& member);
    bool IsNameToKeep(const CString& strName) const;
    bool IsCancelled() const { return m_pbCancel && m_pbCancel->load(); }
    void ShowStatus(const CString& strText);
    void ShowProgress(int nPercent);

    CString m_strZipFile;
    CString m_strDestination;
    CStringList m_Files;
    CStringList m_NamesToKeep;
    CStringList m_Recorded;
    CString m_strPassword;
    IProgressBar* m_pProgressBar = nullptr;
    ITextLabel* m_pStatus = nullptr;
    const std::atomic<bool>* m_pbCancel = nullptr;
    int m_nMode = MODE_NEWER;
    int m_nOption = 0;
    bool m_bNoFolderNames = false;
    bool m_bPassword = false;
    bool m_bGoOnAfterFailure = false;
};
