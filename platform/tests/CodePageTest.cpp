/*
 * Converts text between Windows code pages, UTF-8, UTF-16 and other character sets, and checks
 * both the results and the counts of what could not be converted. Some calls name their page,
 * while others use the active one, which SetACP changes for the whole process. Tests that switch
 * it therefore set Windows-1252 again at their end, so that later tests find the page they expect.
 */
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePageTest, Windows1252RoundTripsThroughUtf8)
{
    // Bytes 1 to 255 include those Windows-1252 leaves unassigned, such as 0x81; they too must
    // come back unchanged and uncounted.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    std::string utf8 = CCodePage::ToUtf8(all);
    int nUnmapped = 0;
    EXPECT_EQ(CCodePage::FromUtf8(utf8, &nUnmapped), all);
    EXPECT_EQ(nUnmapped, 0);
    EXPECT_EQ(CCodePage::ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
}

TEST(CodePageTest, EverySingleBytePageReachesUtf8AsThroughUtf16)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    struct {
        UINT nCodePage;
        char chByte;
        const char* pszUtf8;
    } const rows[] = {
        {1250, '\x8A', "\xC5\xA0"},  // S with caron
        {1251, '\xC0', "\xD0\x90"},  // Cyrillic A
        {1252, '\x80', "\xE2\x82\xAC"},  // euro sign
        {1253, '\xC1', "\xCE\x91"},  // Greek Alpha
        {1253, '\xAA', "\xEF\xBF\xBD"},  // a byte the page lacks
        {1254, '\xD0', "\xC4\x9E"},  // G with breve
        {1255, '\xA4', "\xE2\x82\xAA"},  // new sheqel sign
        {1255, '\xE0', "\xD7\x90"},  // alef: a letter the page may combine with a mark after it
        {1256, '\xC7', "\xD8\xA7"},  // alef
        {1257, '\xD0', "\xC5\xA0"},  // S with caron
        {1258, '\x80', "\xE2\x82\xAC"},  // euro sign
        {1258, '\xD2', "\xCC\x89"},  // combining hook above
        {1258, '\xC3', "\xC4\x82"},  // A with breve, which takes marks
        {874, '\xA1', "\xE0\xB8\x81"},  // ko kai
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCodePage);
        EXPECT_EQ(CCodePage::ToUtf8(std::string(1, row.chByte), row.nCodePage), row.pszUtf8);
        // The byte is tried inside the text and at its very end, where a converter that holds a
        // letter back for a possible combining mark must still give it out.
        EXPECT_EQ(CCodePage::ToUtf8(std::string("ab") + row.chByte + "cd" + row.chByte, row.nCodePage),
                  std::string("ab") + row.pszUtf8 + "cd" + row.pszUtf8);
        EXPECT_EQ(CCodePage::ToUtf8("", row.nCodePage), "");
        // The replacement character stands for a byte the page lacks, so there is no byte to go
        // back to.
        if (std::string(row.pszUtf8) != "\xEF\xBF\xBD") {
            EXPECT_EQ(CCodePage::FromUtf8(row.pszUtf8, nullptr, row.nCodePage), std::string(1, row.chByte));
        }
        // Sends all byte values through the direct conversion and through the detour over UTF-16;
        // the two must agree even where a letter and a mark meet.
        EXPECT_EQ(CCodePage::ToUtf8("x" + all + "x", row.nCodePage),
                  CCodePage::Utf16ToUtf8(CCodePage::ToUtf16("x" + all + "x", row.nCodePage)));
    }
}

TEST(CodePageTest, CharactersOutsideThePageBecomeQuestionMarksAndAreCounted)
{
    int nUnmapped = 0;
    // "a", U+4E2D, U+1F600 (a surrogate pair), "b"
    EXPECT_EQ(CCodePage::FromUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80"
                                  "b",
                                  &nUnmapped),
              "a??b");
    // U+1F600 takes two UTF-16 units but counts as one character, so it adds one question mark and
    // one to the count.
    EXPECT_EQ(nUnmapped, 2);
}

TEST(CodePageTest, InvalidUtf8AndLoneSurrogatesBecomeReplacements)
{
    struct {
        const char* pszIn;
        int nInvalid;
    } const rows[] = {
        {"\xC0\x80", 2},  // overlong NUL: both bytes invalid
        {"\xED\xA0\x80", 1},  // encoded surrogate
        {"\xE2\x82", 1},  // truncated
        {"\xFF", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszIn);
        int nInvalid = 0;
        std::u16string out = CCodePage::Utf8ToUtf16(row.pszIn, &nInvalid);
        EXPECT_GE(nInvalid, 1);
        // Nothing of the bad input may get through: C0 80 must not turn into a NUL, nor ED A0 80
        // into a surrogate.
        for (char16_t c : out)
            EXPECT_EQ(c, 0xFFFD);
    }
    int nInvalid = 0;
    // The high surrogate has no partner, and the b behind it must survive instead of being
    // swallowed as the second half.
    std::u16string lone = {u'a', static_cast<char16_t>(0xD800), u'b'};
    EXPECT_EQ(CCodePage::Utf16ToUtf8(lone, &nInvalid),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(nInvalid, 1);
}

TEST(CodePageTest, DoubleBytePageKeepsCharactersWhole)
{
    ASSERT_TRUE(CCodePage::SetACP(932));
    EXPECT_TRUE(CCodePage::IsLeadByte(0x82));
    std::string sjis = "\x82\xA0";  // HIRAGANA LETTER A
    EXPECT_EQ(CCodePage::ToUtf8(sjis), "\xE3\x81\x82");
    std::string mixed = "a\x83\x61";  // trail byte 'a' must not be upper-cased
    // 0x83 is a lead byte, so the 0x61 behind it belongs to the same character and stays, while
    // the first a becomes A.
    CCodePage::MakeUpper(mixed);
    EXPECT_EQ(mixed, "A\x83\x61");
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    // An unknown page is refused and the active one stays in force.
    EXPECT_FALSE(CCodePage::SetACP(123456));
    EXPECT_EQ(CCodePage::GetACP(), CP_WINDOWS_1252);
}

TEST(CodePageTest, FindUnheldNamesEachCharacterThePageLacksOnceInOrder)
{
    // The missing character stands at index 300, past the first chunk. In the next text the pair's
    // halves fall on indexes 255 and 256.
    const std::u16string kLong = std::u16string(300, u'a') + u"\x5B89";
    // A surrogate pair that straddles the first chunk's end stays one character.
    const std::u16string kStraddling = std::u16string(255, u'a') + u"\U0001F600" + u"b";
    struct {
        UINT nPage;
        std::u16string text;
        std::vector<char32_t> unheld;
    } const rows[] = {
        {1251, u"\x0423\x0441\x0442\x0430\x043D\x043E\x0432\x043A\x0430 \x5B89\x88C5", {0x5B89, 0x88C5}},
        {1251, u"\x5B89-\x5B89", {0x5B89}},
        {1252,
         u"Gr\x00FC\x00DF"
         u"e \x20AC",
         {}},
        {1252, u"a\U0001F600b", {0x1F600}},
        {1252, kLong, {0x5B89}},
        {1252, kStraddling, {0x1F600}},
        {932, u"\x30A4\x30F3\x30B9\x30C8\x30FC\x30EB", {}},
        {932, u"\xC548\xB155", {0xC548, 0xB155}},
        {1253, u"\x0395\x03BB\x03BB\x03B7\x03BD\x03B9\x03BA\x03AC \x0416", {0x0416}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nPage);
        ASSERT_TRUE(CCodePage::SetACP(row.nPage));
        // A character that occurs twice is listed once, as in the row with U+5B89 on both sides of
        // a dash, and a text the page holds completely gives an empty list.
        EXPECT_EQ(CCodePage::FindUnheld(row.text), row.unheld);
    }
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}

TEST(CodePageTest, ToCharsetWritesThePagesTextInAnotherEncoding)
{
    ASSERT_TRUE(CCodePage::SetACP(1251));
    const std::string kRussian = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";
    EXPECT_EQ(CCodePage::ToCharset(kRussian, "KOI8-R"), "\xF5\xD3\xD4\xC1\xCE\xCF\xD7\xCB\xC1");
    // The nine Cyrillic letters have no place in ISO-8859-1, so each gives one question mark.
    EXPECT_EQ(CCodePage::ToCharset(kRussian, "ISO-8859-1"), "?????????");
    // An unknown character set is no failure: the text comes out as UTF-8.
    EXPECT_EQ(CCodePage::ToCharset(kRussian, "no-such-set"), CCodePage::ToUtf8(kRussian));
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}

TEST(CodePageTest, ANativeNameIsSpelledInThePageWithWhatItLacksNamedByNumber)
{
    // Two kinds of trouble are spelled differently. A valid character the page lacks is named by
    // its code point, while bytes that are not valid UTF-8 are named one by one, so a character
    // cut after two bytes gives two entries.
    struct {
        UINT nPage;
        const char* pszNative;
        const char* pszSpelled;
    } const rows[] = {
        {1252, "plain/name.txt", "plain/name.txt"},
        {1252,
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xFC\xDF"
         "e"},
        {1252,
         "\xE6\x97\xA5"
         "dir",
         "<U+65E5>dir"},
        {1252, "\xF0\x9F\x98\x80", "<U+1F600>"},
        {1252,
         "bad\xFF"
         "byte",
         "bad<0xFF>byte"},
        {1252, "cut\xE6\x97", "cut<0xE6><0x97>"},
        {1251,
         "\xD0\x9F"
         "-\xE6\x97\xA5",
         "\xCF-<U+65E5>"},
        {932,
         "\xE3\x82\xA4"
         "x",
         "\x83\x43"
         "x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszNative);
        ASSERT_TRUE(CCodePage::SetACP(row.nPage));
        EXPECT_EQ(CCodePage::SpellNative(row.pszNative), row.pszSpelled);
    }
    ASSERT_TRUE(CCodePage::SetACP(1252));
}
