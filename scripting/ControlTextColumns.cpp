/*
 * Converts a position in one line between code-page bytes and UTF-8 bytes by cutting the line
 * there and measuring the converted prefix. Both directions clamp the position to the line and
 * move it back to the start of a character, so half a character is not converted.
 */
#include "scripting/ControlTextColumns.h"

#include "platform/base/CodePage.h"

#include <algorithm>

namespace {

bool IsUtf8Continuation(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

}  // namespace

int CControlTextColumns::ToControl(const CString& strLine, int nColumn)
{
    const std::string& line = strLine.Str();
    const int nLimit = std::clamp(nColumn, 0, static_cast<int>(line.size()));
    int nStart = 0;
    while (nStart < nLimit) {
        // A length below 1 counts as 1, or the loop would never advance.
        const int nChar = std::max(CCodePage::CharLength(line.data() + nStart), 1);
        if (nStart + nChar > nLimit)
            break;
        nStart += nChar;
    }
    return static_cast<int>(CCodePage::ToUtf8(std::string_view(line.data(), static_cast<size_t>(nStart))).size());
}

int CControlTextColumns::FromControl(std::string_view utf8Line, int nOffset)
{
    size_t nEnd = static_cast<size_t>(std::clamp(nOffset, 0, static_cast<int>(utf8Line.size())));
    // For the bytes C3 A9, offset 1 moves back to 0; offset 2 is the line's end and stays.
    while (nEnd > 0 && nEnd < utf8Line.size() && IsUtf8Continuation(utf8Line[nEnd]))
        --nEnd;
    return static_cast<int>(CCodePage::FromUtf8(utf8Line.substr(0, nEnd)).size());
}
