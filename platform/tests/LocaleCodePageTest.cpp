/*
 * Follows the way from the environment to console text: a locale name gives a code page and an
 * encoding, Choose picks the variable that counts, Apply puts the choice in force, and Describe
 * and ToLocaleText work from it. Choose gets its variables through a lookup function, so the tests
 * leave the process's own environment alone. The page in force is state shared by the tests, so
 * the fixture resets it after each one.
 */
#include "platform/base/LocaleCodePage.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// "Установка" in Windows-1251.
constexpr const char* kRussian1251 = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";
// The same nine letters as above, two bytes each.
constexpr const char* kRussianUtf8 = "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0";

CLocaleCodePage::FGetEnv EnvironmentOf(const std::map<std::string, std::string>& variables)
{
    // The map is captured by value, so the returned pointers stay valid as long as the function
    // object lives. An unset variable gives null, and one set to nothing gives an empty string.
    return [variables](const char* pszName) -> const char* {
        const auto it = variables.find(pszName);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

class LocaleCodePageTest : public ::testing::Test {
protected:
    // A default choice means page 1252 with no source, which the last test expects to find.
    void TearDown() override { ASSERT_TRUE(CLocaleCodePage::Apply(SCodePageChoice())); }
};

}  // namespace

TEST_F(LocaleCodePageTest, EachLocaleChoosesTheAnsiCodePageOfItsLanguage)
{
    // The language decides, with exceptions: the region splits Chinese into 950 (TW, HK, MO) and
    // 936, and the modifier after @ switches the script of Serbian and Azerbaijani. Case is
    // ignored, other languages get 1252, and srx must not be taken for sr.
    struct {
        const char* pszLocale;
        UINT nCodePage;
    } const rows[] = {
        {"ru_RU.UTF-8", 1251}, {"pl_PL.UTF-8", 1250}, {"el_GR.UTF-8", 1253}, {"ja_JP.UTF-8", 932},
        {"zh_CN.UTF-8", 936},  {"zh_TW.UTF-8", 950},  {"ko_KR.UTF-8", 949},  {"de_DE.UTF-8", 1252},
        {"C", 1252},           {"POSIX", 1252},       {"C.UTF-8", 1252},     {"", 1252},
        {"zh_HK.UTF-8", 950},  {"zh_MO.UTF-8", 950},  {"zh_SG.UTF-8", 936},  {"zh", 936},
        {"cs_CZ.UTF-8", 1250}, {"hu_HU", 1250},       {"sk_SK", 1250},       {"sl_SI", 1250},
        {"hr_HR", 1250},       {"ro_RO", 1250},       {"sq_AL", 1250},       {"uk_UA.UTF-8", 1251},
        {"be_BY", 1251},       {"bg_BG", 1251},       {"mk_MK", 1251},       {"kk_KZ", 1251},
        {"sr_RS", 1251},       {"sr_RS@latin", 1250}, {"az_AZ", 1254},       {"az_AZ@cyrillic", 1251},
        {"tr_TR.UTF-8", 1254}, {"he_IL.UTF-8", 1255}, {"ar_EG.UTF-8", 1256}, {"fa_IR", 1256},
        {"ur_PK", 1256},       {"et_EE", 1257},       {"lv_LV", 1257},       {"lt_LT", 1257},
        {"vi_VN", 1258},       {"th_TH.UTF-8", 874},  {"en_US.UTF-8", 1252}, {"fr_CA.UTF-8", 1252},
        {"pt_BR", 1252},       {"hi_IN.UTF-8", 1252}, {"RU_ru.utf8", 1251},  {"srx_RS", 1252},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLocale);
        EXPECT_EQ(CLocaleCodePage::CodePageOfLocale(row.pszLocale), row.nCodePage);
    }
}

TEST_F(LocaleCodePageTest, TheEncodingOfALocaleIsItsCodesetAndUtf8WhereAsciiCouldNotShowAName)
{
    // The codeset stands between the dot and an optional @ modifier. The spelling utf8 is turned
    // into UTF-8, and a name without a codeset gets UTF-8 too.
    struct {
        const char* pszLocale;
        const char* pszCharset;
    } const rows[] = {
        {"ru_RU.UTF-8", "UTF-8"}, {"ja_JP.utf8", "UTF-8"}, {"ru_RU.KOI8-R", "KOI8-R"}, {"C", "UTF-8"},
        {"POSIX", "UTF-8"},       {"", "UTF-8"},           {"C.UTF-8", "UTF-8"},       {"sr_RS.UTF-8@latin", "UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLocale);
        EXPECT_EQ(CLocaleCodePage::CharsetOfLocale(row.pszLocale), row.pszCharset);
    }
}

TEST_F(LocaleCodePageTest, TheFirstLocaleVariableSetChoosesAndTheOverrideWinsForTheRun)
{
    // LC_ALL goes before LC_CTYPE and that before LANG, and an empty variable counts as unset, the
    // override included. The source keeps the value as it was written, so cp932 stays cp932
    // although the page is 932.
    struct SRow {
        std::map<std::string, std::string> variables;
        UINT nCodePage;
        const char* pszFrom;
        const char* pszCharset;
    } const rows[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, 1251, "LANG=ru_RU.UTF-8", "UTF-8"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_CTYPE", "el_GR.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
         932,
         "LC_ALL=ja_JP.UTF-8",
         "UTF-8"},
        {{{"LC_CTYPE", "el_GR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, 1253, "LC_CTYPE=el_GR.UTF-8", "UTF-8"},
        {{{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, 1250, "LANG=pl_PL.UTF-8", "UTF-8"},
        {{{"LANG", "ru_RU.KOI8-R"}}, 1251, "LANG=ru_RU.KOI8-R", "KOI8-R"},
        {{}, 1252, "", "UTF-8"},
        {{{"TESSALY_CODE_PAGE", "1253"}, {"LANG", "ru_RU.UTF-8"}}, 1253, "TESSALY_CODE_PAGE=1253", "UTF-8"},
        {{{"TESSALY_CODE_PAGE", "cp932"}, {"LANG", "C"}}, 932, "TESSALY_CODE_PAGE=cp932", "UTF-8"},
        {{{"TESSALY_CODE_PAGE", "Windows-1251"}}, 1251, "TESSALY_CODE_PAGE=Windows-1251", "UTF-8"},
        {{{"TESSALY_CODE_PAGE", ""}, {"LANG", "zh_TW.UTF-8"}}, 950, "LANG=zh_TW.UTF-8", "UTF-8"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszFrom);
        SCodePageChoice choice;
        std::string strError;
        ASSERT_TRUE(CLocaleCodePage::Choose(EnvironmentOf(row.variables), choice, strError)) << strError;
        EXPECT_EQ(choice.nCodePage, row.nCodePage);
        EXPECT_EQ(choice.strFrom, row.pszFrom);
        EXPECT_EQ(choice.strCharset, row.pszCharset);
    }
}

TEST_F(LocaleCodePageTest, AnOverrideThatNamesNoKnownPageIsAnErrorNotASilentDefault)
{
    // 65001 and 437 are real code pages that are not accepted here. The others test the parsing: a
    // prefix without digits, text or a space behind the number, a sign, and a number too large for
    // 32 bits.
    for (const char* pszValue : {"65001", "abc", "1252x", "cp", "437", "99999999999", "-1251", "1251 "}) {
        SCOPED_TRACE(pszValue);
        SCodePageChoice choice;
        std::string strError;
        // LANG would give 1251, so a fallback to the locale would show up as success.
        EXPECT_FALSE(CLocaleCodePage::Choose(EnvironmentOf({{"TESSALY_CODE_PAGE", pszValue}, {"LANG", "ru_RU.UTF-8"}}),
                                             choice, strError));
        // The quotes in the message make the trailing space of the last value visible.
        EXPECT_EQ(strError,
                  std::string("TESSALY_CODE_PAGE=\"") + pszValue +
                      "\" names no code page this program knows; it takes 874, 932, 936, 949, 950 or 1250 "
                      "to 1258 (also written cp1251 or windows-1251)");
    }
}

TEST_F(LocaleCodePageTest, TheAppliedChoiceIsThePagesInForceAndTheConsoleGetsTheLocalesEncoding)
{
    ASSERT_TRUE(CLocaleCodePage::Apply({1251, "LANG=ru_RU.UTF-8", "UTF-8"}));
    EXPECT_EQ(CCodePage::GetACP(), 1251u);
    EXPECT_EQ(CLocaleCodePage::Describe(), "1251 (LANG=ru_RU.UTF-8)");
    // The bytes are read in the page in force and written in the locale's encoding: D3 becomes D0
    // A3.
    EXPECT_EQ(CLocaleCodePage::ToLocaleText(kRussian1251), kRussianUtf8);

    // Same page, other encoding: still one byte a letter, but D3 now becomes F5.
    ASSERT_TRUE(CLocaleCodePage::Apply({1251, "LANG=ru_RU.KOI8-R", "KOI8-R"}));
    EXPECT_EQ(CLocaleCodePage::ToLocaleText(kRussian1251), "\xF5\xD3\xD4\xC1\xCE\xCF\xD7\xCB\xC1");

    // A page set by other means is named without a source it did not come from.
    ASSERT_TRUE(CCodePage::SetACP(932));
    // The last applied choice was 1251 from LANG, and neither part of it may appear here.
    EXPECT_EQ(CLocaleCodePage::Describe(), "932");
}

TEST_F(LocaleCodePageTest, BeforeAnyChoiceTheConsoleGetsTheCodePagesOwnBytes)
{
    // In UTF-8 the byte FC would have become C3 BC; here it comes back unchanged. The literal is
    // split because the e would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(CLocaleCodePage::ToLocaleText("Gr\xFC\xDF"
                                            "e"),
              "Gr\xFC\xDF"
              "e");
    EXPECT_EQ(CLocaleCodePage::Describe(), "1252");
}
