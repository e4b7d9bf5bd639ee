#include "common/VLFont.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/StringList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

IMPLEMENT_SERIAL(CVLFont, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

bool ReadChildText(CXMLDocument& doc, const char* pszName, CString& strText)
{
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement(pszName))
        return false;
    strText = doc.GetChildData();
    return true;
}

template <typename T>
void ReadChildNumber(CXMLDocument& doc, const char* pszName, T& value)
{
    CString strText;
    if (!ReadChildText(doc, pszName, strText))
        return;
    const long nValue = std::clamp<long>(std::strtol(strText, nullptr, 10), INT32_MIN, INT32_MAX);
    value = static_cast<T>(static_cast<std::int32_t>(nValue));  // byte fields keep the low 8 bits
}

void AddChildNumber(CXMLDocument& doc, const char* pszName, int nValue)
{
    (void)doc.InsertElementInt(pszName, nValue, XMLINS_CHILD);
}

}  // namespace

void CVLFont::Assign(const CVLFont& other)
{
    if (&other == this)
        return;
    m_Height = other.m_Height;
    m_Weight = other.m_Weight;
    m_Italic = other.m_Italic;
    m_Underline = other.m_Underline;
    m_StrikeOut = other.m_StrikeOut;
    m_CharSet = other.m_CharSet;
    m_FaceName = other.m_FaceName;
    m_AntiAlias = other.m_AntiAlias;
    m_Angle = other.m_Angle;
}

bool CVLFont::operator==(const CVLFont& other) const
{
    return m_Height == other.m_Height && m_Weight == other.m_Weight && m_Italic == other.m_Italic &&
           m_Underline == other.m_Underline && m_StrikeOut == other.m_StrikeOut && m_CharSet == other.m_CharSet &&
           m_FaceName == other.m_FaceName && m_AntiAlias == other.m_AntiAlias && m_Angle == other.m_Angle;
}

void CVLFont::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(1) << m_Height << m_Weight << m_Italic << m_Underline << m_StrikeOut << m_CharSet
           << m_FaceName << m_AntiAlias;
    } else {
        DWORD nVersion = 0;
        ar >> nVersion >> m_Height >> m_Weight >> m_Italic >> m_Underline >> m_StrikeOut >> m_CharSet >> m_FaceName >>
            m_AntiAlias;
    }
}

BOOL CVLFont::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement("FontData", nullptr, XMLINS_CHILD) || !doc.EnterElement())
        return FALSE;
    (void)doc.InsertElement("FontName", m_FaceName, XMLINS_CHILD);
    AddChildNumber(doc, "CharacterSet", m_CharSet);
    AddChildNumber(doc, "Height", m_Height);
    AddChildNumber(doc, "Weight", m_Weight);
    AddChildNumber(doc, "Italic", m_Italic);
    AddChildNumber(doc, "Underline", m_Underline);
    AddChildNumber(doc, "StrikeOut", m_StrikeOut);
    AddChildNumber(doc, "AntiAlias", m_AntiAlias);
    (void)doc.LeaveElement();
    return TRUE;
}

BOOL CVLFont::ReadXML(CXMLDocument& doc, BOOL bCollectFaceName, CStringList* pFaceNames)
{
    if (doc.GetChildName() != "FontData") {
        doc.ResetChildCursor();
        if (!doc.FindNextChildElement("FontData"))
            return FALSE;
    }
    if (!doc.EnterElement())
        return FALSE;
    ReadChildText(doc, "FontName", m_FaceName);
    ReadChildNumber(doc, "CharacterSet", m_CharSet);
    ReadChildNumber(doc, "Height", m_Height);
    ReadChildNumber(doc, "Weight", m_Weight);
    ReadChildNumber(doc, "Italic", m_Italic);
    ReadChildNumber(doc, "Underline", m_Underline);
    ReadChildNumber(doc, "StrikeOut", m_StrikeOut);
    ReadChildNumber(doc, "AntiAlias", m_AntiAlias);
    if (bCollectFaceName && pFaceNames && !pFaceNames->Find(m_FaceName))
        pFaceNames->AddTail(m_FaceName);
    (void)doc.LeaveElement();
    return TRUE;
}
