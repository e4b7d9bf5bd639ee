/*
 * Reads version resources from sample images and from blocks assembled by hand, and looks up
 * values by backslash-separated paths. Block nests key, value and children into the binary layout,
 * so a test can put a false length exactly where it wants one. LoadFile goes through a whole
 * image, LoadBlock takes the resource bytes directly; both return a system error code. The damaged
 * cases fix a rule: a root that does not fit is refused, while damage further down only hides what
 * lies behind it.
 */
#include "platform/win32/FileVersionInfo.h"

#include "platform/win32/ResourceDirectory.h"

#include "PETestTools.h"

using namespace petest;

namespace {

// One version block as a resource compiler lays it out: lengths, key, value and children 4-byte aligned.
std::vector<BYTE> Block(const std::u16string& strKey, WORD nType, const std::vector<BYTE>& value, WORD nValueLength,
                        const std::vector<std::vector<BYTE>>& children = {})
{
    // Room for the three header words (block length, value length, type), filled in last because
    // the block length covers the children.
    std::vector<BYTE> b(6, 0);
    for (char16_t ch : strKey + u'\0') {
        b.push_back(static_cast<BYTE>(ch));
        b.push_back(static_cast<BYTE>(ch >> 8));
    }
    // Rounds up to a multiple of 4: "CompanyName" gives 6 + 24 = 30 bytes and is padded to 32. The
    // offsets count from the block's own start, which works because each child is placed on such a
    // boundary too.
    b.resize((b.size() + 3) & ~size_t(3));
    b.insert(b.end(), value.begin(), value.end());
    for (const std::vector<BYTE>& child : children) {
        // Padding goes in front of a child, not after it, so the length written below leaves out
        // trailing padding.
        b.resize((b.size() + 3) & ~size_t(3));
        b.insert(b.end(), child.begin(), child.end());
    }
    Put16(b, 0, static_cast<WORD>(b.size()));
    // Taken from the caller, not from value.size(), which lets tests state a wrong length; for
    // text it counts UTF-16 units, terminator included.
    Put16(b, 2, nValueLength);
    Put16(b, 4, nType);
    return b;
}

std::vector<BYTE> Text(const std::u16string& str)
{
    // UTF-16, low byte first, with the terminating zero.
    std::vector<BYTE> b;
    for (char16_t ch : str + u'\0') {
        b.push_back(static_cast<BYTE>(ch));
        b.push_back(static_cast<BYTE>(ch >> 8));
    }
    return b;
}

CString String(const CFileVersionInfo& info, const char* pszPath)
{
    CString str;
    // The marker tells a failed query from a string that exists but is empty, and lets the tables
    // hold both outcomes.
    return info.QueryString(pszPath, str) ? str : CString("<none>");
}

}  // namespace

TEST(FileVersionInfoTest, ReadsTheFixedPartAndTheStringsOfAMingwImage)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadFile(Fixture("sample-reloc.exe").c_str()), ERROR_SUCCESS);
    VS_FIXEDFILEINFO fixed;
    ASSERT_TRUE(info.GetFixedFileInfo(fixed));
    // Each DWORD packs two 16-bit parts, high part first: 0x00010002 and 0x00030004 are version
    // 1.2.3.4.
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00050006u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0x00070008u);

    std::vector<BYTE> translation;
    ASSERT_TRUE(info.QueryValue("\\VarFileInfo\\Translation", translation));
    // Two little-endian words, 0x0409 and 0x04B0; written as hex digits they form the table key
    // "040904b0" used in the paths below.
    EXPECT_EQ(translation, (std::vector<BYTE>{0x09, 0x04, 0xB0, 0x04}));

    struct {
        const char* pszPath;
        const char* pszValue;
    } const rows[] = {
        {"\\StringFileInfo\\040904b0\\ProductVersion", "5.6.7.8 beta"},
        {"\\stringfileinfo\\040904B0\\PRODUCTVERSION", "5.6.7.8 beta"},
        {"\\StringFileInfo\\040904b0\\PrivateBuild", "built by the tests"},
        {"StringFileInfo\\040904b0\\CompanyName", "Sample Company"},
        {"\\StringFileInfo\\040904b0\\Comments", "<none>"},
        {"\\StringFileInfo\\040704b0\\ProductVersion", "<none>"},
        {"\\VarFileInfo\\Translation", "<none>"},  // binary, not text
    };
    // The rows show that a path ignores case and may leave out its first backslash, but that
    // another table key is not replaced by a similar one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(String(info, row.pszPath), row.pszValue);
    }
}

TEST(FileVersionInfoTest, AResourceWithoutTranslationHasOnlyTheFixedPartAndStrings)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadFile(Fixture("notranslation.exe").c_str()), ERROR_SUCCESS);
    std::vector<BYTE> translation;
    EXPECT_FALSE(info.QueryValue("\\VarFileInfo\\Translation", translation));
    VS_FIXEDFILEINFO fixed;
    ASSERT_TRUE(info.GetFixedFileInfo(fixed));
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00030001u);
}

TEST(FileVersionInfoTest, FilesWithoutVersionInformationSayWhy)
{
    CTempTree temp;
    std::string strText = temp.PathString("readme.txt");
    WriteBytes(strText, std::vector<BYTE>(100, 'a'));
    std::string strEmpty = temp.PathString("empty.exe");
    WriteBytes(strEmpty, {});
    struct {
        std::string strPath;
        ESystemError nError;
        bool bNeedsFixtures;
    } const rows[] = {
        {temp.PathString("missing.exe"), ERROR_FILE_NOT_FOUND, false},
        {strText, ERROR_BAD_EXE_FORMAT, false},
        {strEmpty, ERROR_FILE_INVALID, false},
        {HaveFixtures() ? Fixture("sample-nores.exe") : "", ERROR_RESOURCE_DATA_NOT_FOUND, true},
    };
    for (const auto& row : rows) {
        // Only the row that needs a sample image is passed over, so the other three causes are
        // tested without the fixtures as well.
        if (row.bNeedsFixtures && !HaveFixtures())
            continue;
        SCOPED_TRACE(row.strPath);
        CFileVersionInfo info;
        EXPECT_EQ(info.LoadFile(row.strPath.c_str()), row.nError);
        EXPECT_FALSE(info.IsLoaded());
    }
}

TEST(FileVersionInfoTest, ATextLengthCountedInBytesIsCutAtTheBlock)
{
    std::vector<BYTE> value = Text(u"1.0");
    // The block holds 4 UTF-16 units, "1.0" and its terminator, but claims 32767. The reader must
    // stop at the end of the block, not trust the count.
    std::vector<BYTE> string = Block(u"ProductVersion", 1, value, 0x7FFF);
    std::vector<BYTE> table = Block(u"040904b0", 1, {}, 0, {string});
    std::vector<BYTE> root = Block(u"VS_VERSION_INFO", 0, {}, 0, {Block(u"StringFileInfo", 1, {}, 0, {table})});
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadBlock(root), ERROR_SUCCESS);
    EXPECT_EQ(String(info, "\\StringFileInfo\\040904b0\\ProductVersion"), "1.0");
    VS_FIXEDFILEINFO fixed;
    // The root has a value length of 0, so loading succeeds and the strings are found, but there
    // is no fixed part to return.
    EXPECT_FALSE(info.GetFixedFileInfo(fixed));
}

TEST(FileVersionInfoTest, ADamagedChildEndsTheListButKeepsWhatCameBefore)
{
    std::vector<BYTE> good = Block(u"CompanyName", 1, Text(u"Acme"), 5);
    std::vector<BYTE> bad = Block(u"ProductName", 1, Text(u"X"), 2);
    // The length has to be damaged after Block wrote it and before the table copies the bytes. The
    // intact string stands first, as the reader cannot tell where a child behind the damaged one
    // would start.
    Put16(bad, 0, 0xFFF0);  // claims more than its parent holds
    std::vector<BYTE> table = Block(u"040904b0", 1, {}, 0, {good, bad});
    std::vector<BYTE> root = Block(u"VS_VERSION_INFO", 0, {}, 0, {Block(u"StringFileInfo", 1, {}, 0, {table})});
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadBlock(root), ERROR_SUCCESS);
    EXPECT_EQ(String(info, "\\StringFileInfo\\040904b0\\CompanyName"), "Acme");
    EXPECT_EQ(String(info, "\\StringFileInfo\\040904b0\\ProductName"), "<none>");

    std::vector<BYTE> liar = root;
    // One byte more than the buffer holds is enough to refuse the root.
    Put16(liar, 0, static_cast<WORD>(root.size() + 1));
    EXPECT_EQ(info.LoadBlock(liar), ERROR_INVALID_DATA);
    EXPECT_EQ(info.LoadBlock({}), ERROR_INVALID_DATA);
}

TEST(FileVersionInfoTest, EveryTruncationOfARealBlockLoadsOrFailsCleanly)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-reloc.exe"));
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    CResourceDirectory dir;
    ASSERT_EQ(dir.Parse(pe), ERROR_SUCCESS);
    const CResourceData* pVersion = dir.Find(RT_VERSION, 1, 1033);
    ASSERT_NE(pVersion, nullptr);
    // The bound is included, so the last round loads the complete block and proves that the
    // queries work at all.
    for (size_t n = 0; n <= pVersion->data.size(); ++n) {
        std::vector<BYTE> cut(pVersion->data.begin(), pVersion->data.begin() + static_cast<long>(n));
        Put16(cut, 0, static_cast<WORD>(n));  // a root that claims only what is there
        // Restores the length of n bytes in case storing the two-byte length extended a cut of 0
        // or 1 bytes.
        cut.resize(n);
        CFileVersionInfo info;
        ESystemError nError = info.LoadBlock(cut);
        // Below 6 bytes the three header words are incomplete and loading must fail; for longer
        // cuts either outcome is accepted.
        if (n < 6) {
            EXPECT_EQ(nError, ERROR_INVALID_DATA) << n;
        }
        if (nError != ERROR_SUCCESS)
            continue;
        // The results on a partial block are ignored: the queries only have to return without
        // reading past the cut. The value is checked for the full block alone.
        CString str;
        std::vector<BYTE> value;
        VS_FIXEDFILEINFO fixed;
        (void)info.QueryString("\\StringFileInfo\\040904b0\\OriginalFilename", str);
        (void)info.QueryValue("\\VarFileInfo\\Translation", value);
        (void)info.GetFixedFileInfo(fixed);
        if (n == pVersion->data.size()) {
            EXPECT_EQ(str, "sample.exe");
        }
    }
}
