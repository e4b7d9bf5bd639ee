#include "common/VLDelimitedString.h"

#include <cstdlib>

namespace {

const char* OrEmpty(const char* psz)
{
    return psz ? psz : "";
}

}  // namespace

CVLDelimitedString::CVLDelimitedString(const char* pszText, const char* pszDelimiter, BOOL bKeepEmpty, BOOL bTrim,
                                       const char* pszTrimChars)
    : m_strText(OrEmpty(pszText)),
      m_strDelimiter(OrEmpty(pszDelimiter)),
      m_strTrimChars(OrEmpty(pszTrimChars)),
      m_bKeepEmpty(bKeepEmpty),
      m_bTrim(bTrim)
{
    if (pszText)
        Parse();
}

void CVLDelimitedString::SetString(const char* pszText, const char* pszDelimiter, BOOL bKeepEmpty, BOOL bTrim,
                                   const char* pszTrimChars)
{
    m_strText = OrEmpty(pszText);
    m_strDelimiter = OrEmpty(pszDelimiter);
    m_strTrimChars = OrEmpty(pszTrimChars);
    m_bKeepEmpty = bKeepEmpty;
    m_bTrim = bTrim;
    Parse();
}

void CVLDelimitedString::AddToken(const CString& strToken)
{
    OnToken(strToken);
    m_Tokens.AddTail(strToken);
}

void CVLDelimitedString::Parse()
{
    m_Tokens.RemoveAll();
    m_nCursorIndex = -1;
    m_posCursor = nullptr;
    if (m_strDelimiter.IsEmpty()) {
        m_Tokens.AddTail(m_strText);
        return;
    }
    if (m_bKeepEmpty && m_strText == m_strDelimiter) {
        AddToken(CString());
        AddToken(CString());
        return;
    }
    const int nDelimiter = m_strDelimiter.GetLength();
    for (int nPos = 0;;) {
        if (IsStopRequested())
            return;
        int nMatch = m_strText.Find(m_strDelimiter, nPos);
        CString strToken = nMatch < 0 ? m_strText.Mid(nPos) : m_strText.Mid(nPos, nMatch - nPos);
        if (m_bTrim)
            TrimToken(strToken);
        if (m_bKeepEmpty || !strToken.IsEmpty())
            AddToken(strToken);
        if (nMatch < 0)
            return;
        nPos = nMatch + nDelimiter;
        if (nPos == m_strText.GetLength()) {
            if (m_bKeepEmpty)
                AddToken(CString());
            return;
        }
    }
}

CString CVLDelimitedString::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    // Start from whichever of the head, the tail and the last place is nearest.
    const int nLast = GetCount() - 1;
    const int nFromCursor = m_nCursorIndex < 0 ? nLast + 1 : std::abs(nIndex - m_nCursorIndex);
    if (nIndex < nFromCursor && nIndex <= nLast - nIndex) {
        m_posCursor = m_Tokens.GetHeadPosition();
        m_nCursorIndex = 0;
    } else if (nLast - nIndex < nFromCursor) {
        m_posCursor = m_Tokens.GetTailPosition();
        m_nCursorIndex = nLast;
    }
    for (; m_nCursorIndex > nIndex; --m_nCursorIndex)
        m_Tokens.GetPrev(m_posCursor);
    for (; m_nCursorIndex < nIndex; ++m_nCursorIndex)
        m_Tokens.GetNext(m_posCursor);
    return m_Tokens.GetAt(m_posCursor);
}

bool CVLDelimitedString::Matches(const CString& strToken, const CString& strText, const CString& strUpperText,
                                 BOOL bPartial, BOOL bMatchCase) const
{
    if (!bPartial)
        return bMatchCase ? strToken == strText : strToken.CompareNoCase(strText) == 0;
    if (bMatchCase)
        return strToken.Find(strText) >= 0;
    CString strUpperToken(strToken);
    return strUpperToken.MakeUpper().Find(strUpperText) >= 0;
}

int CVLDelimitedString::Find(const char* pszText, BOOL bMatchCase) const
{
    const CString strText(pszText);
    int nIndex = 0;
    for (POSITION pos = m_Tokens.GetHeadPosition(); pos; ++nIndex)
        if (Matches(m_Tokens.GetNext(pos), strText, CString(), FALSE, bMatchCase))
            return nIndex;
    return -1;
}

POSITION CVLDelimitedString::FindToken(const char* pszText, BOOL bPartial, BOOL bMatchCase, POSITION posStart) const
{
    const CString strText(pszText);
    CString strUpperText(strText);
    strUpperText.MakeUpper();
    for (POSITION pos = posStart ? posStart : m_Tokens.GetHeadPosition(); pos;) {
        POSITION posToken = pos;
        if (Matches(m_Tokens.GetNext(pos), strText, strUpperText, bPartial, bMatchCase))
            return posToken;
    }
    return nullptr;
}

int CVLDelimitedString::FindAllTokens(CStringList& found, const char* pszText, BOOL bPartial, BOOL bMatchCase,
                                      BOOL bClearFirst) const
{
    if (bClearFirst)
        found.RemoveAll();
    int nFound = 0;
    for (POSITION pos = FindToken(pszText, bPartial, bMatchCase); pos;) {
        POSITION posNext = pos;
        found.AddTail(m_Tokens.GetNext(posNext));
        ++nFound;
        pos = posNext ? FindToken(pszText, bPartial, bMatchCase, posNext) : nullptr;
    }
    return nFound;
}

void CVLDelimitedString::TrimToken(CString& strToken) const
{
    if (m_strTrimChars.IsEmpty())
        strToken.Trim();
    else
        strToken.Trim(m_strTrimChars);
}
