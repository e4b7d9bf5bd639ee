/*
 * Checks the text conversions around the XML document class: escaping and unescaping markup,
 * Base64 in both directions, and the conversions between UTF-8, UTF-16 and the single-byte code
 * page. Most tests run a table of inputs with exact expected bytes, including malformed and
 * cut-off input. The calls are static or free functions, so the tests need no document and no
 * order between them. Where a caller supplies the buffer, passing null first yields the size to
 * allocate.
 */
#include "common/XMLConvert.h"
#include "common/XMLDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Quotes are replaced only on request, and bytes above 127 pass through. With
// XMLINS_KEEP_REFERENCES an ampersand stays if it begins a complete reference, so "&a b;&" has
// both of its ampersands escaped: a space breaks the first and the second has no name or
// semicolon. Without the flag, escaping twice is not harmless: "&amp;" becomes "&amp;amp;".
TEST(XMLDocumentTextTest, EscapeTextReplacesMarkupCharacters)
{
    struct {
        const char* pszText;
        int nFlags;
        const char* pszEscaped;
    } const rows[] = {
        {"a<b&c", 0, "a&lt;b&amp;c"},
        {"x>y", 0, "x&gt;y"},
        {"'\"", 0, "'\""},
        {"'\"", XMLINS_ESCAPE_QUOTES, "&apos;&quot;"},
        {"&amp;x", XMLINS_KEEP_REFERENCES, "&amp;x"},
        {"& x", XMLINS_KEEP_REFERENCES, "&amp; x"},
        {"&#65;&#x41;&_a:b-c.d;", XMLINS_KEEP_REFERENCES, "&#65;&#x41;&_a:b-c.d;"},
        {"&a b;&", XMLINS_KEEP_REFERENCES, "&amp;a b;&amp;"},
        {"&amp;x", 0, "&amp;amp;x"},
        {"caf\xE9 \x80", 0, "caf\xE9 \x80"},
        {"", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CXMLDocument::EscapeText(row.pszText, row.nFlags), row.pszEscaped);
    }
    EXPECT_EQ(CXMLDocument::EscapeText(nullptr, 0), "");
}

// Two outcomes must be kept apart. A reference that is unknown, malformed or names no character
// stays as written, such as 1234567, which is above the Unicode limit of 1114111. A real character
// that the code page lacks becomes a question mark. Entity names are case-sensitive, and in
// "&&lt;" the first ampersand is plain text while the second still starts a reference.
TEST(XMLDocumentTextTest, UnescapeTextDecodesEntitiesAndCharacterReferences)
{
    struct {
        const char* pszText;
        const char* pszPlain;
    } const rows[] = {
        {"&#65;&#x42;&lt;&unknown;", "AB<&unknown;"},
        {"&amp;&gt;&apos;&quot;", "&>'\""},
        {"&AMP;", "&AMP;"},
        {"&amp", "&amp"},
        {"&#0;", "&#0;"},
        {"&#x;", "&#x;"},
        {"&#1234567;", "&#1234567;"},  // beyond the code page
        {"&#12345678;", "&#12345678;"},  // more than seven characters
        {"&#x20AC;", "\x80"},
        {"&#233;", "\xE9"},
        {"&#x3A9;", "?"},  // a character the code page lacks, as a UTF-8 file's would be
        {"&#xD800;", "&#xD800;"},  // no character
        {"&#x1F600;", "?"},
        {"a\r\n b", "a\r\n b"},
        {"&&lt;", "&<"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CXMLDocument::UnescapeText(row.pszText), row.pszPlain);
    }
    EXPECT_EQ(CXMLDocument::UnescapeText("&lt;&gt;", 3), "&lt") << "a reference cut by the length stays";
    // The length counts source bytes: five cover "&lt;" and one more ampersand, which stays as it
    // is.
    EXPECT_EQ(CXMLDocument::UnescapeText("&lt;&gt;", 5), "<&");
    EXPECT_EQ(CXMLDocument::UnescapeText(nullptr), "");
}

// Output starts with a line break, and another follows 16 groups, which is 48 bytes in 64
// characters. A padded last group is also followed by a break, but an unpadded one that does not
// fill the line is not: "abc" ends without one.
TEST(XMLDocumentTextTest, Base64EncodeBreaksLinesLikeTheWriters)
{
    auto encode = [](const std::string& bytes) {
        return CXMLDocument::Base64Encode(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(bytes.size()));
    };
    EXPECT_EQ(encode(""), "\r\n");
    EXPECT_EQ(encode("abc"), "\r\nYWJj");
    EXPECT_EQ(encode("a"), "\r\nYQ==\r\n");
    EXPECT_EQ(encode("ab"), "\r\nYWI=\r\n");
    std::string str48(48, 'A');
    CString strLine = encode(str48);
    EXPECT_EQ(strLine.GetLength(), 2 + 64 + 2);
    EXPECT_EQ(strLine.Right(2), "\r\n");
    EXPECT_EQ(encode(std::string(51, 'A')), strLine + "QUFB");
    EXPECT_EQ(encode(std::string(49, 'A')), strLine + "QQ==\r\n");
    // 47 bytes make 15 full groups and a padded one, so the end of the line and the padding both
    // call for a break; only one is written.
    EXPECT_EQ(encode(std::string(47, 'A')).Right(6), "QUE=\r\n") << "one break after a padded 16th group";
    EXPECT_EQ(encode(std::string(47, 'A')).GetLength(), 2 + 64 + 2);
    EXPECT_EQ(CXMLDocument::Base64Encode(nullptr, 5), "\r\n");
}

TEST(XMLDocumentTextTest, Base64DecodeReadsWhatEncodeWrote)
{
    std::vector<BYTE> data(1000);
    // Since 7 and 256 have no common factor, the first 256 entries take on every byte value once.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<BYTE>(i * 7 + 3);
    // The sizes cover the padding cases and both sides of the 48-byte line limit.
    for (int n : {0, 1, 2, 3, 47, 48, 49, 1000}) {
        SCOPED_TRACE(n);
        CString strText = CXMLDocument::Base64Encode(data.data(), n);
        int nReserve = CXMLDocument::Base64Decode(strText, nullptr, 0);
        // The null-buffer call gives an upper estimate that counts line breaks as if they were
        // data: 48 bytes encode to 68 characters and reserve 54.
        EXPECT_EQ(nReserve, strText.GetLength() / 4 * 3 + 3);
        std::vector<BYTE> out(static_cast<size_t>(nReserve));
        ASSERT_EQ(CXMLDocument::Base64Decode(strText, out.data(), nReserve), n);
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + n, out.begin()));
    }
}

TEST(XMLDocumentTextTest, Base64DecodeDropsAnIncompleteGroupAndRefusesASmallBuffer)
{
    BYTE buffer[8] = {};
    // Six characters hold one full group and two left over; the leftover is dropped without an
    // error.
    EXPECT_EQ(CXMLDocument::Base64Decode("YWJjZA", buffer, 8), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
    // The text decodes to four bytes, so a buffer of three yields 0 rather than a partial count,
    // and four is just enough.
    EXPECT_EQ(CXMLDocument::Base64Decode("YWJj\r\nZA==", buffer, 3), 0);
    EXPECT_EQ(CXMLDocument::Base64Decode("YWJj\r\nZA==", buffer, 4), 4);
    EXPECT_EQ(CXMLDocument::Base64Decode("", buffer, 8), 0);
    EXPECT_EQ(CXMLDocument::Base64Decode("!!!!", buffer, 8), 3) << "other symbols count as zero";
    EXPECT_EQ(buffer[0], 0);
}

// The count tells the caller how many question marks were put in. A sequence that is overlong, cut
// short or a surrogate costs one replacement as a whole, while stray bytes cost one each, so the
// five bytes starting with F8 give five.
TEST(XMLDocumentTextTest, Utf8ToCodePageReplacesWhatDoesNotFit)
{
    struct {
        const char* pszUtf8;
        const char* pszText;
        int nCount;
    } const rows[] = {
        {"plain", "plain", 0},
        {"\xC3\xA9", "\xE9", 0},
        {"\xE2\x82\xAC", "\x80", 0},
        {"\xCE\xA9", "?", 1},
        {"\xF0\x9F\x98\x80", "?", 1},
        {"\xC0\xBC", "?", 1},  // overlong "<" never becomes markup
        {"\xE0\x80\xBC", "?", 1},
        {"\xED\xA0\x80", "?", 1},  // a surrogate
        {"\xE2\x82", "?", 1},  // cut short
        {"\x80\xBF",
         "?"
         "?",
         2},  // lone continuation bytes
        {"\xF8\x88\x80\x80\x80",
         "?"
         "?"
         "?"
         "?"
         "?",
         5},
        {"a\xC3", "a?", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        int nCount = 0;
        EXPECT_EQ(XMLUtf8ToCodePage(row.pszUtf8, &nCount), row.pszText);
        EXPECT_EQ(nCount, row.nCount);
    }
    // The count pointer may be left out.
    EXPECT_EQ(XMLUtf8ToCodePage("\xCE\xA9"), "?");
}

TEST(XMLDocumentTextTest, CodePageToUtf8ConvertsEveryByte)
{
    EXPECT_EQ(XMLCodePageToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(XMLCodePageToUtf8("ascii"), "ascii");
    // Bytes without an assigned character still need a UTF-8 form that maps back to them, or a
    // round trip would lose data.
    EXPECT_EQ(XMLUtf8ToCodePage(XMLCodePageToUtf8("\x81\x8D\xFF")), "\x81\x8D\xFF") << "the page's holes survive";
}

TEST(XMLDocumentTextTest, Utf8AndUtf16ConvertIntoTheCallersBuffer)
{
    const char* pszUtf8 = "a\xC3\xA9\xF0\x9F\x98\x80\xC0";
    // A length of -1 reads up to the terminator. The five units are one for a, one for the
    // accented letter, two for the surrogate pair and one for the replaced final byte.
    EXPECT_EQ(XMLUtf8ToUtf16(pszUtf8, -1, nullptr, 0), 5);
    WCHAR wide[8] = {};
    EXPECT_EQ(XMLUtf8ToUtf16(pszUtf8, -1, wide, 8), 5);
    EXPECT_EQ(std::u16string(wide, 5), u"a\u00E9\U0001F600?");
    // Two units are used and one is left, which cannot hold the pair, so conversion stops before
    // it.
    EXPECT_EQ(XMLUtf8ToUtf16(pszUtf8, -1, wide, 3), 2) << "a surrogate pair is not split";
    // The sizes in UTF-8 are 1, 2 and 4 bytes.
    EXPECT_EQ(XMLUtf16ToUtf8(u"a\u00E9\U0001F600", -1, nullptr, 0), 7);
    char narrow[16] = {};
    EXPECT_EQ(XMLUtf16ToUtf8(u"a\u00E9\U0001F600", -1, narrow, 16), 7);
    EXPECT_EQ(std::string(narrow, 7), "a\xC3\xA9\xF0\x9F\x98\x80");
    // The first unit is half of a surrogate pair on its own; it is replaced and the x after it is
    // kept.
    EXPECT_EQ(XMLUtf16ToUtf8(u"\xDC00x", 2, narrow, 16), 2);
    EXPECT_EQ(std::string(narrow, 2), "?x");
    // The letter needs two bytes, so nothing is written into a buffer of one.
    EXPECT_EQ(XMLUtf16ToUtf8(u"\u00E9", -1, narrow, 1), 0);
}

}  // namespace
