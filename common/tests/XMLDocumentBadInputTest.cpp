/*
 * Feeds the XML document malformed, cut off, random and very large text and checks that it reports
 * the first error, keeps the text whole and comes back in reasonable time. Usually SetDocumentText
 * parses the input, its result is compared with what is expected, and ReadAndEdit then walks the
 * elements found and tries edits on them. The random tests use fixed seeds, so a failing round can
 * be repeated. One test writes files into a temporary folder, and another needs a folder of sample
 * inputs in the source tree.
 */
#include "common/XMLDocument.h"

#include "common/tests/XMLWalk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& str, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += str;
    return out;
}

// Reads everything and tries the edits a writer makes; none of it may crash or hang.
void ReadAndEdit(CXMLDocument& doc, bool bPaths = true)
{
    // bPaths is passed on to the walk; the test with huge inputs turns it off.
    XMLWalkResult walk = XMLWalkDocument(doc, bPaths);
    // A walk that went round in a circle or met an element twice would count more elements than
    // the index holds.
    EXPECT_LE(walk.nElements, doc.GetElementCount());
    // The walk moves the cursor, so it is reset before the search for a first element to edit.
    doc.ResetPosition();
    if (doc.FindNextElement(nullptr)) {
        (void)doc.SetAttributeAt(doc.GetCurrentPos(), "k", "v");
        (void)doc.InsertElement("added", "t", XMLINS_CHILD);
        (void)doc.FindNextChildElement("//*");
        (void)doc.RemoveChildElement();
        (void)doc.SetChildrenMarkup("<z/>");
    }
    (void)doc.FindNextElement("//q[@a='b']/c");
    (void)doc.SetDataByPath("/a/b", "c");
}

TEST(XMLDocumentBadInputTest, MalformedTextGivesTheFirstError)
{
    struct {
        // Texts holding a NUL are built with an explicit length, since a string made from the
        // literal alone would end at the NUL.
        std::string text;
        // The text names the first error and its byte offset, and an empty one means well formed.
        // In the row with the two stray end tags b and c, the one for b at offset 6 is reported,
        // not the later one.
        const char* pszResult;
    } const rows[] = {
        {std::string("<r>\0</r>", 8), "Element 'r' at offset 0 not ended"},
        {std::string("<x><r\0/>", 8), "Element tag at offset 3 unterminated"},
        {std::string("<r><!--\0-->", 11), "Comment at offset 3 unterminated"},
        {"<x><r", "Element tag at offset 3 unterminated"},
        {"<x><r a='", "Element tag at offset 3 unterminated"},
        {"<r", "No root element"},
        {"<r><![CDATA[", "CDATA Section at offset 3 unterminated"},
        {"<r><?xml", "Processing instruction at offset 3 unterminated"},
        {"<r><!DOCTYPE [", "Doctype at offset 3 unterminated"},
        {"<?xml", "No root element"},
        {"<r></", "Element end tag at offset 3 unterminated"},
        {"<r><<<<", "Incorrect tag name character at offset 3"},
        {"<r>\x01\x02\xFF<\x80/></r>", ""},
        {"<r>a < b</r>", "Incorrect tag name character at offset 5"},
        {"<r><a></b></c></r>", "No start tag for end tag 'b' at offset 6"},
        {std::string("\xFF\xFE<\0r\0/\0>\0", 10), "No root element"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszResult);
        CXMLDocument doc;
        bool bWellFormed = doc.SetDocumentText(CString(row.text));
        EXPECT_EQ(bWellFormed, *row.pszResult == '\0');
        EXPECT_STREQ(doc.GetResultText(), row.pszResult);
        // The length covers the bytes behind a NUL or an error too, so saving a broken document
        // does not shorten it.
        EXPECT_EQ(doc.GetDocumentText().GetLength(), static_cast<int>(row.text.size())) << "nothing is lost";
        ReadAndEdit(doc);
    }
}

TEST(XMLDocumentBadInputTest, ALessThanSignInsideATagEndsItAndTheDocumentIsNotWellFormed)
{
    // A lost ">" must not make the tag swallow the markup up to the next ">".
    struct {
        const char* pszText;
        const char* pszResult;
        // In the row with b=1 the tag of a ends at the "<" of c. The broken tag gives no element,
        // but c is still found, so the names are r and c.
        const char* pszElements;  // the names indexed, in the order of the text
    } const rows[] = {
        {"<svg><rect a=\"1\"/\n<rect b=\"2\"/><c/></svg>", "Element tag at offset 5 unterminated", "svg,rect,c"},
        {"<r><a b=1<c/></r>", "Element tag at offset 3 unterminated", "r,c"},
        {"<r><a<c/></r>", "Element tag at offset 3 unterminated", "r,c"},
        {"<r><a b\n<c/></r>", "Element tag at offset 3 unterminated", "r,c"},
        {"<r><a></a\n<c/></r>", "Element end tag at offset 6 unterminated", "r,a,c"},
        {"<r></r\n<c/>", "Element end tag at offset 3 unterminated", "r,c"},
        {"<r><a b=\"x<y\" c='<'/></r>", "", "r,a"},  // inside quoted values "<" is text
        {"<r><a>x < y</a></r>", "Incorrect tag name character at offset 8", "r,a"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CXMLDocument doc;
        EXPECT_EQ(doc.SetDocumentText(row.pszText), *row.pszResult == '\0');
        EXPECT_STREQ(doc.GetResultText(), row.pszResult);
        CString strElements;
        // Element positions start at 1, because 0 stands for no element, and after a fresh parse
        // they follow the text.
        for (int nPos = 1; nPos <= doc.GetElementCount(); ++nPos)
            strElements += (nPos > 1 ? "," : "") + doc.GetElementName(nPos);
        EXPECT_STREQ(strElements, row.pszElements);
        ReadAndEdit(doc);
    }
}

TEST(XMLDocumentBadInputTest, TextBehindANulAfterTheRootIsKeptButNotRead)
{
    std::string text("<r/>\0<x>", 8);
    CXMLDocument doc;
    // The NUL ends the parse. As the root is already complete, this is well formed, unlike a NUL
    // inside an open element; the unended x behind it is not counted as an element.
    EXPECT_TRUE(doc.SetDocumentText(CString(text)));
    EXPECT_EQ(doc.GetElementCount(), 1);
    EXPECT_EQ(doc.GetDocumentText().Str(), text);
}

TEST(XMLDocumentBadInputTest, EveryTruncationOfADocumentIsHandled)
{
    const std::string text =
        "<?xml version=\"1.0\"?>\r\n<!DOCTYPE r [<!ENTITY e 'x'>]>\r\n<r a=\"1\" b='2'>\r\n<!-- note -->\r\n"
        "<s>t&amp;u<![CDATA[<raw>]]></s>\r\n<?pi data?>\r\n<e/>\r\n</r>\r\n";
    // From this length on a cut takes away no more than the line break behind the root, so the
    // rest is still a whole document; 4 is the length of the root's end tag.
    const size_t nRootEnd = text.rfind("</r>") + 4;
    for (size_t n = 0; n <= text.size(); ++n) {
        SCOPED_TRACE(n);
        CXMLDocument doc;
        EXPECT_EQ(doc.SetDocumentText(CString(text.substr(0, n))), n >= nRootEnd);
        // This includes length 0: an empty text is not well formed and has a result text of its
        // own.
        if (n < nRootEnd) {
            EXPECT_FALSE(doc.GetResultText().IsEmpty());
        }
        ReadAndEdit(doc);
    }
}

TEST(XMLDocumentBadInputTest, RandomBytesAndMarkupSoupAreHandled)
{
    std::mt19937 rng(4711);
    const char soup[] = "<>/?!-[]='\" \r\nabCD:&;#x\0\x80\xFF";
    for (int round = 0; round < 400; ++round) {
        std::string text(static_cast<size_t>(rng() % 600), '\0');
        // Odd rounds take bytes of any value, even rounds draw from the soup so that pieces of
        // markup form more often. Taking one off sizeof drops the literal's closing NUL, while the
        // NUL inside it can still be drawn.
        for (char& ch : text)
            ch = round % 2 ? static_cast<char>(rng()) : soup[rng() % (sizeof(soup) - 1)];
        CXMLDocument doc;
        (void)doc.SetDocumentText(CString(text));
        ReadAndEdit(doc);
    }
}

TEST(XMLDocumentBadInputTest, HugeAndDeepInputsFinishQuickly)
{
    // One clock covers all rows. They repeat a single construct or stretch a single part, so work
    // that scans the rest of the text again for every piece would grow with the square of the
    // length and overrun the limit.
    auto start = std::chrono::steady_clock::now();
    struct {
        std::string text;
        bool bWellFormed;
    } const rows[] = {
        {Repeat("<a>", 100000) + Repeat("</a>", 100000), true},
        {Repeat("<a>", 100000), false},
        {"<r>" + Repeat("</x>", 100000) + "</r>", false},
        {std::string(1000000, '<'), false},
        {"<r a='" + std::string(5000000, 'v') + "'/>", true},  // a start tag longer than 22 bits can count
        {"<r>" + std::string(5000000, 't') + "</r>", true},
        {"<r>" + Repeat("<!--", 100000), false},
        {"<!DOCTYPE r [" + Repeat("<!ENTITY e 'x'>", 100000), false},
        {"<r " + Repeat("a ", 200000) + ">", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 20));
        CXMLDocument doc;
        EXPECT_EQ(doc.SetDocumentText(CString(row.text)), row.bWellFormed) << doc.GetResultText().GetString();
        ReadAndEdit(doc, false);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // 5000000 is more than 4194303, the largest number 22 bits hold, so a length cut to that width
    // would show up as a shorter value.
    CXMLDocument doc(("<r a='" + std::string(5000000, 'v') + "'/>").c_str());
    ASSERT_TRUE(doc.FindNextElement("r"));
    EXPECT_EQ(doc.GetAttribute("a").GetLength(), 5000000);
}

TEST(XMLDocumentBadInputTest, BrokenEncodingsInFilesLoad)
{
    std::string strFolder = (fs::temp_directory_path() / "xmlbad-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X characters, so it needs the string's
    // own writable buffer.
    ASSERT_NE(mkdtemp(strFolder.data()), nullptr);
    std::string strPath = strFolder + "/bad.xml";
    std::mt19937 rng(99);
    for (int round = 0; round < 100; ++round) {
        // Odd rounds start with FF FE, the byte order mark of little-endian UTF-16, so the random
        // bytes that follow are met as 16-bit text too.
        std::string bytes = round % 2 ? "\xFF\xFE" : "";
        for (int i = 0; i < 300; ++i)
            bytes += static_cast<char>(i % 7 == 0 ? '<' : rng());
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // LoadFile opens it.
        std::ofstream(strPath, std::ios::binary) << bytes;
        CXMLDocument doc;
        (void)doc.LoadFile(strPath.c_str());
        EXPECT_FALSE(doc.GetResultText().IsEmpty());
        ReadAndEdit(doc);
    }
    fs::remove_all(strFolder);
}

TEST(XMLDocumentBadInputTest, FuzzFindingsStayFixed)
{
    fs::path folder = fs::path(TESSALY_TEST_SOURCE_DIR) / "tests" / "data" / "fuzz";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int nFiles = 0;
    // Whatever lies in the folder is run as one input, so a new finding is covered by adding its
    // file.
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CXMLDocument doc;
        (void)doc.SetDocumentText(CString(text));
        ReadAndEdit(doc);
        ++nFiles;
    }
    // Without this an empty folder would let the test pass with nothing tried.
    EXPECT_GT(nFiles, 0);
}

}  // namespace
