/*
 * Builds archive entries from paths and appends them to the document, with a set of full paths to
 * refuse duplicates; IndexProjectFiles must run first for entries already in the document to
 * count.
 */
#include "reports/DocumentFileAdder.h"

#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/SetupFileData.h"

#include <memory>

void CDocumentFileAdder::IndexProjectFiles()
{
    m_Listed.clear();
    for (const auto* pFile : ObjectsOf<const CSetupFileData>(m_Doc.m_Parts.m_ArchiveFiles))
        m_Listed.insert(pFile->m_FullName.Str());
}

CSetupFileData* CDocumentFileAdder::AddFile(const CString& strPath)
{
    if (m_Listed.count(strPath.Str()))
        return nullptr;
    auto pEntry = std::make_unique<CSetupFileData>();
    pEntry->m_FullName = strPath;
    pEntry->m_FileName = GetNamePart(strPath);
    // The + 1 keeps the separator: "/src/a.txt" gives "/src/".
    pEntry->m_Source = strPath.Left(FindLastPathSeparator(strPath) + 1);
    pEntry->m_Ext = pEntry->m_FileName.Find('.') < 0 ? CString() : "." + GetExtension(strPath);
    // On failure the entry is freed and its path stays unlisted, so it can be tried again.
    if (!m_Doc.RefreshFileEntryInfo(*pEntry))
        return nullptr;
    m_Listed.insert(strPath.Str());
    m_Doc.m_Parts.m_ArchiveFiles.AddTail(pEntry.get());
    return pEntry.release();
}
