/*
 * Reads one code template from XML and inserts its text into an editor buffer as whole lines.
 * InsertInto works from the parts and the wrap flag that ReadXML fills.
 */
#include "scripting/CodeTemplate.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "scripting/ActionXmlReading.h"
#include "scripting/EditorBuffer.h"

#include <algorithm>

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kWrapType = "wrap";

int CountLineBreaks(const CString& strText)
{
    return static_cast<int>(std::count(strText.Str().begin(), strText.Str().end(), '\n'));
}

}  // namespace

bool CCodeTemplate::ReadXML(CXMLDocument& doc)
{
    bool bEntered = false;
    if (!EnterOrStayInElement(doc, "Template", bEntered))
        return false;
    CString strName;
    CString strTop;
    // Read into locals first, so an incomplete element leaves the object's earlier values
    // untouched.
    const bool bComplete = ReadChildText(doc, "Name", strName) && ReadChildText(doc, "Top", strTop);
    if (bComplete) {
        m_strName = strName;
        m_strTop = strTop;
        CString strType;
        ReadChildText(doc, "Type", strType);
        m_bWrap = strType == kWrapType;
        m_strBottom.Empty();
        ReadChildText(doc, "Bottom", m_strBottom);
    }
    if (bEntered)
        (void)doc.LeaveElement();
    return bComplete;
}

int CCodeTemplate::InsertInto(IEditorBuffer& buffer) const
{
    SEditorPosition start;
    SEditorPosition end;
    buffer.GetSelection(start, end);
    // The selection's ends may come in reverse order; the code below needs start to be the upper
    // one.
    if (end.m_nLine < start.m_nLine || (end.m_nLine == start.m_nLine && end.m_nColumn < start.m_nColumn))
        std::swap(start, end);
    const SEditorPosition lineStart{start.m_nLine, 0};
    if (!m_bWrap) {
        buffer.InsertText(lineStart, m_strTop + kLineBreak);
    } else if (start == end) {
        buffer.InsertText(lineStart, m_strTop + kLineBreak + m_strBottom + kLineBreak);
    } else {
        buffer.InsertText(lineStart, m_strTop + kLineBreak);
        const int nEndLine = end.m_nLine + CountLineBreaks(m_strTop) + 1;
        buffer.InsertText({nEndLine, buffer.GetLineText(nEndLine).GetLength()}, kLineBreak + m_strBottom);
    }
    return start.m_nLine;
}
