#include "project/TSYPackage.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "project/SessionVariableManager.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMapManager.h"
#include "project/TSYMessageID.h"

#include <cstdlib>
#include <set>

IMPLEMENT_SERIAL(CTSYPackage, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

void CopyMessages(const CObList& from, CObList& to)
{
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(from)) {
        to.AddTail(new CTSYMessageID(pMessage->m_ID, pMessage->m_Text));
    }
}

ULONGLONG DecimalToUInt64(const CString& strText)
{
    return std::strtoull(strText, nullptr, 10);
}

}  // namespace

CTSYPackage::CTSYPackage()
{
    m_LanguageAccess.SetLanguageFiles(&m_Languages);
}

CTSYPackage::~CTSYPackage()
{
    RemoveAllLanguages();
}

void CTSYPackage::RemoveAllLanguages()
{
    DeleteAllObjects(m_Languages);
    m_LanguageAccess.SetLanguageFiles(&m_Languages);  // its current table was one of them
}

void CTSYPackage::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_ID, m_Install, m_Enabled, m_AddSpace);
    CString strSize;
    if (ar.IsStoring())
        strSize.Format("%lld", static_cast<long long>(m_Size));
    ArchiveFields(ar, strSize);
    if (ar.IsLoading()) {
        m_Size = DecimalToUInt64(strSize);
        RemoveAllLanguages();
    }
    m_Languages.Serialize(ar);
}

BOOL CTSYPackage::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "Package"))
        return FALSE;
    XmlAddStringElem(doc, "ID", m_ID);
    XmlAddIntElem(doc, "Install", m_Install);
    XmlAddIntElem(doc, "Enabled", m_Enabled);
    XmlAddIntElem(doc, "AddSpace", m_AddSpace);
    if (XmlAddAndEnterElem(doc, "Languages")) {
        for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(m_Languages))
            pTable->WriteXML(doc, FALSE);
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYPackage::ReadXML(CXMLDocument& doc)
{
    if (doc.GetChildName() != "Package" || !doc.EnterElement())
        return FALSE;
    if (!XmlReadStringElem(doc, "ID", m_ID)) {
        XmlLeaveElem(doc);
        return FALSE;
    }
    XmlReadInt32Elem(doc, "Install", m_Install);
    XmlReadInt32Elem(doc, "Enabled", m_Enabled);
    XmlReadInt32Elem(doc, "AddSpace", m_AddSpace);
    ReadLanguagesXML(doc);
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYPackage::ReadLanguagesXML(CXMLDocument& doc)
{
    RemoveAllLanguages();
    if (!XmlEnterChildElem(doc, "Languages"))
        return;
    while (doc.FindNextChildElement("TSY70Messages")) {
        auto* pTable = new CTSYLanguageFile;
        if (pTable->ReadXML(doc))
            m_Languages.AddTail(pTable);
        else
            delete pTable;
    }
    XmlLeaveElem(doc);
}

void CTSYPackage::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    m_ID = vars.ExpandVariables(m_ID);
    for (auto* pLanguageFile : ObjectsOf<CTSYLanguageFile>(m_Languages)) {
        const CObList& messages = pLanguageFile->m_Messages;
        for (auto* pMessage : ObjectsOf<CTSYMessageID>(messages)) {
            pMessage->m_Text = vars.ExpandVariables(pMessage->m_Text);
        }
    }
}

void CTSYPackage::AddTableFor(const CObject& projectLanguage)
{
    auto* pTable = new CTSYLanguageFile;
    CTSYLanguageMap::CopyLanguage(&projectLanguage, &pTable->m_Language);
    if (const CTSYLanguageFile* pDefault = m_LanguageAccess.GetDefaultLanguageFile())
        CopyMessages(pDefault->m_Messages, pTable->m_Messages);
    else
        SetDefaultTexts(pTable->m_Messages);
    m_Languages.AddTail(pTable);
}

void CTSYPackage::SyncLanguages(const CObList& projectLanguages, const CTSYLanguageMapManager& knownLanguages)
{
    std::set<const CObject*> used;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(projectLanguages)) {
        CTSYLanguageFile* pTable = m_LanguageAccess.FindLanguageFile(pLanguage->m_Primary, pLanguage->m_Secondary);
        if (pTable) {
            pTable->m_Language.m_Default = pLanguage->m_Default;
        } else {
            AddTableFor(*pLanguage);
            pTable = static_cast<CTSYLanguageFile*>(m_Languages.GetTail());
        }
        used.insert(pTable);
    }
    for (POSITION pos = m_Languages.GetHeadPosition(); pos;) {
        const POSITION posTable = pos;
        auto* pTable = static_cast<CTSYLanguageFile*>(m_Languages.GetNext(pos));
        const CTSYLanguageMap& language = pTable->m_Language;
        if (!used.count(pTable) && !knownLanguages.FindLanguage(language.m_Primary, language.m_Secondary)) {
            m_Languages.RemoveAt(posTable);
            delete pTable;
        }
    }
}

void CTSYPackage::SetDefaultTexts(CObList& messages)
{
    SetMessageText(messages, kNameMessageId, "New Package");
    SetMessageText(messages, kDescriptionMessageId, "Package description...");
}

void CTSYPackage::SetMessageText(CObList& messages, const CString& strId, const CString& strText)
{
    for (auto* pMessage : ObjectsOf<CTSYMessageID>(messages)) {
        if (pMessage->m_ID == strId) {
            pMessage->m_Text = strText;
            return;
        }
    }
    messages.AddTail(new CTSYMessageID(strId, strText));
}
