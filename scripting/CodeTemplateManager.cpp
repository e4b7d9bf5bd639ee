#include "scripting/CodeTemplateManager.h"

#include "common/XMLDocument.h"
#include "scripting/CodeTemplate.h"

CCodeTemplateManager::~CCodeTemplateManager()
{
    Clear();
}

void CCodeTemplateManager::Clear()
{
    for (POSITION pos = m_Templates.GetHeadPosition(); pos;)
        delete static_cast<CCodeTemplate*>(m_Templates.GetNext(pos));
    m_Templates.RemoveAll();
}

void CCodeTemplateManager::LoadFile(const CString& strPath)
{
    Clear();
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return;
    doc.ResetPosition();
    if (!doc.FindNextElement("VLCodeTemplates"))
        return;
    while (doc.FindNextChildElement("Template")) {
        auto* pTemplate = new CCodeTemplate;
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
    for (POSITION pos = m_Templates.GetHeadPosition(); pos;)
        static_cast<CCodeTemplate*>(m_Templates.GetNext(pos))->m_nCommandId = nId++;
}

const CCodeTemplate* CCodeTemplateManager::FindByCommandId(int nCommandId) const
{
    for (POSITION pos = m_Templates.GetHeadPosition(); pos;) {
        const auto* pTemplate = static_cast<const CCodeTemplate*>(m_Templates.GetNext(pos));
        if (pTemplate->m_nCommandId == nCommandId)
            return pTemplate;
    }
    return nullptr;
}
