#include "platform/win32/WinCommandLine.h"

#include "platform/win32/CodePage.h"

#include <algorithm>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

}  // namespace

std::vector<CString> CWinCommandLine::SplitArguments(const CString& strText)
{
    const std::string& text = strText.Str();
    const size_t nLength = text.size();
    std::vector<CString> args;
    std::string strArg;
    bool bInArg = false;
    bool bInQuotes = false;
    size_t i = 0;
    while (i < nLength) {
        const char ch = text[i];
        if (!bInQuotes && IsBlank(ch)) {
            if (bInArg)
                args.emplace_back(std::move(strArg));
            strArg.clear();
            bInArg = false;
            ++i;
            continue;
        }
        bInArg = true;
        if (ch == '\\') {
            size_t nEnd = text.find_first_not_of('\\', i);
            if (nEnd == std::string::npos)
                nEnd = nLength;
            const size_t nSlashes = nEnd - i;
            if (nEnd < nLength && text[nEnd] == '"') {
                strArg.append(nSlashes / 2, '\\');
                if (nSlashes % 2 == 1) {
                    strArg += '"';
                    ++nEnd;
                }
            } else {
                strArg.append(nSlashes, '\\');
            }
            i = nEnd;
            continue;
        }
        if (ch == '"') {
            ++i;
            if (bInQuotes && i < nLength && text[i] == '"') {
                strArg += '"';
                ++i;
            }
            bInQuotes = !bInQuotes;
            continue;
        }
        // An embedded NUL counts as one byte, never zero.
        const size_t nChar = std::max<size_t>(1, static_cast<size_t>(CCodePage::CharLength(text.c_str() + i)));
        strArg.append(text, i, nChar);
        i += nChar;
    }
    if (bInArg)
        args.emplace_back(std::move(strArg));
    return args;
}
