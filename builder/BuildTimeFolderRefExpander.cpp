/*
 * Walks the list once and swaps every folder reference for entries built from the files its search
 * finds. FindFiles searches and filters, GetNewFileEntry fills an entry, and AddFoundFiles puts it
 * where the reference stood. m_ListedNames counts the full names in the list throughout, so that a
 * file already listed is skipped with a warning. A cancel ends the walk at once, whereas files
 * that cannot be carried are reported as they turn up and fail the expansion at the end.
 */
#include "builder/BuildTimeFolderRefExpander.h"

#include "platform/base/CodePage.h"

#include "builder/BuildDocument.h"
#include "builder/SetupBuilderBase.h"
#include "common/PathHelpers.h"
#include "common/ShellFunctions.h"
#include "common/TextFunctions.h"
#include "common/VLTTFManager.h"
#include "files/FileMask.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/Time.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileVersionInfo.h"
#include "project/SetupFileData.h"

#include <cstring>
#include <set>

namespace {

constexpr const char* kFontsFolder = "%FontsFolder%";

CString BareExtension(const CString& strExt)
{
    CString strBare = strExt;
    strBare.TrimLeft('.');
    return strBare;
}

// Destinations are paths of the installed system: a subfolder found here joins them with "\".
CString ToInstalledForm(CString strPath)
{
    strPath.Replace('/', '\\');
    return strPath;
}

// When the file's data cannot be read, the entry keeps the values it was constructed with. The
// version numbers are zeroed before the version block is looked for, so a file without one ends
// with m_UseTrueVer 0 and four zeros.
void ReadFileInfo(CSetupFileData& entry, const CString& strPath)
{
    CFileInfo info;
    if (!info.Create(strPath))
        return;
    entry.m_Size = info.GetLength();
    entry.m_Attrib = static_cast<BYTE>(info.GetAttributes());
    entry.m_TmCreate = CTime(info.GetCreationTime());
    entry.m_TmAccess = CTime(info.GetLastAccessTime());
    entry.m_TmModify = CTime(info.GetLastWriteTime());
    entry.m_UseTrueVer = 0;
    entry.m_ProdVerMS = entry.m_ProdVerLS = entry.m_FileVerMS = entry.m_FileVerLS = 0;
    CFileVersionInfo version;
    VS_FIXEDFILEINFO fixed;
    if (version.LoadFile(strPath) != ERROR_SUCCESS || !version.GetFixedFileInfo(fixed))
        return;
    entry.m_UseTrueVer = 1;
    entry.m_ProdVerMS = fixed.dwProductVersionMS;
    entry.m_ProdVerLS = fixed.dwProductVersionLS;
    entry.m_FileVerMS = fixed.dwFileVersionMS;
    entry.m_FileVerLS = fixed.dwFileVersionLS;
}

bool MatchesAnyMask(const CString& strName, const CFileMask& masks)
{
    for (int i = 0; i < masks.GetCount(); ++i)
        if (WildcardMatch(strName, masks.GetAt(i)))
            return true;
    return false;
}

// Names that differ in case alone get the same key and so count as one file.
std::string UpperKey(const CString& strName)
{
    CString strUpper = strName;
    strUpper.MakeUpper();
    return std::string(strUpper.GetString(), static_cast<size_t>(strUpper.GetLength()));
}

}  // namespace

int CBuildTimeFolderRefExpander::Expand(CObList* pList, CSetupBuilderBase* pBuilder)
{
    m_pBuilder = pBuilder;
    if (!pList || !pBuilder)
        return BUILD_ERR_INTERNAL_POINTER;
    // Decides by the list's address which message set and which error code the run uses.
    m_bExternal = pList == &pBuilder->m_Parts.m_ExternalFiles;
    bool bUncarried = false;
    m_ListedNames.clear();
    // Counted before the walk, so that a file listed after a reference also keeps that reference
    // from adding it again. The references' own names are counted here too.
    for (auto* pFile : ObjectsOf<CSetupFileData>(*pList))
        CountName(pFile->m_FullName, 1);

    // GetNext has moved pos on before the reference is removed, so pos stays valid. New entries go
    // in before pos and are not walked. A null pos means the reference was last; its files are
    // then appended and the loop ends.
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const POSITION posEntry = pos;
        auto* pReference = static_cast<CSetupFileData*>(pList->GetNext(pos));
        if (!pReference->m_FldRef)
            continue;
        pBuilder->OutputLine("> Expanding folder reference: " +
                             JoinPath(TrimTrailingSeparators(pReference->m_Source), pReference->m_FileName));
        bool bCancelled = false;
        const std::vector<CString> files = FindFiles(*pReference, bCancelled, bUncarried);
        pList->RemoveAt(posEntry);
        // Takes back the count made for the reference itself before its files are compared with
        // the names.
        CountName(pReference->m_FullName, -1);
        if (!bCancelled)
            bCancelled = !AddFoundFiles(*pList, pos, *pReference, files);
        // The entries are copied from the reference, so it is deleted after they are made. It has
        // left the list by now and must be freed on a cancel as well.
        delete pReference;
        if (bCancelled)
            return BUILD_ERR_CANCELLED;
        if (pBuilder->TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    // Held back until here so that one run names the uncarried files of all references.
    if (bUncarried)
        return m_bExternal ? BUILD_ERR_EXTERNAL_FILE_MISSING : BUILD_ERR_ARCHIVE_FILE_MISSING;
    return BUILD_OK;
}

std::vector<CString> CBuildTimeFolderRefExpander::FindFiles(const CSetupFileData& reference, bool& bCancelled,
                                                            bool& bUncarried)
{
    const CFileMask masks(reference.m_FileName);
    const bool bRecurse = reference.m_Recurse != 0;
    CFileInfoArray found;
    found.SetProcessMessages(false);
    // In mode 0 the masks select, with one search per mask. In any other mode they exclude:
    // everything is searched and the matches are dropped below, so with the mask "*.bak" a.txt
    // stays and a.bak goes.
    if (reference.m_MatchMode == 0) {
        for (int i = 0; i < masks.GetCount(); ++i)
            found.AddDir(reference.m_Source, masks.GetAt(i), bRecurse, false);
    } else {
        found.AddDir(reference.m_Source, "*.*", bRecurse, false);
    }
    std::vector<CString> files;
    files.reserve(static_cast<size_t>(found.GetSize()));
    for (int n = 0; n < found.GetSize(); ++n) {
        const CFileInfo& info = found[n];
        if (!info.IsDirectory() && (reference.m_MatchMode == 0 || !MatchesAnyMask(info.GetFileName(), masks)))
            files.push_back(info.GetFilePath());
    }
    ReportUncarried(found, reference.m_MatchMode == 0 ? nullptr : &masks, bUncarried);
    bCancelled = m_pBuilder->TestCancel();
    // A cancelled search may be incomplete, so none of its files are handed on.
    if (bCancelled)
        files.clear();
    return files;
}

// The path is spelled in the code page, its characters that the page lacks as "<U+65E5>": the log is
// written in the locale's encoding from the page's bytes, which no raw file-system name survives.
void CBuildTimeFolderRefExpander::ReportUncarried(const CFileInfoArray& found, const CFileMask* pExcluded,
                                                  bool& bUncarried)
{
    std::set<std::string> reported;  // one search per mask may meet the same entry
    for (const CFileInfoArray::SUnlisted& unlisted : found.GetUnlisted()) {
        // An excluded file would not have been carried anyway, so it is no error. A folder is
        // still reported whatever its name, because files inside it may be wanted.
        if (pExcluded && !unlisted.bFolder && MatchesAnyMask(GetNamePart(unlisted.strPath), *pExcluded))
            continue;
        // insert gives false in second for a path that was reported before.
        if (!reported.insert(unlisted.strNativePath).second)
            continue;
        bUncarried = true;
        const std::string strSpelled = CCodePage::SpellNative(unlisted.strNativePath);
        const char* pszPath = strSpelled.c_str();
        if (unlisted.nReason == CFileInfoArray::SUnlisted::NAME_NOT_HELD)
            m_pBuilder->ReportError(m_bExternal ? MSG_EXTERNAL_NAME_NOT_HELD : MSG_ARCHIVE_NAME_NOT_HELD, pszPath);
        else
            m_pBuilder->ReportError(m_bExternal ? MSG_EXTERNAL_UNREADABLE : MSG_ARCHIVE_UNREADABLE, pszPath,
                                    std::strerror(unlisted.nErrno));
    }
}

// Inserting before the same posNext keeps the order found: files a and b ahead of entry X become
// a, b, X. After a cancel the entries already added stay in the list.
bool CBuildTimeFolderRefExpander::AddFoundFiles(CObList& list, POSITION posNext, const CSetupFileData& reference,
                                                const std::vector<CString>& files)
{
    for (const CString& strFile : files) {
        CSetupFileData* pEntry = GetNewFileEntry(strFile, reference);
        // The entry is built before the test because the warning takes the folder and name from
        // it. A refused entry never entered the list and is deleted here.
        if (pEntry && IsListed(strFile)) {
            m_pBuilder->ReportWarning(MSG_FILE_SKIPPED, pEntry->m_Source.GetString(), pEntry->m_FileName.GetString());
            delete pEntry;
        } else if (pEntry) {
            if (posNext)
                list.InsertBefore(posNext, pEntry);
            else
                list.AddTail(pEntry);
            // Counted at once, so that a second hit on the same file, from this reference or a
            // later one, is skipped.
            CountName(pEntry->m_FullName, 1);
            m_pBuilder->OutputLine(">> File added: " +
                                   JoinPath(TrimTrailingSeparators(pEntry->m_Source), pEntry->m_FileName));
        }
        if (m_pBuilder->TestCancel())
            return false;
    }
    return true;
}

CSetupFileData* CBuildTimeFolderRefExpander::GetNewFileEntry(const CString& strFoundFile,
                                                             const CSetupFileData& reference)
{
    // The caller owns the entry until it is put into a list.
    auto* pEntry = new CSetupFileData;
    pEntry->m_FullName = strFoundFile;
    pEntry->m_FileName = GetNamePart(strFoundFile);
    pEntry->m_Source = strFoundFile.Left(FindLastPathSeparator(strFoundFile) + 1);
    const CString strExtension = GetExtension(strFoundFile);
    // The dot is looked for in the name alone, so a dot in a folder name gives no extension. m_Ext
    // keeps its leading dot, as in ".txt".
    pEntry->m_Ext = pEntry->m_FileName.Find('.') < 0 ? CString() : "." + strExtension;

    IBuildDocument& document = m_pBuilder->GetDocument();
    // The reference's source folder is exchanged for its target and the rest of the path is kept.
    // With source /src and destination %AppFolder%, a file from /src/sub goes to the sub folder
    // below %AppFolder%.
    pEntry->m_RTSource =
        ToInstalledForm(document.SubstituteFolderPrefix(pEntry->m_Source, reference.m_Source, reference.m_RTSource));
    pEntry->m_Dest =
        ToInstalledForm(document.SubstituteFolderPrefix(pEntry->m_Source, reference.m_Source, reference.m_Dest));
    pEntry->m_Desc = reference.m_Desc;

    pEntry->m_Overwrite = reference.m_Overwrite;
    pEntry->m_Compress = reference.m_Compress;
    pEntry->m_SupInUse = reference.m_SupInUse;
    pEntry->m_Protect = reference.m_Protect;
    pEntry->m_Backup = reference.m_Backup;
    pEntry->m_NoCRC = reference.m_NoCRC;
    pEntry->m_UseOrigAttr = reference.m_UseOrigAttr;
    pEntry->m_NoRemove = reference.m_NoRemove;
    pEntry->m_Shared = reference.m_Shared;
    pEntry->m_InstallOrder = reference.m_InstallOrder;
    pEntry->m_OSCond.Copy(reference.m_OSCond);
    // Emptied first, so that the entry belongs to exactly the configurations of the reference; the
    // packages are handled alike.
    pEntry->m_BuildConfigs.RemoveAll();
    pEntry->m_BuildConfigs.AddTail(&reference.m_BuildConfigs);
    pEntry->m_RTCond = reference.m_RTCond;
    pEntry->m_Packages.RemoveAll();
    pEntry->m_Packages.AddTail(&reference.m_Packages);
    pEntry->m_Notes = reference.m_Notes;

    const CString strBare = BareExtension(pEntry->m_Ext);
    // A font whose name can be read is sent to the fonts folder, which overrides the destination
    // worked out above. With the name "Unknown" it stays an ordinary file at that destination.
    if (reference.m_RegTTF && strBare.CompareNoCase("ttf") == 0) {
        const CString strFontName = GetTrueTypeFontName(strFoundFile);
        if (strFontName != "Unknown") {
            pEntry->m_RegTTF = 1;
            pEntry->m_TTFName = strFontName;
            pEntry->m_Dest = kFontsFolder;
        }
    }
    // The reference asks for registration of all its files, but just those that can register
    // themselves are marked; another DLL is installed without it.
    if (reference.m_RegOCX && (strBare.CompareNoCase("ocx") == 0 || strBare.CompareNoCase("dll") == 0)) {
        DWORD dwError = 0;
        pEntry->m_RegOCX = IsSelfRegisteringDll(strFoundFile, &dwError) ? 1 : 0;
    }
    if (reference.m_RegTLB)
        pEntry->m_RegTLB = strBare.CompareNoCase("tlb") == 0 ? 1 : 0;
    ReadFileInfo(*pEntry, strFoundFile);
    return pEntry;
}

void CBuildTimeFolderRefExpander::CountName(const CString& strFullName, int nDelta)
{
    // A count and not a mere flag, since a list may hold the same name twice: taking one away
    // leaves 1, and the name is still listed. A name not met before starts at 0.
    int& nCount = m_ListedNames[UpperKey(strFullName)];
    nCount += nDelta;
}

bool CBuildTimeFolderRefExpander::IsListed(const CString& strFullName) const
{
    const auto it = m_ListedNames.find(UpperKey(strFullName));
    // A name counted down to 0 keeps its place in the map, so finding it is not enough.
    return it != m_ListedNames.end() && it->second > 0;
}
