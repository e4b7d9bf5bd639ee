/*
 * Owns the templates loaded from an XML file and finds them by command id. Loading replaces the
 * list and numbers it in file order, and AssignMenuItemIds renumbers the same objects from another
 * base, so an id is valid only under the latest numbering. A pointer from FindByCommandId lasts
 * until the list is cleared.
 */
#include "scripting/CodeTemplateManager.h"

#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/CodeTemplate.h"

CCodeTemplateManager::~CCodeTemplateManager()
{
    Clear();
}

void CCodeTemplateManager::Clear()
{
    for (auto* pTemplate : ObjectsOf<CCodeTemplate>(m_Templates))
        delete pTemplate;
    m_Templates.RemoveAll();
}

void CCodeTemplateManager::LoadFile(const CString& strPath)
{
    // Cleared before the file is opened, so a failed load leaves an empty list.
    Clear();
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return;
    doc.ResetPosition();
    if (!doc.FindNextElement("VLCodeTemplates"))
        return;
    while (doc.FindNextChildElement("Template")) {
        auto* pTemplate = new CCodeTemplate;
        // An incomplete template is dropped before numbering, so the ids have no gaps.
        if (pTemplate->ReadXML(doc))
            m_Templates.AddTail(pTemplate);
        else
            delete pTemplate;
    }
    AssignIds(kFirstCommandId);
}

void CCodeTemplateManager::AssignMenuItemIds()
{
    AssignIds(kFirstMenuItemId);
}

void CCodeTemplateManager::AssignIds(int nFirst)
{
    int nId = nFirst;
    for (auto* pCodeTemplate : ObjectsOf<CCodeTemplate>(m_Templates))
        pCodeTemplate->m_nCommandId = nId++;
}

const CCodeTemplate* CCodeTemplateManager::FindByCommandId(int nCommandId) const
{
    for (const auto* pTemplate : ObjectsOf<const CCodeTemplate>(m_Templates)) {
        if (pTemplate->m_nCommandId == nCommandId)
            return pTemplate;
    }
    return nullptr;
}
