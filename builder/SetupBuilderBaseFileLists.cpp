// The file-list stages of CSetupBuilderBase: every file checked and refreshed from the disk, the lists in
// install order, folder references replaced by their files, the CRCs of the external files, and the text
// files of scrolling-text screens turned into primer files.

#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "builder/BuildTimeFolderRefExpander.h"
#include "common/FileCrc32.h"
#include "common/PathHelpers.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/PrimerFile.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenBase.h"

namespace {

constexpr int kScrollingTextCtrlID = 400;
constexpr const char* kScrollTextFileMessage = "IDS_CTRL_SCROLLTEXT_FILE";
constexpr const char* kTempLaunchFolder = "%TempLaunchFolder%\\";

// The screens whose text lies in their scrolling-text control, unless that control holds the text itself.
bool TextIsGivenInControl(const CTSYScreenBase& screen)
{
    const int nKind = screen.m_ScreenKind;
    if (nKind != SCREEN_KIND_SCROLLING_TEXT && nKind != SCREEN_KIND_LICENSE_AGREEMENT &&
        nKind != SCREEN_KIND_SCROLLING_TEXT_PROGRESS)
        return false;
    const auto* pControl = dynamic_cast<const CTSYCtrlScrollingText*>(screen.FindControlByID(kScrollingTextCtrlID));
    return pControl && pControl->m_SpecifyType == 1;
}

// The setup installs a file as its destination, "\" and this name: a rooted name or a ".." part would put it
// anywhere on the end user's disk.
bool LeavesDestination(const CString& strName)
{
    if (IsAbsolutePath(strName) || HasDriveLetter(strName))
        return true;
    for (CString strRest = strName; !strRest.IsEmpty();) {
        if (GetNamePart(strRest) == "..")
            return true;
        const int nSeparator = FindLastPathSeparator(strRest);
        strRest = nSeparator < 0 ? CString() : strRest.Left(nSeparator);
    }
    return false;
}

}  // namespace

int CSetupBuilderBase::VerifyFileList(CObList* pList, bool bArchive)
{
    if (!pList)
        return BUILD_ERR_INTERNAL_POINTER;
    OutputLine(bArchive ? "Verifying archive files..." : "Verifying external files...");
    const EBuildMessage nMissing = bArchive ? MSG_ARCHIVE_FILE_MISSING : MSG_EXTERNAL_FILE_MISSING;
    const EBuildMessage nNotAFile = bArchive ? MSG_ARCHIVE_NOT_A_FILE : MSG_EXTERNAL_NOT_A_FILE;
    const EBuildMessage nLeaves = bArchive ? MSG_ARCHIVE_NAME_LEAVES : MSG_EXTERNAL_NAME_LEAVES;
    bool bAnyMissing = false;
    bool bCancelled = false;
    for (POSITION pos = pList->GetHeadPosition(); pos && !bCancelled;) {
        auto* pEntry = static_cast<CSetupFileData*>(pList->GetNext(pos));
        pEntry->m_Missing = !m_Document.RefreshFileEntryInfo(*pEntry);
        if (pEntry->m_Missing) {
            ReportError(nMissing, pEntry->m_FullName.GetString());
            bAnyMissing = true;
        } else if (!pEntry->m_FldRef && (pEntry->m_Attrib & FILE_ATTRIBUTE_DEVICE)) {
            // Its reads could wait forever, or never end.
            ReportError(nNotAFile, pEntry->m_FullName.GetString());
            bAnyMissing = true;
        } else if (!pEntry->m_FldRef && LeavesDestination(pEntry->m_FileName)) {
            ReportError(nLeaves, pEntry->m_FileName.GetString(), pEntry->m_FullName.GetString());
            bAnyMissing = true;
        }
        bCancelled = TestCancel();
    }
    if (bAnyMissing)
        return GetBuildMessageNumber(nMissing);
    return bCancelled ? BUILD_ERR_CANCELLED : BUILD_OK;
}

int CSetupBuilderBase::OrderFileList(CObList& list)
{
    if (list.IsEmpty())
        return 0;
    OutputLine("Ordering file list...");
    CObList ordered;
    bool bCancelled = false;
    while (!list.IsEmpty() && !bCancelled) {
        InsertByInstallOrder(ordered, static_cast<CSetupFileData*>(list.RemoveHead()));
        bCancelled = TestCancel();
    }
    // After a cancel only the entries already moved stay; the rest are dropped with the build.
    while (!list.IsEmpty())
        delete list.RemoveHead();
    list.AddTail(&ordered);
    return bCancelled ? BUILD_ERR_CANCELLED : BUILD_OK;
}

// A stable insertion: the entry goes after the last entry whose order is not higher than its own.
void CSetupBuilderBase::InsertByInstallOrder(CObList& list, CSetupFileData* pEntry)
{
    for (POSITION pos = list.GetTailPosition(); pos;) {
        const POSITION posEntry = pos;
        const auto* pListed = static_cast<const CSetupFileData*>(list.GetPrev(pos));
        if (pListed->m_InstallOrder <= pEntry->m_InstallOrder) {
            list.InsertAfter(posEntry, pEntry);
            return;
        }
        if (TestCancel())
            break;
    }
    list.AddHead(pEntry);
}

int CSetupBuilderBase::ExpandFolderReferences()
{
    OutputLine("Expanding folder references...");
    CBuildTimeFolderRefExpander expander;
    const int nResult = expander.Expand(&m_Parts.m_ArchiveFiles, this);
    return nResult != 0 ? nResult : expander.Expand(&m_Parts.m_ExternalFiles, this);
}

int CSetupBuilderBase::CalculateExternalCRCs()
{
    if (m_Parts.m_ExternalFiles.IsEmpty())
        return 0;
    OutputLine("Calculating CRC values for external files...");
    for (CSetupFileData* pEntry : ObjectsOf<CSetupFileData>(m_Parts.m_ExternalFiles)) {
        if (!pEntry->m_NoCRC) {
            OutputLine(pEntry->m_FullName);
            DWORD dwCrc = 0;
            pEntry->m_CRC = ComputeFileCrc32(pEntry->m_FullName, dwCrc) ? dwCrc : 0;
        }
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

void CSetupBuilderBase::AddScreenPrimerFiles(CTSYScreenBase& screen, bool bNeededByUninstall)
{
    if (TextIsGivenInControl(screen))
        return;
    const bool bEveryMessage = screen.m_ScreenKind == SCREEN_KIND_CUSTOM;
    const CObList& tables = screen.GetLanguageFiles();
    for (const CTSYLanguageFile* pTable : ObjectsOf<const CTSYLanguageFile>(tables)) {
        for (CTSYMessageID* pMessage : ObjectsOf<CTSYMessageID>(pTable->m_Messages)) {
            if (pMessage->m_ID.Find(kScrollTextFileMessage) < 0)
                continue;
            const CString strPath = pMessage->m_Text;
            if (GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES) {
                auto* pPrimer = new CPrimerFile;
                pPrimer->m_SourcePath = strPath;
                pPrimer->m_DeleteOnExit = 1;
                pPrimer->m_NeededByUninstall = bNeededByUninstall ? 1 : 0;
                m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
                // The setup unpacks primer files into its launch folder: the text names the file there.
                if (FindLastPathSeparator(strPath) >= 0)
                    pMessage->m_Text = kTempLaunchFolder + GetNamePart(strPath);
            }
            if (!bEveryMessage)
                break;
        }
    }
}
