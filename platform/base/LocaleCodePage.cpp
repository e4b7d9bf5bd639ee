/*
 * Turns the locale variables and the override into one choice of code page and output encoding,
 * then answers from that choice. ApplyFromEnvironment drives the start-up path: Choose reads the
 * variables through a callback, CodePageOfLocale and CharsetOfLocale each split the locale name
 * and settle their half, and Apply hands the page to CCodePage and stores the choice in g_Choice.
 * Describe and ToLocaleText read g_Choice, so they reflect a choice only after Apply has
 * succeeded.
 */
#include "platform/base/LocaleCodePage.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
constexpr const char* kUtf8 = "UTF-8";

// A row with a variant (a territory such as "TW", or a modifier such as "@latin") comes before the plain
// row of its language.
struct SLocaleRow {
    const char* pszLanguage;
    const char* pszVariant;
    UINT nCodePage;
};

// Searched from the top and the first hit wins, so a plain row above its variants would hide them.
// Languages and modifiers are in lower case and territories in upper case, because SplitLocale
// folds names that way and the comparison is exact.
constexpr SLocaleRow kLocaleRows[] = {
    {"zh", "TW", 950},      {"zh", "HK", 950},     {"zh", "MO", 950},         {"zh", nullptr, 936},
    {"sr", "@latin", 1250}, {"sr", nullptr, 1251}, {"az", "@cyrillic", 1251}, {"az", nullptr, 1254},
    {"cs", nullptr, 1250},  {"pl", nullptr, 1250}, {"hu", nullptr, 1250},     {"sk", nullptr, 1250},
    {"sl", nullptr, 1250},  {"hr", nullptr, 1250}, {"ro", nullptr, 1250},     {"sq", nullptr, 1250},
    {"ru", nullptr, 1251},  {"uk", nullptr, 1251}, {"be", nullptr, 1251},     {"bg", nullptr, 1251},
    {"mk", nullptr, 1251},  {"kk", nullptr, 1251}, {"el", nullptr, 1253},     {"tr", nullptr, 1254},
    {"he", nullptr, 1255},  {"iw", nullptr, 1255}, {"ar", nullptr, 1256},     {"fa", nullptr, 1256},
    {"ur", nullptr, 1256},  {"et", nullptr, 1257}, {"lv", nullptr, 1257},     {"lt", nullptr, 1257},
    {"vi", nullptr, 1258},  {"th", nullptr, 874},  {"ja", nullptr, 932},      {"ko", nullptr, 949},
};

// The pages a locale can choose; the override takes only these.
constexpr UINT kKnownPages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// language[_territory][.codeset][@modifier]
struct SLocaleName {
    std::string strLanguage;
    std::string strTerritory;
    std::string strCodeset;
    std::string strModifier;
};

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Cuts the part behind the separator off the name.
std::string CutPart(std::string_view& name, char chSeparator)
{
    const size_t nAt = name.find(chSeparator);
    if (nAt == std::string_view::npos)
        return std::string();
    std::string part(name.substr(nAt + 1));
    name = name.substr(0, nAt);
    return part;
}

SLocaleName SplitLocale(std::string_view name)
{
    SLocaleName split;
    // Each cut takes all that follows its separator, so the last part of the name has to go first.
    // "sr_RS.UTF-8@latin" gives up "latin", then "UTF-8", then "RS", and leaves "sr"; cutting at
    // '_' first would make the territory "RS.UTF-8@latin".
    split.strModifier = Lower(CutPart(name, '@'));
    split.strCodeset = CutPart(name, '.');
    split.strTerritory = Upper(CutPart(name, '_'));
    split.strLanguage = Lower(name);
    return split;
}

bool IsUtf8Name(std::string_view name)
{
    const std::string lower = Lower(name);
    return lower == "utf-8" || lower == "utf8";
}

bool MatchesVariant(const SLocaleName& name, const char* pszVariant)
{
    if (!pszVariant)
        return true;
    if (pszVariant[0] == '@')
        return name.strModifier == pszVariant + 1;
    return name.strTerritory == pszVariant;
}

// The codeset the system gives a locale it has; empty when it has none of that name.
std::string SystemCharsetOf(std::string_view strLocale)
{
    const std::string name(strLocale);
    locale_t loc = newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (!loc)
        return std::string();
    // Copied before freelocale, since the text nl_langinfo_l returns may belong to the locale
    // object.
    std::string strCharset = nl_langinfo_l(CODESET, loc);
    freelocale(loc);
    return strCharset;
}

bool IsAsciiName(std::string_view name)
{
    return name == "ANSI_X3.4-1968" || Lower(name) == "ascii" || Lower(name) == "us-ascii";
}

// Written by Apply and read by Describe and ToLocaleText without a lock, so Apply has to finish
// before other threads call those.
SCodePageChoice g_Choice;

}  // namespace

// "zh_TW.UTF-8" stops at the TW row with 950; "zh_SG" passes the three territory rows and lands on
// the plain one, 936; "en_US" matches no row and gets 1252.
UINT CLocaleCodePage::CodePageOfLocale(std::string_view strLocale)
{
    const SLocaleName name = SplitLocale(strLocale);
    for (const SLocaleRow& row : kLocaleRows)
        if (name.strLanguage == row.pszLanguage && MatchesVariant(name, row.pszVariant))
            return row.nCodePage;
    return CP_WINDOWS_1252;
}

std::string CLocaleCodePage::CharsetOfLocale(std::string_view strLocale)
{
    const SLocaleName name = SplitLocale(strLocale);
    std::string strCharset = name.strCodeset;
    // A codeset in the name wins without asking the system. An empty name is not passed on,
    // because newlocale takes that as a request to read the environment.
    if (strCharset.empty() && !strLocale.empty())
        strCharset = SystemCharsetOf(strLocale);
    if (strCharset.empty() || IsUtf8Name(strCharset) || IsAsciiName(strCharset))
        return kUtf8;
    return strCharset;
}

UINT CLocaleCodePage::ParseCodePage(std::string_view strValue)
{
    // One prefix at most comes off, in either letter case: "CP1251" becomes "1251", while
    // "windows-cp1251" keeps "cp1251" and fails the digit test below.
    for (const char* pszPrefix : {"windows-", "cp"})
        if (Lower(strValue.substr(0, std::char_traits<char>::length(pszPrefix))) == pszPrefix) {
            strValue.remove_prefix(std::char_traits<char>::length(pszPrefix));
            break;
        }
    // At most five digits keep std::stoul far from overflow, so it cannot throw here.
    if (strValue.empty() || strValue.size() > 5 ||
        !std::all_of(strValue.begin(), strValue.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    const UINT nPage = static_cast<UINT>(std::stoul(std::string(strValue)));
    return std::find(std::begin(kKnownPages), std::end(kKnownPages), nPage) != std::end(kKnownPages) ? nPage : 0;
}

bool CLocaleCodePage::Choose(const FGetEnv& getEnv, SCodePageChoice& choice, std::string& strError)
{
    choice = SCodePageChoice();
    std::string strLocale;
    for (const char* pszVariable : kLocaleVariables)
        if (const char* pszValue = getEnv(pszVariable); pszValue && *pszValue) {
            strLocale = pszValue;
            choice.strFrom = std::string(pszVariable) + "=" + strLocale;
            break;
        }
    choice.nCodePage = CodePageOfLocale(strLocale);
    choice.strCharset = CharsetOfLocale(strLocale);
    const char* pszOverride = getEnv(kOverrideVariable);
    if (!pszOverride || !*pszOverride)
        return true;
    // The override replaces the page and its origin but not strCharset. With LANG=ru_RU.UTF-8 and
    // an override of 1253 the page is 1253 and output still goes out as UTF-8. A value that names
    // no page leaves nCodePage at 0 in the failed choice.
    choice.nCodePage = ParseCodePage(pszOverride);
    choice.strFrom = std::string(kOverrideVariable) + "=" + pszOverride;
    if (choice.nCodePage != 0)
        return true;
    strError = std::string(kOverrideVariable) + "=\"" + pszOverride +
        "\" names no code page this program knows; it takes 874, 932, 936, 949, 950 or 1250 to 1258 "
        "(also written cp1251 or windows-1251)";
    return false;
}

bool CLocaleCodePage::Apply(const SCodePageChoice& choice)
{
    // The page is set first: if that fails, g_Choice still holds the earlier choice.
    if (!CCodePage::SetACP(choice.nCodePage))
        return false;
    g_Choice = choice;
    return true;
}

bool CLocaleCodePage::ApplyFromEnvironment(std::string& strError)
{
    SCodePageChoice choice;
    if (!Choose([](const char* pszName) { return std::getenv(pszName); }, choice, strError))
        return false;
    if (Apply(choice))
        return true;
    strError = "code page " + std::to_string(choice.nCodePage) + " (" + choice.strFrom +
        ") cannot be converted on this system";
    return false;
}

std::string CLocaleCodePage::Describe()
{
    const UINT nPage = CCodePage::GetACP();
    std::string strText = std::to_string(nPage);
    // The origin is shown only while the page in force is the one it chose; after a different page
    // is set through CCodePage, the number stands alone.
    if (g_Choice.nCodePage == nPage && !g_Choice.strFrom.empty())
        strText += " (" + g_Choice.strFrom + ")";
    return strText;
}

std::string CLocaleCodePage::ToLocaleText(std::string_view text)
{
    // This is the state before a successful Apply; Choose always fills in a charset.
    if (g_Choice.strCharset.empty())
        return std::string(text);
    if (IsUtf8Name(g_Choice.strCharset))
        return CCodePage::ToUtf8(text);
    return CCodePage::ToCharset(text, g_Choice.strCharset);
}
