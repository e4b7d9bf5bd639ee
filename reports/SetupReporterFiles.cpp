// The Files section: every entry of the archive and external file lists with its properties.

#include "reports/SetupReporter.h"

#include "common/TextFunctions.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "project/OSConditionManager.h"
#include "project/SetupFileData.h"

#include <array>

namespace {

CString VersionText(BYTE nUseTrueVer, DWORD dwMS, DWORD dwLS)
{
    if (!nUseTrueVer)
        return "Not Available";
    CString strVersion;
    strVersion.Format("%d.%d.%d.%d", HIWORD(dwMS), LOWORD(dwMS), HIWORD(dwLS), LOWORD(dwLS));
    return strVersion;
}

CString AttributeText(BYTE nAttrib)
{
    struct SFlag {
        BYTE nBit;
        char ch;
    };
    static constexpr std::array<SFlag, 4> kFlags = {{{0x01, 'R'}, {0x02, 'H'}, {0x04, 'S'}, {0x20, 'A'}}};
    CString strText;
    for (const SFlag& flag : kFlags)
        strText += (nAttrib & flag.nBit) ? flag.ch : '_';
    return strText;
}

CString Number(const char* pszFormat, unsigned long long nValue)
{
    CString strText;
    strText.Format(pszFormat, nValue);
    return strText;
}

}  // namespace

int CSetupReporter::WriteFiles()
{
    Add("", "Files", ITEM_HEADING);
    Add("", "Archive Files", ITEM_SUBHEADING);
    LogToOutput("Generating archive file listing...");
    int nResult = 1;
    if (m_Doc.m_Parts.m_ArchiveFiles.IsEmpty())
        Add("", "No Archive Files.", ITEM_PARAGRAPH);
    else
        nResult = WriteFileList(m_Doc.m_Parts.m_ArchiveFiles, 1);

    Add("", "External Files", ITEM_SUBHEADING);
    LogToOutput("Generating external file listing...");
    if (m_Doc.m_Parts.m_ExternalFiles.IsEmpty())
        Add("", "No External Files.", ITEM_PARAGRAPH);
    else if (nResult)
        nResult = WriteFileList(m_Doc.m_Parts.m_ExternalFiles, 0);
    return nResult;
}

// Flushed and pumped after every entry: the pending text stays small and Cancel stays responsive.
int CSetupReporter::WriteFileList(const CObList& files, int nArchive)
{
    for (const auto* pEntry : ObjectsOf<const CSetupFileData>(files)) {
        LogToOutput("> " + pEntry->m_FullName);
        (void)WriteFileProperties(*pEntry, nArchive);
        FlushText();
        if (IsCancelled())
            return 0;
    }
    return 1;
}

int CSetupReporter::WriteFileProperties(const CSetupFileData& entry, int nArchive)
{
    WriteFileBasics(entry, nArchive);
    if (m_Switches[REPORT_VERBOSE_FILE_PROPERTIES])
        WriteFileVerbose(entry, nArchive);
    return 1;
}

void CSetupReporter::WriteFileBasics(const CSetupFileData& entry, int nArchive)
{
    const bool bFolderRef = entry.m_FldRef != 0;
    Add("Type:", bFolderRef ? "Folder Reference" : "File", ITEM_FIRST_LINE);
    if (!bFolderRef)
        Add("Filename:", entry.m_FileName, ITEM_LINE);
    Add("Local folder:", entry.m_Source, ITEM_LINE);
    if (bFolderRef) {
        Add("Recurse subfolders:", YesNo(entry.m_Recurse), ITEM_LINE);
        Add("File mask:", entry.m_FileName, ITEM_LINE);
        Add("Match mode:", entry.m_MatchMode == 0 ? "Files that match" : "Files that do not match", ITEM_LINE);
    }
    Add("Install to:", entry.m_Dest, ITEM_LINE);
    if (bFolderRef)
        return;
    Add("Description:", entry.m_Desc, ITEM_LINE);
    Add("File size:", Number("%llu bytes", entry.m_Size), ITEM_LINE);
    Add("File attributes:", AttributeText(entry.m_Attrib), ITEM_LINE);
    Add("Created:", entry.m_TmCreate.Format(kDateFormat), ITEM_LINE);
    Add("Modified:", entry.m_TmModify.Format(kDateFormat), ITEM_LINE);
    Add("Accessed:", entry.m_TmAccess.Format(kDateFormat), ITEM_LINE);
    Add("Product version:", VersionText(entry.m_UseTrueVer, entry.m_ProdVerMS, entry.m_ProdVerLS), ITEM_LINE);
    Add("File version:", VersionText(entry.m_UseTrueVer, entry.m_FileVerMS, entry.m_FileVerLS), ITEM_LINE);
    if (!nArchive)
        Add("Run-time folder:", entry.m_RTSource, ITEM_LINE);
}

void CSetupReporter::WriteFileVerbose(const CSetupFileData& entry, int nArchive)
{
    Add("Overwrite:", GetOverwriteModeText(entry.m_Overwrite), ITEM_LINE);
    if (!entry.m_FldRef)
        WriteFileShortcuts(entry);
    if (nArchive)
        Add("Compress file:", YesNo(entry.m_Compress), ITEM_LINE);
    WriteFileOptions(entry);
    WriteFileMembership(entry);
}

void CSetupReporter::WriteFileShortcuts(const CSetupFileData& entry)
{
    Add("Desktop shortcut:", YesNo(entry.m_SCDesk), ITEM_LINE);
    Add("Startup shortcut:", YesNo(entry.m_SCStartup), ITEM_LINE);
    Add("Quick launch shortcut:", YesNo(entry.m_SCQLaunch), ITEM_LINE);
    Add("Start menu shortcut:", YesNo(entry.m_SCStartRoot), ITEM_LINE);
    Add("Start menu programs shortcut:", YesNo(entry.m_SCStartProgs), ITEM_LINE);
    Add("Start menu AppFolder shortcut:", YesNo(entry.m_SCAppFld), ITEM_LINE);
    Add("Custom shortcut location:", YesNo(entry.m_SCCust), ITEM_LINE);
    if (entry.m_SCCust)
        Add("Custom shortcut location:", entry.m_CustSCPath, ITEM_LINE);
    Add("Shortcut description:", entry.m_SCDesc, ITEM_LINE);
    Add("Start in folder:", entry.m_SCWork, ITEM_LINE);
    Add("Run mode:", Number("%llu", entry.m_IcoShowMd), ITEM_LINE);
    Add("Command line arguments:", entry.m_SCArgs, ITEM_LINE);
    Add("Shortcut key:", Number("%llu", entry.m_IcoHK), ITEM_LINE);
    Add("Icon mode:", entry.m_UseExtIco ? "Custom" : "Default", ITEM_LINE);
    if (entry.m_UseExtIco) {
        Add("Icon path:", entry.m_IcoFN, ITEM_LINE);
        Add("Icon index:", Number("%llu", entry.m_IcoIdx), ITEM_LINE);
    }
}

void CSetupReporter::WriteFileOptions(const CSetupFileData& entry)
{
    Add("Suppress \"In Use\" notice:", YesNo(entry.m_SupInUse), ITEM_LINE);
    Add("Use failsafe copy method:", YesNo(entry.m_Protect), ITEM_LINE);
    Add("Create backup:", YesNo(entry.m_Backup), ITEM_LINE);
    Add("Disable CRC check:", YesNo(entry.m_NoCRC), ITEM_LINE);
    if (entry.m_UseOrigAttr) {
        Add("Use original attributes", "Yes", ITEM_LINE);
    } else {
        Add("Use original attributes:", "No", ITEM_LINE);
        Add("Read-only attribute:", YesNo(entry.m_Attr & 0x01), ITEM_LINE);
        Add("Archive attribute:", YesNo(entry.m_Attr & 0x20), ITEM_LINE);
        Add("Hidden attribute:", YesNo(entry.m_Attr & 0x02), ITEM_LINE);
        Add("System attribute:", YesNo(entry.m_Attr & 0x04), ITEM_LINE);
    }
    CString strOrder;
    strOrder.Format("%u", static_cast<unsigned>(entry.m_InstallOrder));
    Add("Install order:", strOrder, ITEM_LINE);
    Add("Uninstall - Never remove:", YesNo(entry.m_NoRemove), ITEM_LINE);
    Add("Shared/System file:", YesNo(entry.m_Shared), ITEM_LINE);
    Add("Register COM interface:", YesNo(entry.m_RegOCX), ITEM_LINE);
    Add("Register TypeLib:", YesNo(entry.m_RegTLB), ITEM_LINE);
    Add("Register as TrueType font:", YesNo(entry.m_RegTTF), ITEM_LINE);
    if (entry.m_RegTTF && !entry.m_FldRef)
        Add("Fontname", entry.m_TTFName, ITEM_LINE);
}

void CSetupReporter::WriteFileMembership(const CSetupFileData& entry)
{
    Add("Build configurations:", JoinStringList(entry.m_BuildConfigs, ", "), ITEM_LINE);
    CStringList systems;
    COSConditionManager().Describe(entry.m_OSCond, systems);
    Add("Operating systems:", JoinStringList(systems, ","), ITEM_LINE);
    Add("Script condition:", entry.m_RTCond, ITEM_LINE);
    Add("Packages:", JoinStringList(entry.m_Packages, ", "), ITEM_LINE);
    Add("Notes:", entry.m_Notes, ITEM_LINE);
}
