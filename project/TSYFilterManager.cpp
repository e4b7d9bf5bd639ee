#include "project/TSYFilterManager.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "project/TSYFilesFilter.h"

#include <memory>

CTSYFilterManager::~CTSYFilterManager()
{
    RemoveAll();
}

CTSYFilesFilter* CTSYFilterManager::Find(const CString& strName) const
{
    for (auto* pFilter : ObjectsOf<CTSYFilesFilter>(m_Filters)) {
        if (pFilter && pFilter->m_Name.CompareNoCase(strName) == 0)
            return pFilter;
    }
    return nullptr;
}

bool CTSYFilterManager::AddFilter(const CString& strName, std::int32_t nProperty, std::int32_t nRule,
                                  const CString& strCriteria)
{
    if (Find(strName))
        return false;
    m_Filters.AddTail(new CTSYFilesFilter(strName, nProperty, nRule, strCriteria));
    return true;
}

void CTSYFilterManager::Remove(const CString& strName)
{
    DeleteListObject(m_Filters, Find(strName));
}

void CTSYFilterManager::RemoveAll()
{
    DeleteAllObjects(m_Filters);
}

bool CTSYFilterManager::LoadFile(const CString& strPath)
{
    if (strPath.IsEmpty() || GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return false;
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement("TSYListFilters"))
        return false;
    RemoveAll();
    m_strPath = strPath;
    while (doc.FindNextChildElement("Filter")) {
        const SXmlCursor item = XmlGetCursor(doc);
        auto pFilter = std::make_unique<CTSYFilesFilter>();
        if (pFilter->ReadXML(doc) && !Find(pFilter->m_Name))
            m_Filters.AddTail(pFilter.release());
        XmlSetCursor(doc, item);  // the next search starts after this item, wherever its reader left the cursor
    }
    return true;
}

bool CTSYFilterManager::SaveFile(const CString& strPath)
{
    if (!strPath.IsEmpty())
        m_strPath = strPath;
    if (m_strPath.IsEmpty())
        return false;
    CXMLDocument doc;
    if (!doc.InsertElement("TSYListFilters"))
        return false;
    for (const auto* pFilesFilter : ObjectsOf<const CTSYFilesFilter>(m_Filters))
        pFilesFilter->WriteXML(doc);
    return doc.SaveFile(m_strPath);
}

void CTSYFilterManager::LoadStartupFilters(const CString& strUserFile, const CString& strDefaultFile)
{
    if (GetFileAttributesA(strUserFile) != INVALID_FILE_ATTRIBUTES) {
        if (LoadFile(strUserFile))
            return;
        GetUserInterface().MessageBox("Failed to initialize user filters: " + strUserFile, "", MB_OK);
        if (LoadFile(strDefaultFile))
            SaveUserCopy(strUserFile);
        return;
    }
    if (!LoadFile(strDefaultFile)) {
        GetUserInterface().MessageBox("Failed to initialize default filters: " + strDefaultFile, "", MB_OK);
        return;
    }
    SaveUserCopy(strUserFile);
}

// Without the user's copy every later start falls back to the defaults again: say so once.
void CTSYFilterManager::SaveUserCopy(const CString& strUserFile)
{
    if (!SaveFile(strUserFile))
        GetUserInterface().MessageBox("Failed to save user filters: " + strUserFile, "", MB_OK);
}
