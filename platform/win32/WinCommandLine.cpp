#include "platform/win32/WinCommandLine.h"

#include "platform/base/CodePage.h"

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

CString CWinCommandLine::QuoteArgument(const CString& strArg)
{
    const std::string& text = strArg.Str();
    std::string out = "\"";
    size_t nBackslashes = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t nChar = static_cast<size_t>(std::max(1, CCodePage::CharLength(text.c_str() + i)));
        if (nChar == 1 && text[i] == '\\') {
            ++nBackslashes;
        } else if (nChar == 1 && text[i] == '"') {
            out.append(2 * nBackslashes + 1, '\\');
            out += '"';
            nBackslashes = 0;
        } else {
            out.append(nBackslashes, '\\');
            out.append(text, i, nChar);
            nBackslashes = 0;
        }
        i += nChar;
    }
    // Backslashes before the closing quote would escape it: they are doubled.
    out.append(2 * nBackslashes, '\\');
    out += '"';
    return CString(std::move(out));
}

CString CWinCommandLine::JoinArguments(const std::vector<CString>& args)
{
    CString strText;
    for (const CString& strArg : args) {
        if (!strText.IsEmpty())
            strText += ' ';
        strText += QuoteArgument(strArg);
    }
    return strText;
}
