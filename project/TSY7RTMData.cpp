#include "project/TSY7RTMData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"

#include <filesystem>
#include <system_error>

IMPLEMENT_SERIAL(CTSY7RTMData, CObject, VERSIONABLE_SCHEMA | 1)

BOOL CTSY7RTMData::LoadFromFile(const CString& strPath)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(strPath.GetString(), ec))
        return FALSE;
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement("TSY70RTMODULE"))
        return FALSE;
    XmlReadStringElem(doc, "Name", m_Name);
    XmlReadStringElem(doc, "Description", m_Description);
    XmlReadStringElem(doc, "Size", m_Size);
    XmlReadStringElem(doc, "Filename", m_Filename);
    XmlReadStringElem(doc, "InfoFile", m_InfoFile);
    m_Path = strPath;
    return TRUE;
}

void CTSY7RTMData::CopyFrom(const CTSY7RTMData& other)
{
    m_Path = other.m_Path;
    m_Name = other.m_Name;
    m_Description = other.m_Description;
    m_Size = other.m_Size;
    m_Filename = other.m_Filename;
    m_InfoFile = other.m_InfoFile;
}
