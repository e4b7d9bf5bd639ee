/*
 * Collects the modules a program needs by walking its imports breadth first. ScanFile loads the
 * negative list, then feeds each queued file to ScanImports, which drops excluded modules before
 * they reach the results or the queue. Problems become messages and do not stop the scan. The
 * caller sets m_pResults and the list path beforehand.
 */
#include "common/VLScanPE.h"

#include "common/IniSectionPairs.h"
#include "common/PEModuleWalker.h"
#include "common/PathHelpers.h"
#include "platform/mfc/NativePath.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace {

constexpr char kNegativeListSection[] = "TSY60NegativeList";
constexpr char kExcludeValue[] = "EXCLUDE";

bool Contains(const CStringList& list, const CString& str)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (list.GetNext(pos) == str)
            return true;
    return false;
}

}  // namespace

void CVLScanPE::Report(const CString& strText, const char* pszCaption)
{
    m_messages.push_back({strText, pszCaption});
}

void CVLScanPE::LoadNegativeList()
{
    m_ExcludedNames.RemoveAll();
    // With the error code, exists does not throw; a path that cannot be checked counts as missing.
    std::error_code ec;
    if (m_strNegativeListPath.IsEmpty() || !std::filesystem::exists(ToNativePath(m_strNegativeListPath.Str()), ec)) {
        Report("Failed to load negative list.", "Error");
        return;
    }
    CStringList pairs;
    if (!ReadIniSectionPairs(&pairs, m_strNegativeListPath, kNegativeListSection)) {
        Report("Failed to read negative list file.", "Error");
        return;
    }
    // The list alternates name and value, so each round takes two entries; a last name without a
    // value ends the loop.
    for (POSITION pos = pairs.GetHeadPosition(); pos;) {
        const CString& strName = pairs.GetNext(pos);
        if (!pos)
            break;
        if (pairs.GetNext(pos).CompareNoCase(kExcludeValue) == 0)
            m_ExcludedNames.AddTail(strName);
    }
}

BOOL CVLScanPE::IsExcluded(const CString& strPath) const
{
    if (!m_bApplyNegativeList || FindLastPathSeparator(strPath) < 0)
        return FALSE;
    CString strName = GetNamePart(strPath);
    for (POSITION pos = m_ExcludedNames.GetHeadPosition(); pos;)
        if (m_ExcludedNames.GetNext(pos).CompareNoCase(strName) == 0)
            return TRUE;
    return FALSE;
}

BOOL CVLScanPE::ScanImports(const CString& strPath, CStringList& list)
{
    CPEModuleWalker walker(strPath);
    if (walker.GetStatus() != CPEModuleWalker::WALK_OK) {
        CString strText;
        strText.Format("Error: %s %s\n", strPath.GetString(), CPEModuleWalker::StatusText(walker.GetStatus()));
        Report(strText, "File Scan Error");
        return FALSE;
    }
    // Null asks for the first entry, and each later call passes the previous one.
    for (const PEModuleEntry* p = walker.GetNext(nullptr); p; p = walker.GetNext(p))
        if (!IsExcluded(p->m_strPath))
            list.AddTail(p->m_strPath);
    return TRUE;
}

void CVLScanPE::ScanFile(const CString& strPath)
{
    // Cleared before the negative list is loaded, so that a loading message belongs to this scan.
    // Loading also happens when m_pResults is null.
    m_messages.clear();
    LoadNegativeList();
    if (!m_pResults)
        return;
    m_pResults->RemoveAll();
    // The start file is walked even when its name is excluded, since IsExcluded is applied only to
    // modules found.
    std::deque<CString> queue = {strPath};
    CStringList scanned;
    while (!queue.empty()) {
        CString strFile = queue.front();
        CStringList found;
        (void)ScanImports(strFile, found);  // a file that cannot be walked has reported and adds nothing
        scanned.AddTail(strFile);
        for (POSITION pos = found.GetHeadPosition(); pos;) {
            const CString& strFound = found.GetNext(pos);
            if (!Contains(*m_pResults, strFound))
                m_pResults->AddTail(strFound);
            // The file in work stays at the front until its imports are handled. A path is queued
            // only if it is neither scanned nor waiting, so a cycle ends: A brings in B, B finds A
            // already scanned, and the queue runs empty.
            bool bQueued = std::find(queue.begin(), queue.end(), strFound) != queue.end();
            if (!Contains(scanned, strFound) && !bQueued)
                queue.push_back(strFound);
        }
        queue.pop_front();
    }
}
