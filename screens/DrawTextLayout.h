#pragma once
// Where the system's text drawing puts a text in a rectangle, by the DT_* format flags: lines broken at
// line ends and, with DT_WORDBREAK, between words to fit the width; "&" marks the next character as the
// mnemonic (underlined) unless DT_NOPREFIX, "&&" stands for "&"; each line aligned left, centred
// (DT_CENTER) or right (DT_RIGHT); a single line (DT_SINGLELINE) centred vertically with DT_VCENTER.
// The window layer measures and draws; this only places.

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

#include <functional>
#include <vector>

/// One line as it is drawn.
struct SDrawTextLine {
    CString strText;  // without the mnemonic marks
    int nUnderline = -1;  // index of the mnemonic character in strText, -1 when none
    CRect rect;  // where the line is drawn, as wide as its text
};

class CDrawTextLayout {
public:
    /// The width of a text drawn as one line.
    using CMeasure = std::function<int(const CString&)>;

    /// nLineHeight is the font's line height.
    CDrawTextLayout(CMeasure measure, int nLineHeight) : m_Measure(std::move(measure)), m_nLineHeight(nLineHeight) {}

    /// Lays the text out in the rectangle. An empty text still takes one line.
    void Layout(const CString& strText, const CRect& rect, UINT nFormat);

    const std::vector<SDrawTextLine>& GetLines() const { return m_Lines; }
    /// What DT_CALCRECT gives: the rectangle's top-left corner, as wide as the widest line and as high as
    /// the lines.
    CRect GetCalcRect() const { return m_CalcRect; }

private:
    /// The text without mnemonic marks, and the index of the marked character (-1 when none).
    static CString StripPrefix(const CString& strText, int& nUnderline);
    static std::vector<CString> SplitParagraphs(const CString& strText);
    void WrapParagraph(const CString& strParagraph, int nWidth, std::vector<CString>& lines) const;
    void PlaceLines(const std::vector<CString>& lines, const CRect& rect, UINT nFormat);

    CMeasure m_Measure;
    int m_nLineHeight;
    std::vector<SDrawTextLine> m_Lines;
    CRect m_CalcRect;
};
