/*
 * Holds one action of a script and turns it into a Lua line, an archive record or an XML element.
 * InitFromTemplate or one of the two readers fills the fields, and the call methods build the line
 * from them. Both call methods share GetReturnPrefix and CloseCall. The names for no action and
 * for a free script line are dealt with before any call is put together. Arguments are Lua text
 * already and are joined without escaping.
 */
#include "scripting/TSYAction.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"

IMPLEMENT_SERIAL(CTSYAction, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kEmptyLuaString = "\"\"";

CString GetListItem(const CStringList& list, int n)
{
    const POSITION pos = list.FindIndex(n);
    return pos ? list.GetAt(pos) : CString();
}

// Trailing runs of empty arguments disappear with the separators behind the last written one.
CString CloseCall(CString strCall)
{
    // TrimRight takes a set of characters, so all commas and blanks at the end go: "F(a, , , "
    // becomes "F(a)", and "F(" becomes "F()".
    strCall.TrimRight(", ");
    return strCall + ")";
}

}  // namespace

void CTSYAction::InitFromTemplate(const CActionTemplate* pTemplate)
{
    if (!pTemplate)
        return;
    // The old lists go before the name is looked at, so choosing no action also leaves no
    // arguments or result variables. The condition and the error mode are not touched.
    m_Arguments.RemoveAll();
    m_ReturnVariables.RemoveAll();
    m_Name = pTemplate->m_strName;
    if (m_Name == kNoActionName)
        return;
    // Starting values are added in template order, which lets GetTypedLuaCallText pair the two
    // lists by position.
    for (const auto* pArgument : ObjectsOf<const CActionArgument>(pTemplate->m_Arguments))
        m_Arguments.AddTail(pArgument->m_strEasyDefault);
    if (!pTemplate->m_strReturnValueType.IsEmpty())
        m_ReturnVariables.AddTail("result");
}

CString CTSYAction::GetArgument(int n) const
{
    return GetListItem(m_Arguments, n);
}

CString CTSYAction::GetReturnVariable(int n) const
{
    return GetListItem(m_ReturnVariables, n);
}

// Empty names are skipped: "a", "" and "b" give "a,b = ". Without any name the prefix is "", and
// the line is a plain call.
CString CTSYAction::GetReturnPrefix() const
{
    CString strPrefix;
    for (POSITION pos = m_ReturnVariables.GetHeadPosition(); pos;) {
        const CString& strVar = m_ReturnVariables.GetNext(pos);
        if (!strVar.IsEmpty())
            strPrefix += strVar + ",";
    }
    strPrefix.TrimRight(',');
    if (!strPrefix.IsEmpty())
        strPrefix += " = ";
    return strPrefix;
}

CString CTSYAction::GetLuaCallText() const
{
    if (m_Name == kNoActionName)
        return CString();
    // The first argument is the whole line here; result variables and further arguments do not
    // appear in it.
    if (m_Name == kScriptActionName)
        return GetArgument(0);
    CString strCall = GetReturnPrefix() + m_Name + "(";
    for (POSITION pos = m_Arguments.GetHeadPosition(); pos;)
        strCall += m_Arguments.GetNext(pos) + ", ";
    return CloseCall(strCall);
}

CString CTSYAction::GetTypedLuaCallText(const CActionTemplate* pTemplate) const
{
    if (!pTemplate || m_Name == kNoActionName || m_Name == kScriptActionName)
        return GetLuaCallText();
    CString strCall = GetReturnPrefix() + m_Name + "(";
    POSITION posArg = m_Arguments.GetHeadPosition();
    // Both lists advance together and the shorter one ends the loop, so arguments the action lacks
    // are not filled in from the template.
    for (POSITION pos = pTemplate->m_Arguments.GetHeadPosition(); pos && posArg;) {
        const auto* pArgument = static_cast<const CActionArgument*>(pTemplate->m_Arguments.GetNext(pos));
        CString strText = m_Arguments.GetNext(posArg);
        // A template of a string and a number with the arguments "" and "5" gives F("", 5). The
        // two quotes also keep an empty string at the end of the call, since CloseCall cuts only
        // commas and blanks.
        if (strText.IsEmpty() && pArgument->m_strType == "string")
            strText = kEmptyLuaString;
        strCall += strText + ", ";
    }
    return CloseCall(strCall);
}

void CTSYAction::Serialize(CArchive& ar)
{
    // The same two calls serve storing and loading, so the version comes first both times and the
    // order of the fields is the stored format.
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Name, m_Arguments, m_ReturnVariables, m_Cond, m_ErrMode);
}

BOOL CTSYAction::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "TSYAction"))
        return FALSE;
    XmlAddStringElem(doc, "Name", m_Name);
    XmlAddStringElem(doc, "Cond", m_Cond);
    XmlAddIntElem(doc, "ErrMode", m_ErrMode);
    XmlWriteStringList(doc, "Arguments", "Arg", m_Arguments);
    XmlWriteStringList(doc, "ReturnVariables", "Var", m_ReturnVariables);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYAction::ReadXML(CXMLDocument& doc)
{
    // Reading appends to the lists, so they are emptied first. This happens before the element is
    // looked for, so a failed read leaves them empty too.
    m_Arguments.RemoveAll();
    m_ReturnVariables.RemoveAll();
    // Taken before the element is entered, so that a missing "Name" can put the document back
    // where the caller had it.
    const SXmlCursor start = XmlGetCursor(doc);
    if (!XmlEnterOrStayElem(doc, "TSYAction"))
        return FALSE;
    if (!XmlReadStringElem(doc, "Name", m_Name)) {
        XmlSetCursor(doc, start);
        return FALSE;
    }
    // Unlike the name, a missing condition or error mode does not fail the read.
    XmlReadStringElem(doc, "Cond", m_Cond);
    XmlReadInt32Elem(doc, "ErrMode", m_ErrMode);
    if (XmlEnterChildElem(doc, "Arguments")) {
        while (doc.FindNextChildElement("Arg"))
            m_Arguments.AddTail(doc.GetChildData());
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "ReturnVariables")) {
        while (doc.FindNextChildElement("Var"))
            m_ReturnVariables.AddTail(doc.GetChildData());
        XmlLeaveElem(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}
