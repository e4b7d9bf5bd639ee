/*
 * Finds the action call around the caret by scanning one line of text and lets the dialogs change
 * it. GetActionAtCaret locates the call, ParseActionAtCaret widens it to the whole statement and
 * fills an action record, and EditAction writes the result back over the same columns.
 * NewActionWizard needs no parsing and inserts at the selection. The parser holds no state but the
 * template list, which must outlive it.
 */
#include "scripting/ActionCallParser.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionTemplate.h"
#include "scripting/LuaLineScanner.h"
#include "scripting/TSYAction.h"

#include <vector>

namespace {

constexpr const char* kStatementEnd = ";";
constexpr const char* kLineBreak = "\r\n";

// The end of the selection serves as the caret, so with text selected the call at its end is the
// one considered.
CString GetCaretLine(const IEditorBuffer& buffer, int& nCaret)
{
    SEditorPosition start;
    SEditorPosition end;
    buffer.GetSelection(start, end);
    nCaret = end.m_nColumn;
    return buffer.GetLineText(end.m_nLine);
}

CString WithoutTrailingSpaces(CString strText)
{
    strText.TrimRight(" ");
    return strText;
}

}  // namespace

bool CActionCallParser::IsListedName(const CString& strName) const
{
    if (!m_pTemplates || strName.IsEmpty())
        return false;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(*m_pTemplates)) {
        if (pTemplate->m_bListedInEditor && pTemplate->m_strName == strName)
            return true;
    }
    return false;
}

CString CActionCallParser::FindActionName(const CString& strText) const
{
    CString strTrimmed(strText);
    strTrimmed.TrimLeft(" ");
    if (strTrimmed.IsEmpty())
        return CString();
    const int nStart = CLuaLineScanner::FindIdentifierStart(strTrimmed, strTrimmed.GetLength() - 1);
    if (nStart < 0)
        return CString();
    // The scan stops before the last character; it belongs to the name whenever it may.
    const CString strName = strTrimmed.Mid(nStart);
    return IsListedName(strName) ? strName : CString();
}

// Unlike IsListedName this ignores whether the template is listed in the editor; EditAction
// arrives here with a name that has already passed that test.
const CActionTemplate* CActionCallParser::FindTemplate(const CString& strName) const
{
    if (!m_pTemplates)
        return nullptr;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(*m_pTemplates)) {
        if (pTemplate->m_strName == strName)
            return pTemplate;
    }
    return nullptr;
}

SActionCallRange CActionCallParser::GetActionAtCaret(const IEditorBuffer& buffer) const
{
    int c = 0;
    const CString strLine = GetCaretLine(buffer, c);
    const CString strScan = strLine + " ";
    const std::vector<LuaCharKind> kinds = CLuaLineScanner::GetCharKinds(strLine);
    // Tells code from the other character kinds of the line and answers false for columns outside
    // it, so that a name or "(" that is not code starts no call.
    auto isCode = [&](int i) {
        return i >= 0 && i < strLine.GetLength() && kinds[static_cast<size_t>(i)] == LUA_CHAR_CODE;
    };

    const int e = CLuaLineScanner::FindIdentifierEnd(strLine, c);
    const CString strHead = WithoutTrailingSpaces(strLine.Left(e));
    const int s = CLuaLineScanner::FindIdentifierStart(strHead, strHead.GetLength());
    // The name under the caret is tried first: on "B" in "A(B(1))" the result is B, although the
    // caret is also inside A's parentheses. A name that is not listed, such as the "x" in "A(x)",
    // falls through to the search below, which finds A.
    if (s >= 0 && s <= c && isCode(s)) {
        const CString strName = FindActionName(strHead.Mid(s));
        if (!strName.IsEmpty())
            return {strName, s, CLuaLineScanner::FindCallEnd(strScan, s)};
    }

    CString strWork = strLine;
    // Goes through the opening parentheses from right to left, so the first call that encloses the
    // caret is the innermost. In "A(B(1), 2)" with the caret at 8, B spans 3 to 5 and is passed
    // over, then A spans 1 to 9 and is returned.
    for (int p = strWork.ReverseFind('('); p >= 0; p = strWork.ReverseFind('(')) {
        // The cut must come before both "continue" statements; otherwise ReverseFind would return
        // the same parenthesis again and the loop would not end.
        strWork = strWork.Left(p);
        if (!isCode(p))
            continue;
        const CString strName = FindActionName(strWork);
        if (strName.IsEmpty())
            continue;
        const CString strBefore = WithoutTrailingSpaces(strWork);
        const int nStart = CLuaLineScanner::FindIdentifierStart(strBefore, strBefore.GetLength());
        if (nStart < 0)
            return {};
        const int nEnd = CLuaLineScanner::FindCallEnd(strScan, p - 1);
        if (p <= c && c <= nEnd)
            return {strName, nStart, nEnd};
    }
    return {};
}

SActionStatement CActionCallParser::ParseActionAtCaret(const IEditorBuffer& buffer, CTSYAction* pAction) const
{
    const SActionCallRange call = GetActionAtCaret(buffer);
    if (call.m_strName.IsEmpty())
        return {};
    SActionStatement statement;
    statement.m_strName = call.m_strName;
    statement.m_nStart = call.m_nStart;
    // The call's end is the column of ")" itself, the statement's end the column after it, as a
    // selection needs.
    statement.m_nEnd = call.m_nEnd + 1;
    // Without an action record the start stays at the name and m_strText stays empty; the result
    // variable is not looked for.
    if (!pAction)
        return statement;
    int c = 0;
    const CString strLine = GetCaretLine(buffer, c);
    CString strResultVar;
    statement.m_nStart = CLuaLineScanner::FindStatementStart(strLine, call.m_nStart, strResultVar);
    if (!strResultVar.IsEmpty())
        pAction->m_ReturnVariables.AddHead(strResultVar);
    // Both columns are inclusive, hence the 1: in "x = A(1)" start 0 and end 7 give 8 characters.
    statement.m_strText = strLine.Mid(statement.m_nStart, call.m_nEnd - statement.m_nStart + 1);
    pAction->m_Name = call.m_strName;
    CLuaLineScanner::SplitActionArguments(statement.m_strText, pAction->m_Arguments);
    return statement;
}

bool CActionCallParser::EditAction(IEditorBuffer& buffer, IActionDialogs& dialogs,
                                   const SActionDialogContext& context) const
{
    CTSYAction action;
    const SActionStatement statement = ParseActionAtCaret(buffer, &action);
    if (statement.m_strName.IsEmpty())
        return false;
    const CActionTemplate* pTemplate = FindTemplate(statement.m_strName);
    if (!pTemplate)
        return false;
    SEditorPosition selStart;
    SEditorPosition selEnd;
    buffer.GetSelection(selStart, selEnd);
    // Selecting the whole statement makes ReplaceSelection overwrite the old result variable along
    // with the call.
    buffer.SetSelection({selEnd.m_nLine, statement.m_nStart}, {selEnd.m_nLine, statement.m_nEnd});
    const bool bAccepted = dialogs.EditAction(*pTemplate, action, context);
    if (bAccepted)
        buffer.ReplaceSelection(action.GetTypedLuaCallText(pTemplate));
    // Runs after Cancel as well, because the statement was selected for the dialog. An earlier
    // selection is not restored, only its end.
    buffer.SetSelection(selEnd, selEnd);
    return bAccepted;
}

bool CActionCallParser::NewActionWizard(IEditorBuffer& buffer, IActionDialogs& dialogs,
                                        const SActionDialogContext& context) const
{
    CTSYAction action;
    if (!dialogs.NewAction(action, context))
        return false;
    buffer.ReplaceSelection(action.GetLuaCallText() + kStatementEnd);
    SEditorPosition start;
    SEditorPosition caret;
    buffer.GetSelection(start, caret);
    // The caret is read again because the insertion moved it. When text follows on the line, no
    // break is added and the caret stays behind the ";".
    if (caret.m_nColumn >= buffer.GetLineText(caret.m_nLine).GetLength()) {
        buffer.InsertText(caret, kLineBreak);
        const SEditorPosition next{caret.m_nLine + 1, 0};
        buffer.SetSelection(next, next);
    }
    return true;
}
