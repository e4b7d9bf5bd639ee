#include "project/FilePackageMapManager.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/FilePackageMap.h"
#include "project/SetupFileData.h"

#include <new>

namespace {

CFilePackageMap& Entry(CObList& list, POSITION& pos)
{
    return *static_cast<CFilePackageMap*>(list.GetNext(pos));
}

}  // namespace

CFilePackageMapManager::~CFilePackageMapManager()
{
    RemoveAll();
}

void CFilePackageMapManager::RemoveAll()
{
    DeleteAllObjects(m_Entries);
}

void CFilePackageMapManager::AddEntry(CSetupFileData* pFile, const CStringList& packages)
{
    m_Entries.AddTail(new CFilePackageMap(pFile, packages));
}

bool CFilePackageMapManager::Build(const CObList& archiveFiles, const CObList& externalFiles)
{
    try {
        for (const CObList* pList : {&archiveFiles, &externalFiles})
            for (auto* pFile : ObjectsOf<CSetupFileData>(*pList)) {
                if (!pFile->m_Packages.IsEmpty())
                    m_Entries.AddTail(new CFilePackageMap(pFile, pFile->m_Packages));
            }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CFilePackageMapManager::RemovePackage(const CString& strId)
{
    for (POSITION pos = m_Entries.GetHeadPosition(); pos;) {
        CStringList& packages = Entry(m_Entries, pos).m_Packages;
        if (const POSITION posId = packages.Find(strId))
            packages.RemoveAt(posId);
    }
}

void CFilePackageMapManager::RenamePackage(const CString& strOldId, const CString& strNewId)
{
    for (POSITION pos = m_Entries.GetHeadPosition(); pos;) {
        CStringList& packages = Entry(m_Entries, pos).m_Packages;
        if (const POSITION posId = packages.Find(strOldId)) {
            packages.InsertBefore(posId, strNewId);
            packages.RemoveAt(posId);
        }
    }
}

bool CFilePackageMapManager::DuplicatePackage(const CString& strSourceId, const CString& strNewId)
{
    CObList added;
    try {
        for (POSITION pos = m_Entries.GetHeadPosition(); pos;) {
            const CFilePackageMap& entry = Entry(m_Entries, pos);
            if (!entry.m_Packages.Find(strSourceId))
                continue;
            auto* pCopy = new CFilePackageMap(entry.m_pFile, entry.m_Packages);
            added.AddTail(pCopy);
            pCopy->m_Packages.AddTail(strNewId);
        }
    } catch (const std::bad_alloc&) {
        m_Entries.AddTail(&added);
        return false;
    }
    m_Entries.AddTail(&added);
    return true;
}

void CFilePackageMapManager::Apply()
{
    for (POSITION pos = m_Entries.GetHeadPosition(); pos;) {
        const CFilePackageMap& entry = Entry(m_Entries, pos);
        entry.m_pFile->m_Packages.RemoveAll();
        entry.m_pFile->m_Packages.AddTail(&entry.m_Packages);
    }
}
