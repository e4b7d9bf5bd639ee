/*
 * Holds the text as lines without their breaks. An edit joins them into one string, changes it at
 * byte offsets and splits it again. ToOffset and ToPosition translate between line and column and
 * an offset in the joined text, where each break counts as two bytes. SetText leaves at least one
 * line, and ToOffset depends on that.
 */
#include "scripting/TextEditorBuffer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kLineBreak = "\r\n";

}  // namespace

CTextEditorBuffer::CTextEditorBuffer(const CString& strText)
{
    SetText(strText.Str());
}

void CTextEditorBuffer::SetText(const std::string& text)
{
    m_Lines.clear();
    size_t nStart = 0;
    for (;;) {
        const size_t nBreak = text.find('\n', nStart);
        if (nBreak == std::string::npos) {
            // What follows the last break is a line as well, even when empty: "a\n" gives "a" and
            // "", and an empty text gives one empty line.
            m_Lines.push_back(text.substr(nStart));
            return;
        }
        size_t nEnd = nBreak;
        // The first test keeps the look back inside this line, and inside the string when the text
        // begins with a break.
        if (nEnd > nStart && text[nEnd - 1] == '\r')
            --nEnd;
        m_Lines.push_back(text.substr(nStart, nEnd - nStart));
        nStart = nBreak + 1;
    }
}

CString CTextEditorBuffer::GetText() const
{
    std::string text;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        if (i)
            text += kLineBreak;
        text += m_Lines[i];
    }
    return CString(std::move(text));
}

void CTextEditorBuffer::SetCaret(int nLine, int nColumn)
{
    // The position is stored as given; ToOffset brings it into the text when an edit uses it.
    m_SelStart = m_SelEnd = SEditorPosition{nLine, nColumn};
}

CString CTextEditorBuffer::GetLineText(int nLine) const
{
    if (nLine < 0 || nLine >= GetLineCount())
        return CString();
    return CString(m_Lines[static_cast<size_t>(nLine)]);
}

void CTextEditorBuffer::GetSelection(SEditorPosition& start, SEditorPosition& end) const
{
    start = m_SelStart;
    end = m_SelEnd;
}

void CTextEditorBuffer::SetSelection(const SEditorPosition& start, const SEditorPosition& end)
{
    m_SelStart = start;
    m_SelEnd = end;
}

size_t CTextEditorBuffer::ToOffset(const SEditorPosition& pos) const
{
    size_t nOffset = 0;
    const int nLine = std::clamp(pos.m_nLine, 0, GetLineCount() - 1);
    for (int i = 0; i < nLine; ++i)
        nOffset += m_Lines[static_cast<size_t>(i)].size() + 2;
    const auto nLength = static_cast<int>(m_Lines[static_cast<size_t>(nLine)].size());
    return nOffset + static_cast<size_t>(std::clamp(pos.m_nColumn, 0, nLength));
}

SEditorPosition CTextEditorBuffer::ToPosition(size_t nOffset) const
{
    SEditorPosition pos;
    for (const std::string& line : m_Lines) {
        if (nOffset <= line.size()) {
            pos.m_nColumn = static_cast<int>(nOffset);
            return pos;
        }
        nOffset -= line.size() + 2;
        ++pos.m_nLine;
    }
    return pos;
}

void CTextEditorBuffer::ReplaceSelection(const CString& strText)
{
    size_t nStart = ToOffset(m_SelStart);
    size_t nEnd = ToOffset(m_SelEnd);
    // A selection may run backwards, with its end before its start.
    if (nStart > nEnd)
        std::swap(nStart, nEnd);
    std::string text = GetText().Str();
    text.replace(nStart, nEnd - nStart, strText.Str());
    SetText(text);
    // SetText turns a lone LF into CR LF, so the inserted text is measured after the same change:
    // "x\ny" counts 4 bytes, not 3. ToPosition reads the new lines and therefore has to follow
    // SetText.
    const SEditorPosition caret =
        ToPosition(nStart + static_cast<size_t>(CTextEditorBuffer(strText).GetText().GetLength()));
    m_SelStart = m_SelEnd = caret;
}

// The selection keeps its line and column numbers, even when the text goes in ahead of it.
void CTextEditorBuffer::InsertText(const SEditorPosition& pos, const CString& strText)
{
    std::string text = GetText().Str();
    text.insert(ToOffset(pos), strText.Str());
    SetText(text);
}
