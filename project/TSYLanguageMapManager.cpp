#include "project/TSYLanguageMapManager.h"

#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileSystem.h"

CTSYLanguageMapManager::~CTSYLanguageMapManager()
{
    DeleteAllObjects(m_Languages);
}

BOOL CTSYLanguageMapManager::LoadLanguageMap(const CString& strPath)
{
    m_strError.Empty();
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail(kLanguageMapFileNotFound);
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return Fail(kLanguageMapInvalidXML);
    if (!doc.FindNextElement("TSY70LanguageMap"))
        return Fail(kLanguageMapInvalidFile);
    DeleteAllObjects(m_Languages);
    // A failed entry puts the cursor back on itself, so the search goes on with the next one.
    while (doc.FindNextChildElement("Language")) {
        auto* pLanguage = new CTSYLanguageMap;
        if (pLanguage->ReadXML(doc))
            m_Languages.AddTail(pLanguage);
        else
            delete pLanguage;
    }
    return TRUE;
}

void CTSYLanguageMapManager::FindLanguageFiles(const CString& strFolder)
{
    const CString strRoot = TrimTrailingSeparators(strFolder);
    const DWORD dwAttributes = GetFileAttributesA(strRoot);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    CFileInfoArray files;
    files.SetProcessMessages(false);
    files.AddDir(strRoot, "*.xml", false, false);
    for (int i = 0; i < files.GetSize(); ++i) {
        const CString& strPath = files[i].GetFilePath();
        CTSYLanguageFile table;
        if (!CTSYLanguageFile::ReadFromFile(strPath, &table))
            continue;  // the language map itself, or other XML
        for (auto* pLanguage : ObjectsOf<CTSYLanguageMap>(m_Languages)) {
            if (CTSYLanguageMap::IsSameLanguage(pLanguage, &table.m_Language)) {
                pLanguage->m_MsgFile = strPath;
                break;
            }
        }
    }
}

CTSYLanguageMap* CTSYLanguageMapManager::FindLanguage(int nPrimary, const CByteArray& secondary) const
{
    for (auto* pLanguage : ObjectsOf<CTSYLanguageMap>(m_Languages)) {
        if (pLanguage->m_Primary == nPrimary && pLanguage->HasSecondaryIds(secondary))
            return pLanguage;
    }
    return nullptr;
}

BOOL CTSYLanguageMapManager::Fail(const char* pszError)
{
    m_strError = pszError;
    return FALSE;
}
