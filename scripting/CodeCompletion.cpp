#include "scripting/CodeCompletion.h"

#include "common/TextFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionTemplate.h"
#include "scripting/LuaLineScanner.h"
#include "scripting/NamedEntryFile.h"

#include <algorithm>

namespace {

// Completion without templates offers no actions.
auto TemplatesOf(const CObList* pTemplates)
{
    static const CObList kNone{};
    return ObjectsOf<const CActionTemplate>(pTemplates ? *pTemplates : kNone);
}

CString Lower(CString strText)
{
    strText.MakeLower();
    return strText;
}

SEditorPosition GetCaret(const IEditorBuffer& buffer)
{
    SEditorPosition start;
    SEditorPosition end;
    buffer.GetSelection(start, end);
    return end;
}

bool IsWordChar(char ch)
{
    return CLuaLineScanner::IsIdentifierChar(ch) || ch == '.';
}

}  // namespace

void CCodeCompletion::AddConstant(const CString& strName, const CString& strHint)
{
    m_Constants.push_back({strName, strHint});
}

void CCodeCompletion::AddGlobalVariable(const CString& strName, const CString& strHint)
{
    m_Globals.push_back({strName, strHint});
}

void CCodeCompletion::AddConstantsFromFile(const CString& strPath)
{
    (void)ReadNamedEntryFile(strPath, "Constants", "Constant", "Value",
                             [this](const CString& strName, const CString& strHint) { AddConstant(strName, strHint); });
}

void CCodeCompletion::AddGlobalVariablesFromFile(const CString& strPath)
{
    (void)ReadNamedEntryFile(
        strPath, "Globals", "GlobalVar", "Hint",
        [this](const CString& strName, const CString& strHint) { AddGlobalVariable(strName, strHint); });
}

bool CCodeCompletion::IsListedAction(const CString& strName) const
{
    for (const auto* pTemplate : TemplatesOf(m_pTemplates)) {
        if (pTemplate->m_bListedInEditor && pTemplate->m_strName == strName)
            return true;
    }
    return false;
}

void CCodeCompletion::BuildNameLists()
{
    m_AllNames.clear();
    m_ObjectNames.clear();
    for (const SNamedHint& global : m_Globals)
        m_AllNames.push_back(global.m_strName);
    for (const SNamedHint& constant : m_Constants)
        m_AllNames.push_back(constant.m_strName);
    for (const auto* pTemplate : TemplatesOf(m_pTemplates)) {
        if (!pTemplate->m_bListedInEditor)
            continue;
        m_AllNames.push_back(pTemplate->m_strName);
        const int nDot = pTemplate->m_strName.Find('.');
        if (nDot < 0)
            continue;
        const CString strObject = pTemplate->m_strName.Left(nDot);
        if (std::find(m_ObjectNames.begin(), m_ObjectNames.end(), strObject) == m_ObjectNames.end())
            m_ObjectNames.push_back(strObject);
    }
}

const std::vector<CString>& CCodeCompletion::BuildMemberList(CString strWord)
{
    m_MemberNames.clear();
    if (strWord.IsEmpty())
        return m_MemberNames;
    strWord.TrimRight('.');
    const int nLength = strWord.GetLength();
    for (const auto* pTemplate : TemplatesOf(m_pTemplates)) {
        const CString& strName = pTemplate->m_strName;
        if (strName.GetLength() > nLength && strName.Left(nLength) == strWord && strName[nLength] == '.')
            m_MemberNames.push_back(strName.Mid(nLength + 1));
    }
    return m_MemberNames;
}

std::vector<SCodeListItem> CCodeCompletion::GetListItems(const CString& strCaretLine, bool& bMemberList)
{
    std::vector<SCodeListItem> items;
    if (!bMemberList) {
        const int nStart = CLuaLineScanner::FindIdentifierStart(strCaretLine, strCaretLine.GetLength());
        bMemberList = nStart >= 0 && !BuildMemberList(strCaretLine.Mid(nStart)).empty();
    }
    if (bMemberList) {
        for (const CString& strMember : m_MemberNames)
            items.push_back({strMember, CODE_ITEM_ACTION});
        return items;
    }
    for (const auto* pTemplate : TemplatesOf(m_pTemplates))
        items.push_back({pTemplate->m_strName, CODE_ITEM_ACTION});
    for (const SNamedHint& constant : m_Constants)
        items.push_back({constant.m_strName, CODE_ITEM_CONSTANT});
    for (const SNamedHint& global : m_Globals)
        items.push_back({global.m_strName, CODE_ITEM_GLOBAL});
    return items;
}

CString CCodeCompletion::GetItemTip(const SCodeListItem& item) const
{
    CString strTip;
    auto findHint = [&](const std::vector<SNamedHint>& entries) -> const CString* {
        for (const SNamedHint& entry : entries) {
            if (entry.m_strHint.Left(item.m_strText.GetLength()) == item.m_strText)
                return &entry.m_strHint;
        }
        return nullptr;
    };
    switch (item.m_nKind) {
    case CODE_ITEM_ACTION:
        for (const auto* pTemplate : TemplatesOf(m_pTemplates)) {
            if (pTemplate->m_strName == item.m_strText) {
                strTip = pTemplate->GetPrototype();
                break;
            }
        }
        break;
    case CODE_ITEM_CONSTANT: {
        const CString* pHint = findHint(m_Constants);
        strTip = pHint ? *pHint : item.m_strText;
        break;
    }
    case CODE_ITEM_GLOBAL: {
        const CString* pHint = findHint(m_Globals);
        strTip = pHint ? pHint->Mid(item.m_strText.GetLength() + 1) : item.m_strText;
        break;
    }
    }
    return TruncateWithEllipsis(strTip, kMaxTipLength);
}

CString CCodeCompletion::ComposeMemberChoice(const CString& strSelected, const CString& strCaretLine,
                                             const CString& strMember)
{
    const int nDot = strSelected.ReverseFind('.');
    if (nDot >= 0)
        return strSelected.Left(nDot + 1) + strMember;
    if (!strCaretLine.IsEmpty() && strCaretLine[strCaretLine.GetLength() - 1] == '.')
        return strSelected + strMember;
    return strSelected + "." + strMember;
}

bool CCodeCompletion::FindCompletion(const CString& strWord, CString& strCandidate) const
{
    const CString strPrefix = Lower(strWord);
    auto findUnique = [&](const std::vector<CString>& names) {
        const CString* pMatch = nullptr;
        for (const CString& strName : names) {
            if (Lower(strName).Left(strPrefix.GetLength()) != strPrefix)
                continue;
            if (pMatch)
                return false;
            pMatch = &strName;
        }
        if (pMatch)
            strCandidate = *pMatch;
        return pMatch != nullptr;
    };
    return findUnique(m_AllNames) || findUnique(m_ObjectNames);
}

void CCodeCompletion::GetWordRangeAtCaret(const IEditorBuffer& buffer, SEditorPosition& start, SEditorPosition& end)
{
    buffer.GetSelection(start, end);
    const CString strLine = buffer.GetLineText(end.m_nLine);
    if (strLine.IsEmpty())
        return;
    const int nEnd = CLuaLineScanner::FindIdentifierEnd(strLine, end.m_nColumn - 1);
    const int nStart = CLuaLineScanner::FindIdentifierStart(strLine, nEnd - 1);
    start = {end.m_nLine, std::max(nStart, 0)};
    end = {end.m_nLine, nEnd};
}

CString CCodeCompletion::GetActionNameBeforeParen(const IEditorBuffer& buffer, bool bMustBeAction,
                                                  SEditorPosition& anchor) const
{
    const SEditorPosition caret = GetCaret(buffer);
    const CString strLine = buffer.GetLineText(caret.m_nLine);
    int i = std::min(caret.m_nColumn, strLine.GetLength()) - 1;
    if (i >= 0 && strLine[i] == '(')
        --i;
    while (i > 0 && strLine[i] == ' ')
        --i;
    if (i < 0)
        return CString();
    anchor = caret;
    int nStart = i + 1;
    while (nStart > 0 && IsWordChar(strLine[nStart - 1]))
        --nStart;
    const CString strWord = strLine.Mid(nStart, i + 1 - nStart);
    if (!bMustBeAction)
        return strWord;
    return IsListedAction(strWord) ? strWord : CString();
}

int CCodeCompletion::GetArgumentIndexAtCaret(const IEditorBuffer& buffer, const SEditorPosition& anchor)
{
    // Per open parenthesis: the commas passed at its level and the braces or brackets open inside it.
    struct SLevel {
        int m_nCommas = 0;
        int m_nTables = 0;
    };
    std::vector<SLevel> levels(1);
    char chQuote = 0;
    CString strLongClose;  // "]]" or "]==]" while in a long string or comment
    const SEditorPosition caret = GetCaret(buffer);
    for (int nLine = anchor.m_nLine; nLine <= caret.m_nLine; ++nLine) {
        CString strText = buffer.GetLineText(nLine);
        if (nLine == caret.m_nLine)
            strText = strText.Left(caret.m_nColumn);
        if (nLine == anchor.m_nLine) {
            const int nParen = strText.Find('(');
            strText = nParen < 0 ? CString() : strText.Mid(nParen + 1);
        }
        const std::string& text = strText.Str();
        for (size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            const char chNext = i + 1 < text.size() ? text[i + 1] : '\0';
            if (!strLongClose.IsEmpty()) {
                if (text.compare(i, strLongClose.Str().size(), strLongClose.Str()) == 0) {
                    i += strLongClose.Str().size() - 1;
                    strLongClose.Empty();
                }
            } else if (chQuote) {
                if (ch == '\\')
                    ++i;
                else if (ch == chQuote)
                    chQuote = 0;
            } else if (ch == '"' || ch == '\'') {
                chQuote = ch;
            } else if (const int nLevel =
                           CLuaLineScanner::GetLongBracketLevel(text, ch == '-' && chNext == '-' ? i + 2 : i);
                       nLevel >= 0) {
                strLongClose = CString("]" + std::string(static_cast<size_t>(nLevel), '=') + "]");
                i = text.find('[', text.find('[', i) + 1);
            } else if (ch == '-' && chNext == '-') {
                break;
            } else if (ch == '(') {
                levels.emplace_back();
            } else if (ch == ')') {
                levels.pop_back();
                if (levels.empty())
                    return -1;  // the call is closed
            } else if (ch == '{' || ch == '[') {
                ++levels.back().m_nTables;
            } else if ((ch == '}' || ch == ']') && levels.back().m_nTables > 0) {
                --levels.back().m_nTables;
            } else if (ch == ',' && levels.back().m_nTables == 0) {
                ++levels.back().m_nCommas;
            }
        }
    }
    return levels.back().m_nCommas;
}

bool CCodeCompletion::GetPrototypeArgumentRange(const CString& strPrototype, int nArgument, int& nStart, int& nEnd)
{
    const int nOpen = strPrototype.Find('(');
    const int nClose = strPrototype.ReverseFind(')');
    if (nOpen < 0 || nClose <= nOpen + 1 || nArgument < 0)
        return false;
    int nFrom = nOpen + 1;
    for (int i = 0; i < nArgument; ++i) {
        const int nComma = strPrototype.Find(", ", nFrom);
        if (nComma < 0 || nComma >= nClose)
            return false;
        nFrom = nComma + 2;
    }
    const int nComma = strPrototype.Find(", ", nFrom);
    nStart = nFrom;
    nEnd = nComma >= 0 && nComma < nClose ? nComma : nClose;
    return true;
}
