// The package sizes and the while-installing screens of CSetupBuilderBase, and the merge of a
// runtime-module file into the build copy.

#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/BuildConfig.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"

namespace {

// A module script holding this text goes before the project's script of its event, any other after it.
constexpr const char* kAddAtStartMarker = "TSY7_RTMERGE_ADDSTART";

// Finds the child from the first child on and enters it.
bool EnterChild(CXMLDocument& doc, const char* pszName)
{
    // Without the reset the search would go on behind the child found last and miss a section that
    // stands earlier.
    doc.ResetChildCursor();
    return doc.FindNextChildElement(pszName) && doc.EnterElement();
}

}  // namespace

// A package's size is its extra space, counted in units of 1024 bytes, plus the listed files that
// name its ID. A file in two packages counts in both, a file in none counts nowhere. With
// m_AddSpace 10 and two files of 500 and 700 the size is 10240 + 1200 = 11440.
int CSetupBuilderBase::CalculatePackageSizes()
{
    if (m_Parts.m_Packages.IsEmpty())
        return 0;
    OutputLine("Calculating package sizes...");
    for (CTSYPackage* pPackage : ObjectsOf<CTSYPackage>(m_Parts.m_Packages)) {
        // Widened before the multiplication, since 3000000 * 1024 = 3072000000 does not fit a
        // signed 32-bit number. The assignment also drops the size of an earlier run.
        pPackage->m_Size = static_cast<ULONGLONG>(static_cast<LONGLONG>(pPackage->m_AddSpace) * 1024);
        for (const CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
            for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(*pList)) {
                if (pEntry->m_Packages.Find(pPackage->m_ID))
                    pPackage->m_Size += pEntry->m_Size;
                if (TestCancel())
                    return BUILD_ERR_CANCELLED;
            }
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

int CSetupBuilderBase::ProcessWhileInstallingScreens(CDuringInstallingScreenData& /*screens*/)
{
    OutputLine("Processing While Installing screens...");
    return 0;
}

// Both names are expanded and compared without regard to case, so two spellings of one path count
// as one file. Without a configuration the constants are used as they stand.
bool CSetupBuilderBase::IsFileInList(const CObList& list, const CSetupFileData& entry)
{
    if (CBuildConfig* pConfig = GetConfig())
        m_Document.RefreshBuildConstants(pConfig, m_BuildConstants);
    const CString strName = m_BuildConstants.ExpandVariables(entry.m_FullName);
    for (const CSetupFileData* pListed : ObjectsOf<const CSetupFileData>(list)) {
        if (m_BuildConstants.ExpandVariables(pListed->m_FullName).CompareNoCase(strName) == 0)
            return true;
    }
    return false;
}

int CSetupBuilderBase::MergeRuntimeModules(const CString& strPath)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return ReportError(MSG_RUNTIME_MODULE_MISSING, strPath.GetString());
    if (!doc.FindNextElement("DocumentData") || !m_Document.ReadProjectHeader(doc) || !EnterChild(doc, "ArchiveFiles"))
        return ReportError(MSG_RUNTIME_MODULE_INVALID, strPath.GetString());
    MergeModuleFiles(doc);
    // Back up to DocumentData, because ProjectData is looked for among its children, not inside
    // ArchiveFiles.
    if (!doc.LeaveElement())
        return 0;
    // Events are optional: a module without them has merged its files and still gives 0.
    if (EnterChild(doc, "ProjectData") && EnterChild(doc, "Events"))
        MergeModuleEvents(doc);
    return 0;
}

// A file the list holds already keeps the entry that came first.
void CSetupBuilderBase::MergeModuleFiles(CXMLDocument& doc)
{
    while (doc.FindNextChildElement("FileData")) {
        auto* pEntry = new CSetupFileData;
        if (!pEntry->ReadXML(doc)) {
            delete pEntry;
            continue;
        }
        // The list already holds the files added earlier in this loop, so a file named twice in
        // the module is caught too. The entry belongs to this loop until AddTail hands it over.
        if (IsFileInList(m_Parts.m_ArchiveFiles, *pEntry)) {
            ReportWarning(MSG_RUNTIME_MODULE_FILE, pEntry->m_FullName.GetString());
            delete pEntry;
            continue;
        }
        m_Parts.m_ArchiveFiles.AddTail(pEntry);
    }
}

void CSetupBuilderBase::MergeModuleEvents(CXMLDocument& doc)
{
    while (doc.FindNextChildElement("Event")) {
        CVLEvent event;
        if (!event.ReadXML(doc) || event.m_Script.IsEmpty())
            continue;
        CVLEvent* pProjectEvent = m_Parts.m_ProjectData.FindEvent(event.m_Name);
        if (!pProjectEvent)
            continue;
        // The marker may stand anywhere in the text and stays in it. With project script P, a
        // marked script M gives M, CR LF, P, an unmarked one P, CR LF, M. Of two marked scripts
        // the one merged later ends up on top.
        if (event.m_Script.Find(kAddAtStartMarker) >= 0)
            pProjectEvent->m_Script = event.m_Script + "\r\n" + pProjectEvent->m_Script;
        else
            pProjectEvent->m_Script = pProjectEvent->m_Script + "\r\n" + event.m_Script;
    }
}
