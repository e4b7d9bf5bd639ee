/*
 * Checks how CXMLDocument turns the bytes of a file into its one-byte text and back: which
 * encoding it assumes, what the result text reports, and what stays intact when a load or save
 * fails. The fixture gives a test its own temporary folder, where raw bytes are written, loaded or
 * saved through the document, and compared again as raw bytes. Expected texts are Windows-1252
 * while the files may be UTF-8, UTF-16LE or one-byte, so the same character can have different
 * bytes on the two sides. Several expectations are the system's English error messages and depend
 * on POSIX behaviour.
 */
#include "common/XMLDocument.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class XMLDocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the template must be a writable
        // string, and it holds the real folder name afterwards.
        std::string strTemplate = (fs::temp_directory_path() / "xmldoc-XXXXXX").string();
        // A failure here is fatal: gtest then skips the test body but still runs TearDown, with
        // m_Folder left empty.
        ASSERT_NE(mkdtemp(strTemplate.data()), nullptr);
        m_Folder = strTemplate;
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string PathOf(const char* pszName) const { return (m_Folder / pszName).string(); }

    // Replaces an existing file of that name, which the table tests rely on when they use one name
    // for row after row.
    std::string Write(const char* pszName, const std::string& bytes) const
    {
        std::string strPath = PathOf(pszName);
        // The temporary stream dies at the end of this statement, which flushes and closes the
        // file before the document opens it. Streaming a std::string writes its full size, so the
        // zero bytes in UTF-16 text are kept.
        std::ofstream(strPath, std::ios::binary) << bytes;
        return strPath;
    }

    // A file that cannot be opened reads as an empty string, so a save that produced nothing shows
    // up as a mismatch in the comparison.
    static std::string Read(const std::string& strPath)
    {
        std::ifstream in(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Counts the direct entries, a symbolic link being one of them; the empty braces are the end
    // iterator. The save tests use it to notice a temporary file left behind.
    size_t FilesInFolder() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_Folder), {})); }

    fs::path m_Folder;
};

// Builds the file form of a UTF-16LE text: the mark FF FE, then the low byte of a unit before its
// high byte, so U+20AC becomes AC 20. Units are not checked for pairing, which lets a test pass in
// a lone surrogate.
std::string Utf16Le(const std::u16string& text)
{
    std::string out = "\xFF\xFE";
    for (char16_t ch : text) {
        out += static_cast<char>(ch & 0xFF);
        out += static_cast<char>(ch >> 8);
    }
    return out;
}

// A small project file as the writers build it: declaration, CR LF after every element, no indentation,
// declared "iso-8859-1" and so kept as bytes (0xE9 and 0x80 are Windows-1252 characters).
constexpr const char kProjectFile[] = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                                      "<DocumentData>\r\n"
                                      "<Header>\r\n"
                                      "<ProductID>Tessaly</ProductID>\r\n"
                                      "<ProductVersion>8.0.0.1</ProductVersion>\r\n"
                                      "</Header>\r\n"
                                      "<ArchiveFiles>\r\n"
                                      "<FileData>\r\n"
                                      "<SourcePath>C:\\Caf\xE9\\a&amp;b.txt</SourcePath>\r\n"
                                      "<Price>\x80 5</Price>\r\n"
                                      "<Rect Left=\"1\" Top=\"2\" Width=\"30\" Height=\"40\"/>\r\n"
                                      "<Notes/>\r\n"
                                      "</FileData>\r\n"
                                      "</ArchiveFiles>\r\n"
                                      "</DocumentData>\r\n";

// Builds the text through the cursor: an insert with XMLINS_CHILD leaves the new element as the
// child, EnterElement makes it the current element that takes the next children, and LeaveElement
// goes back up. Without the LeaveElement after ProductVersion, ArchiveFiles would end up inside
// Header.
TEST_F(XMLDocumentFileTest, WritersBuildTheProjectFileByteForByte)
{
    CXMLDocument doc;
    ASSERT_TRUE(doc.InsertElement("DocumentData"));
    // The root exists already, so XMLINS_BEFORE is what puts the declaration at the top of the
    // text. It also makes SaveFile keep the bytes 0xE9 and 0x80 as they are.
    ASSERT_TRUE(doc.InsertNode(XMLNODE_PI, "xml version=\"1.0\" encoding=\"iso-8859-1\"", XMLINS_BEFORE));
    ASSERT_TRUE(doc.InsertElement("Header", nullptr, XMLINS_CHILD));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.InsertElement("ProductID", "Tessaly", XMLINS_CHILD));
    ASSERT_TRUE(doc.InsertElement("ProductVersion", "8.0.0.1", XMLINS_CHILD));
    ASSERT_TRUE(doc.LeaveElement());
    ASSERT_TRUE(doc.InsertElement("ArchiveFiles", nullptr, XMLINS_CHILD));
    ASSERT_TRUE(doc.EnterElement());
    ASSERT_TRUE(doc.InsertElement("FileData", nullptr, XMLINS_CHILD));
    ASSERT_TRUE(doc.EnterElement());
    // The value is passed unescaped; the expected text has the ampersand as &amp;.
    ASSERT_TRUE(doc.InsertElement("SourcePath", "C:\\Caf\xE9\\a&b.txt", XMLINS_CHILD));
    ASSERT_TRUE(doc.InsertElement("Price", "\x80 5", XMLINS_CHILD));
    ASSERT_TRUE(doc.InsertElement("Rect", nullptr, XMLINS_CHILD));
    struct {
        const char* pszName;
        int nValue;
    } const rect[] = {{"Left", 1}, {"Top", 2}, {"Width", 30}, {"Height", 40}};
    // Rect is still the child after its insert, so GetChildPos addresses it. The attributes appear
    // in the text in the order of these calls.
    for (const auto& attribute : rect)
        ASSERT_TRUE(doc.SetAttributeIntAt(doc.GetChildPos(), attribute.pszName, attribute.nValue));
    // An empty value gives the short form <Notes/>, just as the null value does for Rect.
    ASSERT_TRUE(doc.InsertElement("Notes", "", XMLINS_CHILD));
    EXPECT_EQ(doc.GetDocumentText(), kProjectFile);
    std::string strPath = PathOf("project.ty8");
    ASSERT_TRUE(doc.SaveFile(strPath.c_str()));
    EXPECT_EQ(Read(strPath), kProjectFile);
    EXPECT_STREQ(doc.GetResultText(), "356 bytes");
}

TEST_F(XMLDocumentFileTest, DeclaredLatin1FileRoundTripsAsBytes)
{
    std::string strPath = Write("in.ty8", kProjectFile);
    CXMLDocument doc;
    ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
    EXPECT_STREQ(doc.GetResultText(), "356 bytes");
    EXPECT_EQ(doc.GetDocumentText(), kProjectFile);
    // An absolute path is used, so the find does not depend on where the load left the cursor.
    ASSERT_TRUE(doc.FindNextElement("/DocumentData/ArchiveFiles/FileData/SourcePath"));
    EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), "C:\\Caf\xE9\\a&b.txt");
    std::string strOut = PathOf("out.ty8");
    ASSERT_TRUE(doc.SaveFile(strOut.c_str()));
    EXPECT_EQ(Read(strOut), kProjectFile);
}

// The mark is kept as a flag and not as text. The 16 bytes are those behind it: 3 for <r>, 3 for
// caf, 2 for U+00E9, 1 for the space, 3 for U+20AC and 4 for </r>. In memory the two special
// characters take one byte each, and saving restores both the mark and the longer forms.
TEST_F(XMLDocumentFileTest, Utf8MarkWithoutDeclarationIsConvertedBothWays)
{
    const std::string bytes = "\xEF\xBB\xBF<r>caf\xC3\xA9 \xE2\x82\xAC</r>";
    std::string strPath = Write("bom.xml", bytes);
    CXMLDocument doc;
    ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
    EXPECT_EQ(doc.GetDocFlags() & (XMLDOC_UTF8_BOM | XMLDOC_UTF16LE), XMLDOC_UTF8_BOM);
    EXPECT_EQ(doc.GetDocumentText(), "<r>caf\xE9 \x80</r>");
    EXPECT_STREQ(doc.GetResultText(), "UTF-8 BOM + 16 bytes");
    ASSERT_TRUE(doc.SaveFile(strPath.c_str()));
    EXPECT_EQ(Read(strPath), bytes);
    EXPECT_STREQ(doc.GetResultText(), "UTF-8 BOM + 16 bytes");
}

// UTF-8 is assumed when no encoding is declared or when the name is utf-8 or utf8 in either case;
// the other names here leave the bytes alone. The whole name counts, so utf8x is not taken for
// utf8. Converted rows turn C3 A9 into E9 and back, while unconverted rows keep both bytes as two
// characters.
TEST_F(XMLDocumentFileTest, DeclaredEncodingDecidesTheConversion)
{
    struct {
        const char* pszBytes;
        const char* pszText;
    } const rows[] = {
        {"<?xml version='1.0' encoding='utf-8'?><r>\xC3\xA9</r>", "<?xml version='1.0' encoding='utf-8'?><r>\xE9</r>"},
        {"<?xml version='1.0' encoding=\"UTF-8\"?><r>\xC3\xA9</r>",
         "<?xml version='1.0' encoding=\"UTF-8\"?><r>\xE9</r>"},
        {"<?xml version='1.0'?><r>\xC3\xA9</r>", "<?xml version='1.0'?><r>\xE9</r>"},
        {"<r>\xC3\xA9</r>", "<r>\xE9</r>"},
        {"<?xml version='1.0' encoding='windows-1252'?><r>\xC3\xA9</r>",
         "<?xml version='1.0' encoding='windows-1252'?><r>\xC3\xA9</r>"},
        {"<?xml version='1.0' encoding='utf8'?><r>\xC3\xA9</r>", "<?xml version='1.0' encoding='utf8'?><r>\xE9</r>"},
        {"<?xml version='1.0' encoding=\"UTF8\"?><r>\xC3\xA9</r>",
         "<?xml version='1.0' encoding=\"UTF8\"?><r>\xE9</r>"},
        {"<?xml version='1.0' encoding='utf8x'?><r>\xC3\xA9</r>",
         "<?xml version='1.0' encoding='utf8x'?><r>\xC3\xA9</r>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszBytes);
        std::string strPath = Write("enc.xml", row.pszBytes);
        CXMLDocument doc;
        ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
        EXPECT_EQ(doc.GetDocumentText(), row.pszText);
        // None of the rows starts with a mark, so a flag set here would make the save add bytes
        // the file never had.
        EXPECT_EQ(doc.GetDocFlags() & (XMLDOC_UTF8_BOM | XMLDOC_UTF16LE), 0);
        ASSERT_TRUE(doc.SaveFile(strPath.c_str()));
        EXPECT_EQ(Read(strPath), row.pszBytes) << "written back as it was read";
    }
}

TEST_F(XMLDocumentFileTest, Utf16FileIsSavedAsUtf16)
{
    const std::string bytes = Utf16Le(u"<r>\u00E9\u20AC</r>");
    std::string strPath = Write("wide.xml", bytes);
    CXMLDocument doc;
    ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
    EXPECT_EQ(doc.GetDocFlags() & (XMLDOC_UTF8_BOM | XMLDOC_UTF16LE), XMLDOC_UTF16LE);
    EXPECT_EQ(doc.GetDocumentText(), "<r>\xE9\x80</r>");
    // Both numbers count characters without the mark: 3 for <r>, 2 for the content and 4 for </r>.
    // Each of these has one byte in the code page, hence 9 and 9.
    EXPECT_STREQ(doc.GetResultText(), "UTF-16LE BOM + 9 wide chars to 9 bytes");
    ASSERT_TRUE(doc.SaveFile(strPath.c_str()));
    EXPECT_EQ(Read(strPath), bytes);
    EXPECT_STREQ(doc.GetResultText(), "9 bytes to UTF-16LE BOM + 9 wide chars");
}

// The file has 2 bytes of mark, 8 bytes for four units and a single x, which cannot form a unit
// and is dropped without failing the load.
TEST_F(XMLDocumentFileTest, OddLastByteOfAUtf16FileIsIgnored)
{
    std::string strPath = Write("odd.xml", Utf16Le(u"<r/>") + "x");
    CXMLDocument doc;
    ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
    EXPECT_EQ(doc.GetDocumentText(), "<r/>");
}

TEST_F(XMLDocumentFileTest, CharactersOutsideTheCodePageBecomeQuestionMarksAndAreCounted)
{
    struct {
        std::string bytes;
        const char* pszText;
        int nCount;
        const char* pszResult;
    } const rows[] = {
        {"<r>\xCE\xA9\xE2\x9C\x93</r>",
         "<r>??"
         "</r>",
         2, "12 bytes (2 characters could not be converted and became \"?\")"},
        {"<r>\xC0\xBC\xFF\xF0\x9F\x98\x80</r>",
         "<r>???"
         "</r>",
         3, "14 bytes (3 characters could not be converted and became \"?\")"},
        {Utf16Le(u"<r>\xD800\u03A9</r>"),
         "<r>??"
         "</r>",
         2, "UTF-16LE BOM + 9 wide chars to 9 bytes (2 characters could not be converted and became \"?\")"},
        {"<r>ok</r>", "<r>ok</r>", 0, "9 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        std::string strPath = Write("bad.xml", row.bytes);
        CXMLDocument doc;
        ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
        EXPECT_EQ(doc.GetDocumentText(), row.pszText);
        EXPECT_EQ(doc.GetUnconvertedCount(), row.nCount);
        EXPECT_STREQ(doc.GetResultText(), row.pszResult);
    }
}

TEST_F(XMLDocumentFileTest, ReferencesToCharactersOutsideTheCodePageAreCountedAsTheCharactersAre)
{
    // The references of comments, CDATA sections and instructions are text that no reader decodes.
    struct {
        std::string bytes;
        int nCount;
        const char* pszValue; /* null: not read */
    } const rows[] = {
        {"<r>&#x65E5;&#26412;</r>", 2, "??"},
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><r a=\"&#x3A9;\">&#xE9;</r>", 1, "\xE9"},
        {"<r>\xE6\x97\xA5&#x65E5;</r>", 2, "??"},
        {Utf16Le(u"<r>&#x1F600;</r>"), 1, "?"},
        {"<r><!-- &#x65E5; --><![CDATA[&#x65E5;]]><?pi &#x65E5;?>&#x20AC;</r>", 0, nullptr},
        {"<r>&#0;&#xD800;&#1234567;&#x65E5</r>", 0, "&#0;&#xD800;&#1234567;&#x65E5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        std::string strPath = Write("refs.xml", row.bytes);
        CXMLDocument doc;
        ASSERT_TRUE(doc.LoadFile(strPath.c_str()));
        EXPECT_EQ(doc.GetUnconvertedCount(), row.nCount);
        EXPECT_EQ(doc.GetResultText().Find("could not be converted") >= 0, row.nCount > 0)
            << doc.GetResultText().GetString();
        ASSERT_TRUE(doc.FindNextElement("r"));
        if (row.pszValue) {
            EXPECT_EQ(doc.GetElementData(doc.GetCurrentPos()), row.pszValue);
        }
    }
}

// The offset refers to the converted text, so the element is at 0 although three bytes of mark
// precede it in the file.
TEST_F(XMLDocumentFileTest, ParseErrorFollowsTheLoadDescription)
{
    std::string strPath = Write("open.xml", "\xEF\xBB\xBF<a>");
    CXMLDocument doc;
    EXPECT_FALSE(doc.LoadFile(strPath.c_str()));
    EXPECT_STREQ(doc.GetResultText(), "UTF-8 BOM + 3 bytes, Element 'a' at offset 0 not ended");
    EXPECT_EQ(doc.GetDocumentText(), "<a>") << "the text and its partial index stay";
    EXPECT_TRUE(doc.FindNextElement("a"));

    std::string strEmpty = Write("empty.xml", "");
    // An empty file was read, so it replaces the earlier text even though the load fails. A file
    // that cannot be read at all leaves the text in place.
    EXPECT_FALSE(doc.LoadFile(strEmpty.c_str()));
    EXPECT_STREQ(doc.GetResultText(), "0 bytes, Empty document");
    EXPECT_TRUE(doc.GetDocumentText().IsEmpty());
}

TEST_F(XMLDocumentFileTest, FileThatCannotBeReadLeavesTheDocumentAlone)
{
    CXMLDocument doc("<kept/>");
    EXPECT_FALSE(doc.LoadFile(PathOf("missing.xml").c_str()));
    EXPECT_STREQ(doc.GetResultText(), "No such file or directory");
    EXPECT_EQ(doc.GetDocumentText(), "<kept/>");
    EXPECT_TRUE(doc.IsWellFormed());
    EXPECT_FALSE(doc.LoadFile(m_Folder.c_str()));
    EXPECT_STREQ(doc.GetResultText(), "Is a directory");
    EXPECT_FALSE(doc.LoadFile(nullptr));
    EXPECT_EQ(doc.GetDocumentText(), "<kept/>");
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a load that
// did not refuse them would hang the test instead of failing it.
TEST_F(XMLDocumentFileTest, AFifoOrADeviceIsRefusedAtOnce)
{
    const std::string strFifo = PathOf("project.ty8");
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    for (const std::string& path : {strFifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        CXMLDocument doc("<kept/>");
        EXPECT_FALSE(doc.LoadFile(path.c_str()));
        EXPECT_STREQ(doc.GetResultText(), "Invalid argument");
        EXPECT_EQ(doc.GetDocumentText(), "<kept/>");
    }
}

TEST_F(XMLDocumentFileTest, SaveIntoAMissingFolderFails)
{
    CXMLDocument doc("<r/>");
    std::string strPath = (m_Folder / "no" / "such.xml").string();
    EXPECT_FALSE(doc.SaveFile(strPath.c_str()));
    EXPECT_STREQ(doc.GetResultText(), "No such file or directory");
    EXPECT_FALSE(fs::exists(strPath));
}

// The text is 100011 bytes and the limit 4096, so the write has to fail after the save has begun.
// The old content must survive that.
TEST_F(XMLDocumentFileTest, FailedSaveLeavesTheOldFileUntouched)
{
    std::string strPath = Write("keep.xml", "<old/>");
    CXMLDocument doc(("<new>" + std::string(100000, 'x') + "</new>").c_str());
    // The file size limit makes the write fail halfway, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return the error that
    // becomes "File too large".
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowering just the soft limit allows an unprivileged process to raise it again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    BOOL bSaved = doc.SaveFile(strPath.c_str());
    // The limit and the handler are restored before the expectations, because the limit holds for
    // the whole process, including test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(bSaved);
    EXPECT_STREQ(doc.GetResultText(), "File too large");
    EXPECT_EQ(Read(strPath), "<old/>");
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is gone";
}

TEST_F(XMLDocumentFileTest, SaveKeepsTheModeAndWritesThroughALink)
{
    std::string strPath = Write("mode.xml", "<old/>");
    // Under the common umask 022 a newly created file would get 0644, so 0640 shows that the save
    // carried the old mode over.
    ASSERT_EQ(chmod(strPath.c_str(), 0640), 0);
    std::string strLink = PathOf("link.xml");
    fs::create_symlink(strPath, strLink);
    CXMLDocument doc("<new/>");
    ASSERT_TRUE(doc.SaveFile(strLink.c_str()));
    EXPECT_TRUE(fs::is_symlink(strLink));
    EXPECT_EQ(Read(strPath), "<new/>");
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat st {};
    ASSERT_EQ(stat(strPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The file and its link; a third entry would be a leftover temporary file.
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(XMLDocumentFileTest, NewDocumentIsSavedWithoutAMark)
{
    CXMLDocument doc;
    ASSERT_TRUE(doc.InsertElement("r", "\xE9"));
    std::string strPath = PathOf("new.xml");
    ASSERT_TRUE(doc.SaveFile(strPath.c_str()));
    EXPECT_EQ(Read(strPath), "<r>\xC3\xA9</r>\r\n") << "no declaration: UTF-8";
}

// A declaration counts if just white space precedes it and it is closed by ?>. An encoding
// attribute of the root, a declaration behind an element, an unclosed one and a null text give an
// empty name.
TEST(XMLDocumentEncodingTest, DeclaredEncodingIsReadFromTheDeclarationOnly)
{
    struct {
        const char* pszText;
        const char* pszEncoding;
    } const rows[] = {
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><r/>", "iso-8859-1"},
        {"  <?xml encoding='UTF-8' ?>", "UTF-8"},
        {"<?xml version='1.0'?><r encoding='x'/>", ""},
        {"<r/><?xml encoding='x'?>", ""},
        {"<?xml encoding='x'", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CXMLDocument::GetDeclaredEncoding(row.pszText), row.pszEncoding);
    }
    EXPECT_EQ(CXMLDocument::GetDeclaredEncoding(nullptr), "");
}

}  // namespace
