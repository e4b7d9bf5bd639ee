#include "screens/DrawTextLayout.h"

#include "platform/base/CodePage.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>

namespace {

constexpr int kTabChars = 8;

CString ExpandTabs(const CString& strText)
{
    CString strResult;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] != '\t') {
            strResult += strText[i];
            continue;
        }
        do
            strResult += ' ';
        while (strResult.GetLength() % kTabChars != 0);
    }
    return strResult;
}

bool IsDoubleByteAt(const CString& strText, int nPos)
{
    return CCodePage::CharLength(strText.GetString() + nPos) == 2;
}

// The end of the next piece that moves to another line as a whole: the spaces before it and a word, or one
// double-byte character, after which a line of Japanese, Chinese or Korean may end as well as after a space.
int PieceEnd(const CString& strText, int nPos)
{
    const int nLength = strText.GetLength();
    int nEnd = nPos;
    while (nEnd < nLength && strText[nEnd] == ' ')
        ++nEnd;
    if (nEnd < nLength && IsDoubleByteAt(strText, nEnd))
        return nEnd + 2;
    while (nEnd < nLength && strText[nEnd] != ' ' && !IsDoubleByteAt(strText, nEnd))
        ++nEnd;
    return nEnd;
}

}  // namespace

void CDrawTextLayout::Layout(const CString& strText, const CRect& rect, UINT nFormat)
{
    const CString strExpanded = (nFormat & DT_EXPANDTABS) ? ExpandTabs(strText) : strText;
    std::vector<CString> lines;
    if (nFormat & DT_SINGLELINE) {
        lines.push_back(strExpanded);
    } else {
        for (const CString& strParagraph : SplitParagraphs(strExpanded)) {
            if (nFormat & DT_WORDBREAK)
                WrapParagraph(strParagraph, rect.Width(), lines);
            else
                lines.push_back(strParagraph);
        }
    }
    PlaceLines(lines, rect, nFormat);
}

CString CDrawTextLayout::StripPrefix(const CString& strText, int& nUnderline)
{
    nUnderline = -1;
    CString strResult;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] == '&' && i + 1 < strText.GetLength()) {
            ++i;
            if (strText[i] != '&' && nUnderline < 0)
                nUnderline = strResult.GetLength();
        } else if (strText[i] == '&') {
            continue;  // a mark with nothing after it
        }
        strResult += strText[i];
    }
    return strResult;
}

std::vector<CString> CDrawTextLayout::SplitParagraphs(const CString& strText)
{
    std::vector<CString> paragraphs(1);
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < strText.GetLength() && strText[i + 1] == '\n')
                ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += ch;
        }
    }
    return paragraphs;
}

// Words move to the next line as a whole; a word wider than the rectangle stands alone and overhangs.
void CDrawTextLayout::WrapParagraph(const CString& strParagraph, int nWidth, std::vector<CString>& lines) const
{
    // A paragraph that fits is one line: measured once rather than once a word, as a text is laid out each
    // time a screen is drawn.
    int nIgnored = 0;
    if (m_Measure(StripPrefix(strParagraph, nIgnored)) <= nWidth) {
        lines.push_back(CString(strParagraph).TrimRight(' '));
        return;
    }
    CString strLine;
    int nPos = 0;
    const int nLength = strParagraph.GetLength();
    while (nPos < nLength) {
        const int nEnd = PieceEnd(strParagraph, nPos);
        const CString strCandidate = strLine + strParagraph.Mid(nPos, nEnd - nPos);
        if (!strLine.IsEmpty() && m_Measure(StripPrefix(strCandidate, nIgnored)) > nWidth) {
            lines.push_back(strLine);
            strLine = strParagraph.Mid(nPos, nEnd - nPos).TrimLeft(' ');
        } else {
            strLine = strCandidate;
        }
        nPos = nEnd;
    }
    lines.push_back(strLine.TrimRight(' '));
}

void CDrawTextLayout::PlaceLines(const std::vector<CString>& lines, const CRect& rect, UINT nFormat)
{
    m_Lines.clear();
    int nTop = rect.top;
    if ((nFormat & DT_SINGLELINE) && (nFormat & DT_VCENTER))
        nTop = rect.top + (rect.Height() - m_nLineHeight) / 2;
    int nWidest = 0;
    for (const CString& strLine : lines) {
        SDrawTextLine line;
        line.strText = (nFormat & DT_NOPREFIX) ? strLine : StripPrefix(strLine, line.nUnderline);
        const int nWidth = m_Measure(line.strText);
        nWidest = std::max(nWidest, nWidth);
        int nLeft = rect.left;
        if (nFormat & DT_CENTER)
            nLeft = rect.left + (rect.Width() - nWidth) / 2;
        else if (nFormat & DT_RIGHT)
            nLeft = rect.right - nWidth;
        line.rect.SetRect(nLeft, nTop, nLeft + nWidth, nTop + m_nLineHeight);
        nTop += m_nLineHeight;
        m_Lines.push_back(line);
    }
    m_CalcRect.SetRect(rect.left, rect.top, rect.left + nWidest,
                       rect.top + m_nLineHeight * static_cast<int>(m_Lines.size()));
}
