/*
 * Walks the dependencies of a Visual Basic project and adds the files it finds. ScanProject turns
 * the references and controls of the project text into paths on m_WorkList, then takes items from
 * the front until none is left. HandleComponent looks each one up in m_DepFiles, adds its file and
 * appends the files it uses, so the list grows while it is being emptied; m_Handled makes that
 * end. The caller sets the version, both paths and m_pView before the scan.
 */
#include "reports/VBDependencyImporter.h"

#include "common/PathFunctions.h"
#include "common/PathHelpers.h"
#include "common/RegistryFunctions.h"
#include "common/ShellFunctions.h"
#include "common/VLTextFile.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/Profile.h"
#include "platform/win32/WindowsFolders.h"
#include "project/SetupFileData.h"
#include "reports/ProjectFileAdder.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr DWORD kProfileValueSize = 101;  // values of up to 100 characters
constexpr DWORD kDoNotRedistributeSize = 1000;
constexpr DWORD kRuntimeNameSize = 1024;
constexpr DWORD kRegistryPathSize = 260;
// Passed as the default for a missing key, so callers compare with it to learn that a key is
// absent. An entry whose value is "None" reads the same way.
constexpr const char* kNone = "None";

bool FileExists(const CString& strPath)
{
    // With the error code a failing query returns false instead of throwing.
    std::error_code ec;
    return !strPath.IsEmpty() && std::filesystem::is_regular_file(ToNativePath(strPath.Str()), ec);
}

CString ProfileString(const CString& strFile, const CString& strSection, const CString& strKey)
{
    std::array<char, kProfileValueSize> buffer{};
    GetPrivateProfileStringA(strSection, strKey, kNone, buffer.data(), kProfileValueSize, strFile);
    return buffer.data();
}

// A path read from the registry ("C:\Program Files\...") as this computer's path into the Windows drive.
CString NativeFromRegistry(const CString& strPath)
{
    // A bare name such as "stdole2.tlb" passes through unchanged, which the comparison in
    // AddTypeLibrary relies on.
    if (!HasDriveLetter(strPath))
        return strPath;
    const CString strMapped = MapWindowsDrivePath(strPath);
    return strMapped.IsEmpty() ? strPath : strMapped;
}

CString RegistryText(HKEY hRoot, const CString& strKey, const char* pszValue)
{
    std::array<char, kRegistryPathSize> buffer{};
    // The size passed is one less than the zeroed buffer, so the last byte stays zero and ends the
    // text.
    if (!GetRegistryValue(hRoot, strKey, pszValue, buffer.data(), kRegistryPathSize - 1))
        return CString();
    return buffer.data();
}

// The text between the start and the end marker: from nFrom, up to the next occurrence of pszEnd.
CString Between(const CString& strLine, int nFrom, const char* pszEnd, int& nEnd)
{
    // A negative start means an earlier marker was missing. It yields an empty text and nEnd -1,
    // so chained calls all come out empty. When only the end marker is missing, the rest of the
    // line is returned, again with nEnd -1.
    nEnd = nFrom < 0 ? -1 : strLine.Find(pszEnd, nFrom);
    if (nFrom < 0)
        return CString();
    return nEnd < 0 ? strLine.Mid(nFrom) : strLine.Mid(nFrom, nEnd - nFrom);
}

// Each line that begins at an occurrence of the key, up to the next CR or LF.
std::vector<CString> KeyLines(const CString& strText, const char* pszKey)
{
    std::vector<CString> lines;
    // The search resumes at the end of the line just taken, so a second occurrence of the key on
    // that line gives no entry of its own.
    for (int nStart = strText.Find(pszKey); nStart >= 0; nStart = strText.Find(pszKey, nStart)) {
        int nEnd = nStart;
        while (nEnd < strText.GetLength() && strText[nEnd] != '\r' && strText[nEnd] != '\n')
            ++nEnd;
        lines.push_back(strText.Mid(nStart, nEnd - nStart));
        nStart = nEnd;
    }
    return lines;
}

// The file as it is spelled on the disk: the descriptions and the registry name files in any letter case,
// as Windows finds them.
CString ResolveNoCase(const CString& strPath)
{
    const CString strFolder = GetFolderPart(strPath);
    return strFolder.IsEmpty() ? strPath : FindPathNoCase(strFolder, GetNamePart(strPath));
}

CString Upper(const CString& strText)
{
    CString strUpper = strText;
    strUpper.MakeUpper();
    return strUpper;
}

}  // namespace

CString CVBDependencyImporter::GetDataFilePath(const CString& strProgramFolder, int nVersion)
{
    // Every version other than 0 takes the "vb6.ini" file.
    return FindPathNoCase(TrimTrailingSeparators(strProgramFolder),
                          nVersion == 0 ? "Data/vbdata/vb5.ini" : "Data/vbdata/vb6.ini");
}

CString CVBDependencyImporter::GetRuntimeModuleName(const CString& strDataFile)
{
    std::array<char, kRuntimeNameSize> buffer{};
    GetPrivateProfileStringA("TSYDATA", "RuntimeName", "NONE", buffer.data(), kRuntimeNameSize, strDataFile);
    return buffer.data();
}

BOOL CVBDependencyImporter::ScanProject()
{
    if (!FileExists(m_strDataFile)) {
        GetUserInterface().MessageBox("The VB dependency file does not exist!\n\n" + m_strDataFile, "Notice",
                                      MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    if (m_nVersion == 1)
        ReadDoNotRedistribute();
    m_pView->IndexProjectFiles();
    const CString strText = ReadProjectText(m_strProjectFile);
    if (strText.IsEmpty())
        return FALSE;
    // FoldersOf and GetCommonFilesFolder fall back on these folders, so both are set before the
    // first component is handled.
    m_strSystemFolder = TrimTrailingSeparators(GetSystemFolderPath());
    m_strWindowsFolder = TrimTrailingSeparators(GetWindowsFolderPath());
    m_WorkList.clear();
    m_Handled.clear();
    ParseReferences(strText);
    ParseControls(strText);
    // The data file starts as the sole description. HandleComponent puts ".dep" files in front of
    // it, so it stays the last one searched.
    m_DepFiles = {m_strDataFile};
    // At the front, the run-time section is handled before any ".dep" file has joined m_DepFiles,
    // so it is looked up in the data file alone.
    m_WorkList.push_front(kRuntimeSection);
    while (!m_WorkList.empty()) {
        // Copied, not referenced: the element is gone after pop_front, and handling the item may
        // append to the list.
        const CString strItem = m_WorkList.front();
        m_WorkList.pop_front();
        // A component reached again (on another path, or through a cycle) is not walked again.
        if (m_Handled.insert(Upper(strItem).Str()).second)
            HandleComponent(strItem);
    }
    if (!m_strNotLocated.IsEmpty())
        GetUserInterface().MessageBox("The Following controls could not be located.\nThey may not be registered "
                                      "properly.\n\n" +
                                          m_strNotLocated,
                                      "Notice", MB_OK | MB_ICONWARNING);
    return TRUE;
}

void CVBDependencyImporter::ReadDoNotRedistribute()
{
    m_DoNotRedistribute.RemoveAll();
    std::array<char, kDoNotRedistributeSize> buffer{};
    GetPrivateProfileSectionA("Do Not Redistribute", buffer.data(), kDoNotRedistributeSize, m_strDataFile);
    // The section arrives as zero-terminated entries with one more zero after the last. "A.DLL=",
    // "B.DLL=" gives A.DLL and B.DLL; a missing section leaves the first byte zero and the loop
    // does not run.
    for (const char* p = buffer.data(); *p; p += std::char_traits<char>::length(p) + 1) {
        CString strEntry = p;
        const int nEqual = strEntry.Find('=');
        m_DoNotRedistribute.AddTail(nEqual < 0 ? strEntry : strEntry.Left(nEqual));
    }
}

CString CVBDependencyImporter::ReadProjectText(const CString& strPath)
{
    CString strText;
    // A failed read and an empty file both give an empty text, and ScanProject ends the scan for
    // either.
    if (CVLTextFile::ReadTextFile(strPath, strText) != TEXT_FILE_OK)
        return CString();
    if (!strText.IsEmpty() && strText[strText.GetLength() - 1] != '\n')
        strText += "\r\n";
    return strText;
}

void CVBDependencyImporter::ParseReferences(const CString& strText)
{
    for (const CString& strLine : KeyLines(strText, "Reference=")) {
        const int nOpen = strLine.Find('{');
        const int nClose = strLine.ReverseFind('}');
        if (nOpen < 0 || nClose < nOpen)
            continue;
        const CString strGuid = strLine.Mid(nOpen, nClose - nOpen + 1);
        // Traced: "Reference=*\G{ID}#2.0#0#a.tlb#Text" gives the GUID "{ID}", version "2.0",
        // locale "0" and recorded name "a.tlb". Each Between call starts one past the "#" where
        // the one before stopped.
        const int nVersion = strLine.Find("}#");
        int nEnd = 0;
        const CString strVersion = Between(strLine, nVersion < 0 ? -1 : nVersion + 2, "#", nEnd);
        const CString strLocale = Between(strLine, nEnd < 0 ? -1 : nEnd + 1, "#", nEnd);
        const CString strRecorded = Between(strLine, nEnd < 0 ? -1 : nEnd + 1, "#", nEnd);
        AddTypeLibrary(strGuid, strVersion, strLocale, strRecorded);
    }
}

void CVBDependencyImporter::ParseControls(const CString& strText)
{
    for (const CString& strLine : KeyLines(strText, "Object={")) {
        const int nOpen = strLine.Find('{');
        const int nClose = strLine.ReverseFind('}');
        const int nVersion = strLine.Find("}#");
        const int nLastHash = strLine.ReverseFind('#');
        const int nSemicolon = strLine.Find(';');
        // These tests keep the Mid lengths below from going negative. A line without a semicolon,
        // with a "#" after it, or with no second "#" after the GUID is skipped and not reported.
        if (nClose < nOpen || nVersion < 0 || nLastHash < nVersion + 2 || nSemicolon < nLastHash)
            continue;
        const CString strGuid = strLine.Mid(nOpen, nClose - nOpen + 1);
        // Traced: in "Object={ID}#2.0#0; b.ocx" the "}#" is at 10, the last "#" at 15 and the
        // semicolon at 17. The version is the 3 characters from 12, "2.0", the locale the one at
        // 16, and the name starts at 19, past the semicolon and the space.
        const CString strVersionText = strLine.Mid(nVersion + 2, nLastHash - nVersion - 2);
        const CString strLocale = strLine.Mid(nLastHash + 1, nSemicolon - nLastHash - 1);
        AddTypeLibrary(strGuid, strVersionText, strLocale, strLine.Mid(nSemicolon + 2));
    }
}

void CVBDependencyImporter::AddTypeLibrary(const CString& strGuid, const CString& strVersion, const CString& strLocale,
                                           const CString& strMissingName)
{
    const CString strKey = "TypeLib\\" + strGuid + "\\" + strVersion + "\\" + strLocale + "\\Win32";
    const CString strFile = NativeFromRegistry(RegistryText(HKEY_CLASSES_ROOT, strKey, ""));
    // Nothing registered under exactly this version and locale: the name recorded in the project
    // file is kept for the closing box.
    if (strFile.IsEmpty()) {
        m_strNotLocated += strMissingName + "\r\n";
        return;
    }
    if (strFile.CompareNoCase("stdole2.tlb") == 0)
        return;
    // This comparison minds letter case. The same path in another case is queued again, and the
    // upper-cased key in m_Handled stops it later.
    for (const CString& strListed : m_WorkList)
        if (strListed == strFile)
            return;
    m_WorkList.push_back(strFile);
}

void CVBDependencyImporter::HandleComponent(const CString& strItem)
{
    const bool bRuntime = strItem == kRuntimeSection;
    const CString strName = bRuntime ? strItem : GetNamePart(strItem);
    if (!bRuntime && strItem.GetLength() > 4) {
        // The last four characters are taken as the extension: "Foo.ocx" gives "Foo.dep". The
        // length test above makes sure that something remains in front of it.
        const CString strOwnDep = ResolveNoCase(strItem.Left(strItem.GetLength() - 4) + ".dep");
        bool bKnown = false;
        for (const CString& strDep : m_DepFiles)
            bKnown = bKnown || strDep.CompareNoCase(strOwnDep) == 0;
        // In front, a component's own description wins over those found earlier and over the data
        // file. It stays listed for the components handled after it.
        if (!bKnown && FileExists(strOwnDep))
            m_DepFiles.push_front(strOwnDep);
    }
    CString strDepFile;
    if (!FindSection(strName, strDepFile)) {
        if (bRuntime)
            return;  // no run-time files are described
        // A component that no description mentions is still added, with a destination derived from
        // the folder it was found in.
        AddProjectFile(ReplaceFolderConstants(GetFolderPart(strItem), "%SystemFolder%"), ResolveNoCase(strItem));
        return;
    }
    // A section with a "Replace" entry ends here: its file is not added and its "Uses" entries are
    // not followed.
    if (ProfileString(strDepFile, strName, "Replace") != kNone)
        return;
    // This comes before the run-time check because that section stands for no file of its own; it
    // serves only for the files it uses.
    WalkUses(strDepFile, strName);
    if (bRuntime)
        return;
    const SFolders folders = FoldersOf(ProfileString(strDepFile, strName, "Dest"));
    // The file is taken from the folder that "Dest" names, not from the path under which the
    // component was reached.
    AddProjectFile(folders.strDest, ResolveNoCase(JoinPath(folders.strReal, strName)));
}

bool CVBDependencyImporter::FindSection(const CString& strName, CString& strDepFile) const
{
    for (const CString& strDep : m_DepFiles) {
        std::array<char, 4> buffer{};  // only whether the section holds an entry
        // For a section longer than the buffer the call returns the buffer size less two, here 2,
        // so the test above zero still holds.
        if (GetPrivateProfileSectionA(strName, buffer.data(), static_cast<DWORD>(buffer.size()), strDep) > 0) {
            strDepFile = strDep;
            return true;
        }
    }
    return false;
}

void CVBDependencyImporter::WalkUses(const CString& strDepFile, const CString& strSection)
{
    // Keys are read from "Uses1" upwards until one is missing, so after a gap at "Uses3" a "Uses4"
    // is not seen. A key that is present but empty is passed over without ending the walk.
    for (int n = 1;; ++n) {
        CString strKey;
        strKey.Format("Uses%d", n);
        CString strValue = ProfileString(strDepFile, strSection, strKey);
        if (strValue == kNone)
            return;
        if (strValue.IsEmpty())
            continue;
        // The replaced name serves both the "Dest" lookup below and the section search when the
        // item is handled.
        if (m_nVersion == 0 && strValue.CompareNoCase("MSJInt35.dll") == 0)
            strValue = "MSJInt35.dll <0009>";
        // "Dest" is read from the description that holds the "Uses" entry; when the item is
        // handled, its section is searched for in all of m_DepFiles.
        const SFolders folders = FoldersOf(ProfileString(strDepFile, strValue, "Dest"));
        m_WorkList.push_back(JoinPath(folders.strReal, strValue));
    }
}

CVBDependencyImporter::SFolders CVBDependencyImporter::FoldersOf(const CString& strDest) const
{
    if (strDest == kNone || strDest.Left(2) != "$(")
        return {m_strSystemFolder, "%SystemFolder%"};
    // Traced: "$(CommonFiles)\Sub" has its bracket at 13, so the macro is the first 14 characters
    // and the rest is "\Sub". The destination becomes "%CommonFilesFolder%\Sub". A macro that
    // matches no branch leaves both folders empty, and just the rest remains.
    const int nClose = strDest.Find(')');
    const CString strMacro = nClose < 0 ? strDest : strDest.Left(nClose + 1);
    const CString strRest = nClose < 0 ? CString() : strDest.Mid(nClose + 1);
    SFolders folders;
    if (strMacro == "$(WinSysPath)" || strMacro == "$(WinSysPathSysFile)")
        folders = {m_strSystemFolder, "%SystemFolder%"};
    else if (strMacro == "$(WinPath)")
        folders = {m_strWindowsFolder, "%WindowsFolder%"};
    else if (strMacro.CompareNoCase("$(CommonFilesSys)") == 0)
        folders = {GetCommonFilesFolder() + "/System", "%CommonFilesFolder%\\System"};
    else if (strMacro.CompareNoCase("$(CommonFiles)") == 0)
        folders = {GetCommonFilesFolder(), "%CommonFilesFolder%"};
    else if (strMacro.CompareNoCase("$(MSDAOPath)") == 0)
        folders = {GetDaoFolder(), "%DAOPath%"};
    folders.strReal += ToNativeSeparators(strRest);
    folders.strDest += strRest;
    return folders;
}

CString CVBDependencyImporter::GetCommonFilesFolder() const
{
    const CString strFolder =
        RegistryText(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir");
    return strFolder.IsEmpty() ? m_strSystemFolder : TrimTrailingSeparators(NativeFromRegistry(strFolder));
}

CString CVBDependencyImporter::GetDaoFolder() const
{
    for (const char* pszKey :
         {"Software\\Microsoft\\Shared Tools\\DAO360.dll", "Software\\Microsoft\\Shared Tools\\DAO350.dll",
          "Software\\Microsoft\\Shared Tools\\DAO350", "Software\\Microsoft\\Shared Tools\\DAO"}) {
        const CString strPath = NativeFromRegistry(RegistryText(HKEY_LOCAL_MACHINE, pszKey, "Path"));
        if (strPath.IsEmpty())
            continue;
        std::error_code ec;
        // The first key with a path decides. If that path does not exist, the later keys are not
        // tried and the default folder below is used.
        if (std::filesystem::exists(ToNativePath(strPath.Str()), ec))
            return GetFolderPart(strPath);
        break;
    }
    return GetCommonFilesFolder() + "/Microsoft Shared/DAO";
}

bool CVBDependencyImporter::IsNotRedistributed(const CString& strName) const
{
    // GetNext returns the current entry and moves pos on; an empty list has a null head position,
    // so nothing matches.
    for (POSITION pos = m_DoNotRedistribute.GetHeadPosition(); pos;)
        if (m_DoNotRedistribute.GetNext(pos).CompareNoCase(strName) == 0)
            return true;
    return false;
}

void CVBDependencyImporter::AddProjectFile(const CString& strDest, const CString& strPath)
{
    if (IsNotRedistributed(GetNamePart(strPath)))
        return;
    CSetupFileData* pEntry = m_pView->AddFile(strPath);
    if (!pEntry)
        return;  // already in the project, or not on this computer
    // Only a newly added entry gets these settings; one the project already had keeps its own.
    pEntry->m_Dest = strDest;
    pEntry->m_RegOCX = IsSelfRegisteringDll(strPath, nullptr) ? 1 : 0;
    pEntry->m_Shared = 1;
    pEntry->m_SupInUse = 1;
    pEntry->m_Protect = 1;
    pEntry->m_NoRemove = 1;
}
