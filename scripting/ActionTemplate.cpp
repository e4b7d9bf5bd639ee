/*
 * Reads an action definition from XML and turns it back into a signature or an independent copy.
 * ReadXML works at the document's current position and restores the level it started from, which
 * lets a caller walk a row of "Action" elements with one document. The arguments are separate heap
 * objects owned by the template, so they are deleted with it and duplicated for a copy.
 */
#include "scripting/ActionTemplate.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionXmlReading.h"

IMPLEMENT_DYNCREATE(CActionTemplate, CObject)

CActionTemplate::~CActionTemplate()
{
    RemoveArguments();
}

void CActionTemplate::RemoveArguments()
{
    while (!m_Arguments.IsEmpty())
        delete m_Arguments.RemoveHead();
}

bool CActionTemplate::ReadXML(CXMLDocument& doc)
{
    RemoveArguments();
    bool bEntered = false;
    if (!EnterOrStayInElement(doc, "Action", bEntered))
        return false;
    const bool bHasName = ReadChildText(doc, "Name", m_strName);
    if (bHasName) {
        ReadChildText(doc, "Description", m_strDescription);
        // Set explicitly because a template that is read a second time would otherwise keep its
        // earlier type.
        if (!ReadChildText(doc, "ReturnValueType", m_strReturnValueType))
            m_strReturnValueType = kNoReturnValueType;
        ReadArguments(doc);
    }
    // Leaves only an element that was entered here, also when the name is missing, so that the
    // caller's search for the next "Action" continues among its siblings.
    if (bEntered)
        (void)doc.LeaveElement();
    return bHasName;
}

void CActionTemplate::ReadArguments(CXMLDocument& doc)
{
    // Searches from the first child again, so "Arguments" is found wherever it stands relative to
    // the elements read before.
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("Arguments") || !doc.EnterElement())
        return;
    while (doc.FindNextChildElement("Arg")) {
        auto* pArgument = new CActionArgument;
        if (pArgument->ReadXML(doc))
            m_Arguments.AddTail(pArgument);
        else
            delete pArgument;
    }
    (void)doc.LeaveElement();
}

bool CActionTemplate::ReturnsValue() const
{
    return !m_strReturnValueType.IsEmpty() && m_strReturnValueType != kNoReturnValueType;
}

CString CActionTemplate::GetPrototype() const
{
    CString strPrototype;
    if (!m_strReturnValueType.IsEmpty())
        strPrototype = m_strReturnValueType + " ";
    strPrototype += m_strName + "(";
    for (const auto* pArgument : ObjectsOf<const CActionArgument>(m_Arguments)) {
        strPrototype += pArgument->m_strType + " " + pArgument->m_strName;
        if (!pArgument->m_strDefault.IsEmpty())
            strPrototype += " = " + pArgument->m_strDefault;
        strPrototype += ", ";
    }
    // Each argument has added ", ", and TrimRight strips any trailing run of these characters:
    // "nil N(string A, " becomes "nil N(string A". Without arguments the text ends in "(" and
    // nothing is cut.
    strPrototype.TrimRight(", ");
    return strPrototype + ")";
}

CActionTemplate* CActionTemplate::CreateCopy() const
{
    auto* pCopy = new CActionTemplate;
    pCopy->m_strName = m_strName;
    pCopy->m_strDescription = m_strDescription;
    pCopy->m_strReturnValueType = m_strReturnValueType;
    pCopy->m_bListedInEditor = m_bListedInEditor;
    pCopy->m_bListedInWizard = m_bListedInWizard;
    pCopy->m_nOrigin = m_nOrigin;
    pCopy->m_strPluginName = m_strPluginName;
    // Both templates delete their arguments, so sharing the pointers would delete them twice.
    // Copying is written out field by field, and a new field must be added here too.
    for (const auto* pActionArgument : ObjectsOf<const CActionArgument>(m_Arguments))
        pCopy->m_Arguments.AddTail(new CActionArgument(*pActionArgument));
    return pCopy;
}
