#pragma once
// The process code page chosen as a Windows system chooses its ANSI code page from the user's locale: by
// the language of the first of LC_ALL, LC_CTYPE and LANG that is set (the region for Chinese, the script
// for Serbian and Azerbaijani). TESSALY_CODE_PAGE overrides it for one run, so a build server builds a
// project of any language whatever its own locale. Every program chooses once, before it reads its
// command line; what it writes to the console and to a build log goes out in the locale's encoding.

#include "platform/base/CodePage.h"

#include <functional>
#include <string>
#include <string_view>

/// The choice of a run.
struct SCodePageChoice {
    UINT nCodePage = CP_WINDOWS_1252;
    /// What chose it: "TESSALY_CODE_PAGE=1253", "LANG=ru_RU.UTF-8", ...; empty when no variable is set.
    std::string strFrom;
    /// The locale's encoding as iconv names it; empty passes the code page's own bytes.
    std::string strCharset;
};

class CLocaleCodePage {
public:
    using FGetEnv = std::function<const char*(const char*)>;

    static constexpr const char* kOverrideVariable = "TESSALY_CODE_PAGE";

    /// The ANSI code page of a locale name such as "ru_RU.UTF-8" or "sr_RS@latin"; 1252 for every
    /// language without a page of its own, "C" and "POSIX" among them.
    static UINT CodePageOfLocale(std::string_view strLocale);
    /// The encoding of a locale name's texts: its codeset ("UTF-8" however it is spelt), else what the
    /// system says of the locale, else UTF-8 ("C" and "POSIX" too: their ASCII cannot show a name).
    static std::string CharsetOfLocale(std::string_view strLocale);
    /// The page a value of TESSALY_CODE_PAGE names ("1251", "cp1251", "windows-1251"), or 0 when it
    /// names none of the pages a locale can choose.
    static UINT ParseCodePage(std::string_view strValue);

    /// The choice the variables make; false, with the reason, when TESSALY_CODE_PAGE names no page.
    [[nodiscard]] static bool Choose(const FGetEnv& getEnv, SCodePageChoice& choice, std::string& strError);
    /// Chooses from the process's environment and makes the choice the process's; false, with the
    /// reason, when the override names no page or the system cannot convert the page chosen.
    [[nodiscard]] static bool ApplyFromEnvironment(std::string& strError);
    /// Makes a choice the process's; false when the system cannot convert its page.
    [[nodiscard]] static bool Apply(const SCodePageChoice& choice);

    /// "1251 (LANG=ru_RU.UTF-8)": the page in force and what chose it.
    static std::string Describe();
    /// Code page text in the locale's encoding: what goes to the console and into a log file.
    static std::string ToLocaleText(std::string_view text);
};
