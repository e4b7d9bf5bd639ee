#include "project/TSYLanguageMap.h"

#include "common/XmlValueFunctions.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTSYLanguageMap, CObject, VERSIONABLE_SCHEMA | 1)

CTSYLanguageMap::CTSYLanguageMap(const CTSYLanguageMap& other) : CObject()
{
    *this = other;
}

CTSYLanguageMap& CTSYLanguageMap::operator=(const CTSYLanguageMap& other)
{
    if (this == &other)
        return *this;
    m_Name = other.m_Name;
    m_Primary = other.m_Primary;
    m_Secondary.Copy(other.m_Secondary);
    m_RTL = other.m_RTL;
    m_MsgFile = other.m_MsgFile;
    m_Default = other.m_Default;
    return *this;
}

void CTSYLanguageMap::Serialize(CArchive& ar)
{
    std::int32_t nVersion = 1;
    if (ar.IsStoring()) {
        ar << nVersion << m_Name << m_MsgFile << m_RTL << m_Default << m_Primary;
        m_Secondary.Serialize(ar);
        return;
    }
    ar >> nVersion >> m_Name >> m_MsgFile >> m_RTL >> m_Default >> m_Primary;
    m_Secondary.Serialize(ar);  // replaces the old ids
}

BOOL CTSYLanguageMap::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Language"))
        return FALSE;
    BOOL bAll = XmlAddStringElem(doc, "Name", m_Name);
    if (m_RTL)
        bAll &= XmlAddIntElem(doc, "RTL", m_RTL);
    bAll &= XmlAddIntElem(doc, "Default", m_Default);
    bAll &= XmlAddIntElem(doc, "Primary", m_Primary);
    if (XmlAddAndEnterElem(doc, "Secondary")) {
        for (INT_PTR i = 0; i < m_Secondary.GetSize(); ++i)
            bAll &= XmlAddUIntElem(doc, "ID", m_Secondary[i]);
        XmlLeaveElem(doc);
    } else {
        bAll = FALSE;
    }
    XmlLeaveElem(doc);
    return bAll;
}

BOOL CTSYLanguageMap::ReadXML(CXMLDocument& doc)
{
    const SXmlCursor start = XmlGetCursor(doc);
    if (!XmlEnterOrStayElem(doc, "Language"))
        return FALSE;
    CString strName;
    int nPrimary = -1;
    if (!XmlReadStringElem(doc, "Name", strName) || !XmlReadIntElem(doc, "Primary", nPrimary)) {
        XmlSetCursor(doc, start);
        return FALSE;
    }
    m_Name = strName;
    m_Primary = nPrimary;
    m_RTL = FALSE;
    (void)XmlReadIntElem(doc, "RTL", m_RTL);
    m_Default = FALSE;
    (void)XmlReadIntElem(doc, "Default", m_Default);
    (void)XmlReadStringElem(doc, "MsgFile", m_MsgFile);
    m_Secondary.RemoveAll();
    if (XmlEnterChildElem(doc, "Secondary")) {
        while (doc.FindNextChildElement("ID"))
            m_Secondary.Add(static_cast<BYTE>(XmlTextToInt(doc.GetChildData()) & 0xFF));
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYLanguageMap::IsSameLanguage(const CObject* pFirst, const CObject* pSecond)
{
    if (!pFirst || !pSecond || !pFirst->IsKindOf(RUNTIME_CLASS(CTSYLanguageMap)) ||
        !pSecond->IsKindOf(RUNTIME_CLASS(CTSYLanguageMap)))
        return FALSE;
    const auto* pA = static_cast<const CTSYLanguageMap*>(pFirst);
    const auto* pB = static_cast<const CTSYLanguageMap*>(pSecond);
    if (pA->m_Primary != pB->m_Primary)
        return FALSE;
    if (pA->m_Secondary.IsEmpty())
        return TRUE;
    return pB->HasSecondaryIds(pA->m_Secondary) ? TRUE : FALSE;
}

void CTSYLanguageMap::CopyLanguage(const CObject* pSource, CObject* pTarget)
{
    if (!pSource || !pTarget || !pSource->IsKindOf(RUNTIME_CLASS(CTSYLanguageMap)) ||
        !pTarget->IsKindOf(RUNTIME_CLASS(CTSYLanguageMap)))
        return;
    *static_cast<CTSYLanguageMap*>(pTarget) = *static_cast<const CTSYLanguageMap*>(pSource);
}

bool CTSYLanguageMap::HasSecondary(BYTE nID) const
{
    for (INT_PTR i = 0; i < m_Secondary.GetSize(); ++i)
        if (m_Secondary[i] == nID)
            return true;
    return false;
}

bool CTSYLanguageMap::HasSecondaryIds(const CByteArray& ids) const
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (!HasSecondary(ids[i]))
            return false;
    return true;
}
