/*
 * Holds the description of a language and copies, compares and stores it. ReadXML and WriteXML
 * work on a "Language" element and put the cursor back outside it, so a caller such as a message
 * table can go on with the next element. Copying is written out by hand: a new field must be added
 * to operator=, which the copy constructor and CopyLanguage also use.
 */
#include "screens/TSYLanguageMap.h"

#include "common/XMLDocument.h"
#include "project/ArchiveFields.h"
#include "project/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CTSYLanguageMap, CObject, VERSIONABLE_SCHEMA | 1)

CTSYLanguageMap& CTSYLanguageMap::operator=(const CTSYLanguageMap& other)
{
    if (&other == this)
        return *this;
    m_Name = other.m_Name;
    m_Primary = other.m_Primary;
    // MFC arrays have no usable assignment operator, hence Copy.
    m_Secondary.Copy(other.m_Secondary);
    m_RTL = other.m_RTL;
    m_MsgFile = other.m_MsgFile;
    m_Default = other.m_Default;
    return *this;
}

void CTSYLanguageMap::CopyLanguage(const CObject* pSource, CObject* pTarget)
{
    const auto* pFrom = dynamic_cast<const CTSYLanguageMap*>(pSource);
    auto* pTo = dynamic_cast<CTSYLanguageMap*>(pTarget);
    // A null pointer or an object of another class fails its cast, and the target stays unchanged.
    if (pFrom && pTo)
        *pTo = *pFrom;
}

bool CTSYLanguageMap::HasSecondaryIds(const CByteArray& secondary) const
{
    // With the listed ids 1 and 2, a request for 2 passes and one for 1 and 3 fails. An empty
    // request passes for any language.
    for (INT_PTR i = 0; i < secondary.GetSize(); ++i) {
        bool bFound = false;
        for (INT_PTR j = 0; j < m_Secondary.GetSize() && !bFound; ++j)
            bFound = m_Secondary[j] == secondary[i];
        if (!bFound)
            return false;
    }
    return true;
}

void CTSYLanguageMap::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    // One field list serves loading and storing, so changing its order breaks archives already
    // written.
    ArchiveFields(ar, m_Name, m_MsgFile, m_RTL, m_Default, m_Primary);
    m_Secondary.Serialize(ar);
}

BOOL CTSYLanguageMap::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Language"))
        return FALSE;
    XmlAddStringElem(doc, "Name", m_Name);
    if (m_RTL)
        XmlAddIntElem(doc, "RTL", m_RTL);
    XmlAddIntElem(doc, "Default", m_Default);
    XmlAddIntElem(doc, "Primary", m_Primary);
    if (XmlAddAndEnterElem(doc, "Secondary")) {
        for (INT_PTR i = 0; i < m_Secondary.GetSize(); ++i)
            XmlAddIntElem(doc, "ID", m_Secondary[i]);
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYLanguageMap::ReadXML(CXMLDocument& doc)
{
    const SXmlCursor start = XmlGetCursor(doc);
    if (!XmlEnterOrStayElem(doc, "Language"))
        return FALSE;
    // The required values go into locals first, so a failed read changes no field.
    CString strName;
    int nPrimary = 0;
    if (!XmlReadStringElem(doc, "Name", strName) || !XmlReadIntElem(doc, "Primary", nPrimary)) {
        XmlSetCursor(doc, start);
        return FALSE;
    }
    m_Name = strName;
    m_Primary = nPrimary;
    // WriteXML omits "RTL" when it is not set, so absence has to mean FALSE rather than the
    // previous value.
    m_RTL = FALSE;
    m_Default = FALSE;
    XmlReadIntElem(doc, "RTL", m_RTL);
    XmlReadIntElem(doc, "Default", m_Default);
    XmlReadStringElem(doc, "MsgFile", m_MsgFile);
    m_Secondary.RemoveAll();
    if (XmlEnterChildElem(doc, "Secondary")) {
        while (doc.FindNextChildElement("ID"))
            m_Secondary.Add(static_cast<BYTE>(XmlTextToInt(doc.GetChildData())));
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}
