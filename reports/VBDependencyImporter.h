#pragma once
// Adds the files a Visual Basic 5 or 6 program needs at run time to the project's archive files. The
// ".vbp" file names type-library references and controls; each is looked up in the registry's type-library
// registration, and the dependency descriptions (a ".dep" file beside a component, then the designer's
// data file "vb5.ini" or "vb6.ini", both in profile-file syntax) give each component's destination and the
// files it uses. Every component is handled once per scan, so descriptions that use each other end.
// Files that are not on this computer are left out; references and controls whose type library is not
// registered are named in a closing box.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <deque>
#include <set>
#include <string>

class CDesignDoc;
class IProjectFileAdder;

class CVBDependencyImporter {
public:
    static constexpr const char* kRuntimeSection = "VB Runtime";

    /// FALSE when the data file is missing (said in a box) or the project file is empty or unreadable (also
    /// a folder, a FIFO, a device or a text file too large to read).
    [[nodiscard]] BOOL ScanProject();

    /// "<program folder>/Data/vbdata/vb5.ini" (version 0) or ".../vb6.ini".
    static CString GetDataFilePath(const CString& strProgramFolder, int nVersion);
    /// The name of the run-time dependency module the data file names ("NONE" when it names none).
    static CString GetRuntimeModuleName(const CString& strDataFile);

    int m_nVersion = 1;  // 0 Visual Basic 5, 1 Visual Basic 6
    CString m_strProjectFile;
    CString m_strDataFile;
    CDesignDoc* m_pDoc = nullptr;  // for the scan command (VBProjectScan.h)
    IProjectFileAdder* m_pView = nullptr;
    CString m_strSystemFolder;  // native, no trailing separator
    CString m_strWindowsFolder;  // native, no trailing separator
    CStringList m_DoNotRedistribute;
    CString m_strNotLocated;  // one line (CR LF) per reference or control whose type library is not registered

private:
    struct SFolders {
        CString strReal;  // where the file is on this computer
        CString strDest;  // the destination of the file entry
    };

    void ReadDoNotRedistribute();
    static CString ReadProjectText(const CString& strPath);
    void ParseReferences(const CString& strText);
    void ParseControls(const CString& strText);
    void AddTypeLibrary(const CString& strGuid, const CString& strVersion, const CString& strLocale,
                        const CString& strMissingName);
    void HandleComponent(const CString& strItem);
    bool FindSection(const CString& strName, CString& strDepFile) const;
    void WalkUses(const CString& strDepFile, const CString& strSection);
    SFolders FoldersOf(const CString& strDest) const;
    CString GetCommonFilesFolder() const;
    CString GetDaoFolder() const;
    void AddProjectFile(const CString& strDest, const CString& strPath);
    bool IsNotRedistributed(const CString& strName) const;

    std::deque<CString> m_WorkList;
    std::set<std::string> m_Handled;  // upper-cased items already handled in this scan
    std::deque<CString> m_DepFiles;
};
