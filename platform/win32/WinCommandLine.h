#pragma once
// Windows command-line texts turned into argument vectors, so that programs started here receive the
// arguments a Windows program would parse from the same text; no shell ever sees the text.

#include "platform/mfc/String.h"

#include <vector>

class CWinCommandLine {
public:
    /// The arguments of a text that follows the program name, by the rules of CommandLineToArgvW:
    /// blanks and tabs separate outside quotes, 2n backslashes before a quote give n and toggle quoting,
    /// 2n+1 give n and a literal quote, other backslashes are literal, and "" inside quotes is a literal
    /// quote that ends the quoted part. Multibyte characters of the code page are never split.
    static std::vector<CString> SplitArguments(const CString& strText);
    /// The argument in double quotes, its quotes and the backslashes before them escaped, so that
    /// SplitArguments gives it back unchanged: C:\a b\ becomes "C:\a b\\", a plain path just gains quotes.
    static CString QuoteArgument(const CString& strArg);
    /// The arguments quoted and joined with blanks.
    static CString JoinArguments(const std::vector<CString>& args);
};
