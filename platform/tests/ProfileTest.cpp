/*
 * Checks the private profile (INI) functions on real files in a temporary tree that each test gets
 * anew. Reads run against kSample, whose lines each carry a special case, and go through
 * ReadString, or through Entries for zero-separated lists. Write tests compare the whole file
 * afterwards, because untouched lines must keep their exact bytes. The last tests cover places
 * that cannot be written, non-ASCII names, and paths that are no ordinary file.
 */
#include "platform/win32/Profile.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

// Tests depend on the order and exact spelling of these lines, blanks included. A line added here
// also changes the expected lists and, for a new section, the buffer sizes.
constexpr const char* kSample = "; settings\r\n"
                                "[Constants]\r\n"
                                "Name = Value \r\n"
                                "Quoted=\"  spaced  \"\r\n"
                                "Single='x'\r\n"
                                "Unbalanced=\"abc\r\n"
                                "Empty=\r\n"
                                "NoEquals\r\n"
                                "Eq=a=b=c\r\n"
                                "dup=first\r\n"
                                "DUP=second\r\n"
                                "\r\n"
                                "[constants]\r\n"
                                "Name=from the duplicate section\r\n"
                                "Late=only in the duplicate\r\n"
                                "[Other]\r\n"
                                "Num= 42\r\n"
                                "Hex=0x1F\r\n"
                                "Neg=-7\r\n"
                                "Oct=0o17\r\n"
                                "Bin=0b101\r\n"
                                "Bad=abc\r\n"
                                "Mixed=12abc\r\n"
                                "Wrap=4294967297\r\n";

std::string ReadString(const char* pszSection, const char* pszKey, const char* pszDefault, const CString& strFile,
                       DWORD nSize = 256)
{
    // The extra byte keeps buffer[n] in range even if n came back as nSize, and the filler makes a
    // missing terminator show.
    std::vector<char> buffer(nSize + 1, '#');
    DWORD n = GetPrivateProfileStringA(pszSection, pszKey, pszDefault, buffer.data(), nSize, strFile);
    EXPECT_EQ(buffer[n], '\0');
    return std::string(buffer.data(), n);
}

// The zero-separated entries of a list result.
std::vector<std::string> Entries(const std::vector<char>& buffer, DWORD n)
{
    std::vector<std::string> entries;
    std::string current;
    for (DWORD i = 0; i < n; ++i) {
        if (buffer[i] == '\0') {
            entries.push_back(current);
            current.clear();
        } else {
            current += buffer[i];
        }
    }
    // A list cut by a small buffer ends without a zero, and its last piece still counts: the 14
    // bytes of Constants, a zero and Othe give two entries.
    if (!current.empty())
        entries.push_back(current);
    return entries;
}

class ProfileTest : public ::testing::Test {
protected:
    CTempTree m_tree;
    // Uses m_tree, so it must be declared after it; members are initialized in the order of
    // declaration.
    CString m_strFile = m_tree.Write("sample.ini", kSample);
};

}  // namespace

TEST_F(ProfileTest, StringReadsFollowWindowsRules)
{
    // Names match without regard to case or outer blanks. One pair of matching quotes is removed,
    // while an unbalanced quote stays. A key with an empty value gives an empty string, but a line
    // with no equals sign counts as missing and gives the default.
    struct {
        const char* pszSection;
        const char* pszKey;
        const char* pszDefault;
        const char* pszExpected;
    } const rows[] = {
        {"Constants", "Name", "d", "Value"},
        {"CONSTANTS", "name", "d", "Value"},
        {" Constants ", " Name ", "d", "Value"},
        {"Constants", "Quoted", "d", "  spaced  "},
        {"Constants", "Single", "d", "x"},
        {"Constants", "Unbalanced", "d", "\"abc"},
        {"Constants", "Empty", "d", ""},
        {"Constants", "NoEquals", "d", "d"},
        {"Constants", "Eq", "d", "a=b=c"},
        {"Constants", "DUP", "d", "first"},
        {"Constants", "Late", "d", "d"},  // only the first section of a name is read
        {"Constants", "Missing", "def  ", "def"},  // trailing blanks of the default go
        {"Constants", "Missing", nullptr, ""},
        {"Nowhere", "Name", "d", "d"},
        {"Other", "Name", "d", "d"},
        {"settings", "x", "d", "d"},  // a comment is no section
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszSection) + "/" + row.pszKey);
        EXPECT_EQ(ReadString(row.pszSection, row.pszKey, row.pszDefault, m_strFile), row.pszExpected);
    }
}

TEST_F(ProfileTest, IntegerReadsTakeSignBasePrefixesAndLeadingDigits)
{
    // Wrap is 2^32 + 1 and comes back as 1, since the value is kept modulo 2^32. Text with no
    // leading digits gives 0, not the default, and negative results are compared as their unsigned
    // equivalents.
    struct {
        const char* pszKey;
        int nDefault;
        UINT nExpected;
    } const rows[] = {
        {"Num", 5, 42},   {"Hex", 5, 31}, {"Neg", 5, static_cast<UINT>(-7)},
        {"Oct", 5, 15},   {"Bin", 5, 5},  {"Bad", 5, 0},
        {"Mixed", 5, 12}, {"Wrap", 5, 1}, {"Missing", -3, static_cast<UINT>(-3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszKey);
        EXPECT_EQ(GetPrivateProfileIntA("Other", row.pszKey, row.nDefault, m_strFile), row.nExpected);
    }
    // An empty value gives the default, unlike the text abc above, which gives 0.
    EXPECT_EQ(GetPrivateProfileIntA("Constants", "Empty", 9, m_strFile), 9u);
}

TEST_F(ProfileTest, ListsHoldNamesKeysAndLinesInFileOrder)
{
    std::vector<char> buffer(4096);
    DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), 4096, m_strFile);
    // The second constants section adds no entry: a name that differs just in case is listed once,
    // in its first spelling.
    EXPECT_EQ(Entries(buffer, n), (std::vector<std::string>{"Constants", "Other"}));
    EXPECT_EQ(buffer[n], '\0');
    // Entries takes the buffer by reference, so it sees what the call in its second argument
    // wrote.
    EXPECT_EQ(Entries(buffer, GetPrivateProfileStringA(nullptr, nullptr, "", buffer.data(), 4096, m_strFile)),
              (std::vector<std::string>{"Constants", "Other"}));

    // A null key asks for the key names. Both dup and DUP are listed, although a read by name
    // finds the first.
    n = GetPrivateProfileStringA("constants", nullptr, "", buffer.data(), 4096, m_strFile);
    EXPECT_EQ(
        Entries(buffer, n),
        (std::vector<std::string>{"Name", "Quoted", "Single", "Unbalanced", "Empty", "NoEquals", "Eq", "dup", "DUP"}));

    // Lines lose the blanks around the equals sign, but quotes stay, unlike in a read of a single
    // value.
    n = GetPrivateProfileSectionA("Constants", buffer.data(), 4096, m_strFile);
    EXPECT_EQ(Entries(buffer, n),
              (std::vector<std::string>{"Name=Value", "Quoted=\"  spaced  \"", "Single='x'", "Unbalanced=\"abc",
                                        "Empty=", "NoEquals", "Eq=a=b=c", "dup=first", "DUP=second"}));
    EXPECT_EQ(buffer[n], '\0');
    EXPECT_EQ(buffer[n + 1], '\0');
}

TEST_F(ProfileTest, BufferLimitsCutValuesAndMarkFullLists)
{
    // Four bytes hold three characters and the terminator; a size of 1 has room for the terminator
    // alone.
    EXPECT_EQ(ReadString("Constants", "Eq", "", m_strFile, 4), "a=b");
    EXPECT_EQ(ReadString("Constants", "Eq", "", m_strFile, 1), "");

    // The full list is 10 + 6 = 16 bytes with the zero of each name, and one more zero ends it, so
    // 17 is the smallest size that fits.
    struct {
        DWORD nSize;
        DWORD nResult;
        const char* pszBytes;
        size_t nBytes;
    } const rows[] = {
        {17, 16, "Constants\0Other\0\0", 17},  // exactly fits
        {16, 14, "Constants\0Othe\0\0", 16},  // cut: size - 2 and two zeros
        {8, 6, "Consta\0\0", 8},
        {2, 0, "\0\0", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nSize);
        std::vector<char> buffer(row.nSize, '#');
        EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer.data(), row.nSize, m_strFile), row.nResult);
        // The whole buffer is compared, so a filler byte left unwritten would show. The length is
        // passed because the expected text holds zeros.
        EXPECT_EQ(std::string(buffer.data(), row.nSize), std::string(row.pszBytes, row.nBytes));
    }
}

TEST_F(ProfileTest, AMissingFileReadsAsEmpty)
{
    CString strMissing = m_tree.Path("missing.ini");
    EXPECT_EQ(ReadString("a", "b", "dflt", strMissing), "dflt");
    // The filler proves that both terminating zeros are written even when there is nothing to
    // list.
    std::vector<char> buffer(16, '#');
    EXPECT_EQ(GetPrivateProfileSectionA("a", buffer.data(), 16, strMissing), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], '\0');
    EXPECT_EQ(GetPrivateProfileIntA("a", "b", 7, ""), 7u);
}

TEST_F(ProfileTest, AByteOrderMarkBeforeTheFirstSectionIsSkipped)
{
    // Were the mark not skipped, the first line would not start with a bracket and its section
    // would be lost.
    CString strFile = m_tree.Write("bom.ini", "\xEF\xBB\xBF[Constants]\nA=1\n");
    EXPECT_EQ(ReadString("Constants", "A", "", strFile), "1");
}

TEST_F(ProfileTest, WritesChangeOnlyTheirLinesAndKeepTheRestByteForByte)
{
    // The line ends are mixed and the last line has none, so the result shows which bytes each
    // write touches.
    CString strFile = m_tree.Write("edit.ini",
                                   "; head\r\n"
                                   "[A]\r\n"
                                   "  One = 1\r\n"
                                   "Two=2\r\n"
                                   "; note for B\r\n"
                                   "\r\n"
                                   "[B]\n"
                                   "X=y\r\n"
                                   "[Gone]\r\n"
                                   "k=v\r\n"
                                   "[gone]\r\n"
                                   "k=w\r\n"
                                   "[C]\r\n"
                                   "last=1");
    // The line becomes One=uno=1: indentation and the blanks around the equals sign go. An equals
    // sign within a value is allowed, since reading splits at the first one.
    EXPECT_TRUE(WritePrivateProfileStringA("a", "one", "uno=1", strFile));  // keeps the key's spelling
    // The new line goes right after Two=2, ahead of the comment and blank line that precede the
    // next section.
    EXPECT_TRUE(WritePrivateProfileStringA("A", "Three", "3", strFile));  // after the section's last key
    EXPECT_TRUE(WritePrivateProfileStringA("B", "X", nullptr, strFile));
    EXPECT_TRUE(WritePrivateProfileStringA("GONE", nullptr, nullptr, strFile));  // every section of the name
    // The last line has no line end, so it must get one first, or both keys would share a line.
    EXPECT_TRUE(WritePrivateProfileStringA("C", "next", "2", strFile));
    // A new section is set off from the text before it by a blank line.
    EXPECT_TRUE(WritePrivateProfileStringA("New", "k", "v", strFile));
    EXPECT_EQ(m_tree.Read("edit.ini"),
              "; head\r\n"
              "[A]\r\n"
              "One=uno=1\r\n"
              "Two=2\r\n"
              "Three=3\r\n"
              "; note for B\r\n"
              "\r\n"
              "[B]\n"
              "[C]\r\n"
              "last=1\r\n"
              "next=2\r\n"
              "\r\n"
              "[New]\r\n"
              "k=v\r\n");
    // Reading the value back confirms that the added equals sign was not taken for the separator.
    EXPECT_EQ(ReadString("A", "One", "", strFile), "uno=1");
}

TEST_F(ProfileTest, ANewFileIsCreatedAndAnLfFileKeepsLf)
{
    CString strNew = m_tree.Path("new.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", strNew));
    // A new file gets CRLF line ends, and no blank line comes before its first section.
    EXPECT_EQ(m_tree.Read("new.ini"), "[S]\r\nk=v\r\n");

    CString strLf = m_tree.Write("lf.ini", "[S]\nk=v\n");
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k2", "v2", strLf));
    // The added line takes over the LF of the existing lines, so the file does not end up mixed.
    EXPECT_EQ(m_tree.Read("lf.ini"), "[S]\nk=v\nk2=v2\n");
}

TEST_F(ProfileTest, WritesThatChangeNothingLeaveTheFileAlone)
{
    CString strFile = m_tree.Write("same.ini", "[S]\r\nk=v\r\n");
    struct stat before, after;
    ASSERT_EQ(stat(m_tree.Native("same.ini").c_str(), &before), 0);
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", strFile));
    // Deleting a key or section that is not there succeeds, as the file is already in the wanted
    // state.
    EXPECT_TRUE(WritePrivateProfileStringA("S", "missing", nullptr, strFile));
    EXPECT_TRUE(WritePrivateProfileStringA("Missing", nullptr, nullptr, strFile));
    ASSERT_EQ(stat(m_tree.Native("same.ini").c_str(), &after), 0);
    // A file replaced by a new one would normally have another inode number, so an equal number
    // shows that no replacement took place.
    EXPECT_EQ(before.st_ino, after.st_ino);

    // Deleting from a file that does not exist also succeeds and must not create it.
    EXPECT_TRUE(WritePrivateProfileStringA("S", "k", nullptr, m_tree.Path("none.ini")));
    EXPECT_FALSE(m_tree.Exists("none.ini"));
}

TEST_F(ProfileTest, WritesRefuseTextsThatWouldChangeTheFileStructure)
{
    // Each text would read back as something else. Key a=b with value v, for instance, would give
    // key a with value b=v; a leading bracket would start a section, a semicolon a comment, and a
    // line break a new line.
    struct {
        const char* pszSection;
        const char* pszKey;
        const char* pszValue;
    } const rows[] = {
        {"S", "k", "v\r\n[Injected]"},
        {"S", "k", "line\nbreak"},
        {"S", "a=b", "v"},
        {"S", "[k", "v"},
        {"S", ";k", "v"},
        {"S]", "k", "v"},
        {"S\n", "k", "v"},
        {"S", "", "v"},
        {"", "k", "v"},
        {nullptr, "k", "v"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszSection ? row.pszSection : "(null)") + "/" + row.pszKey);
        EXPECT_FALSE(WritePrivateProfileStringA(row.pszSection, row.pszKey, row.pszValue, m_strFile));
    }
    // A refusal must come before anything is written, so the file still equals the sample after
    // all rows.
    EXPECT_EQ(m_tree.Read("sample.ini"), kSample);
}

TEST_F(ProfileTest, WritesKeepPermissionsAndLeaveNoTemporaryFile)
{
    // An unusual mode is set first, so that a file created anew with default permissions would be
    // noticed below.
    ASSERT_EQ(chmod(m_tree.Native("sample.ini").c_str(), 0640), 0);
    EXPECT_TRUE(WritePrivateProfileStringA("Other", "Num", "43", m_strFile));
    struct stat st;
    ASSERT_EQ(stat(m_tree.Native("sample.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    int nFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_tree.Native("")))
        nFiles += entry.is_regular_file() ? 1 : 0;
    // sample.ini is the one file expected; a temporary file left behind would make it two.
    EXPECT_EQ(nFiles, 1);
    EXPECT_EQ(GetPrivateProfileIntA("Other", "Num", 0, m_strFile), 43u);
}

TEST_F(ProfileTest, WritesFailWhereTheFileCannotBeWritten)
{
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", m_tree.Path("no/such/folder/x.ini")));
    // Here a folder stands where the file should be.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", m_tree.MakeFolder("adir")));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", ""));
    // Root is not bound by folder permissions, so the last check would fail for it. The three
    // checks above have already run.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    m_tree.MakeFolder("locked");
    CString strLocked = m_tree.Write("locked/x.ini", "[S]\r\n");
    // The folder alone loses its write permission, so no new file can be created beside x.ini or
    // take its place.
    ASSERT_EQ(chmod(m_tree.Native("locked").c_str(), 0555), 0);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", strLocked));
    EXPECT_EQ(m_tree.Read("locked/x.ini"), "[S]\r\n");
}

TEST_F(ProfileTest, NamesAndValuesWithNonAsciiBytesRoundTrip)
{
    CString strFile = m_tree.Path("caf\xE9 \"q\" -x.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("Secci\xF3n", "\xC9l\xE8ve", "v\xE4lue", strFile));
    // Case is ignored beyond ASCII as well: byte D3 matches F3, and E9 matches C9. The value
    // itself comes back byte for byte.
    EXPECT_EQ(ReadString("SECCI\xD3N", "\xE9L\xC8VE", "", strFile), "v\xE4lue");
    // On disk the name is UTF-8: the single byte E9 becomes C3 A9, while blanks and quotes stay as
    // they are.
    EXPECT_TRUE(m_tree.Exists("caf\xC3\xA9 \"q\" -x.ini"));
}

TEST_F(ProfileTest, AFifoADeviceOrAnOversizedFileReadsAsEmptyAndTakesNoWrites)
{
    const CString strFifo = m_tree.MakeFifo("pipe.ini");
    ASSERT_FALSE(strFifo.IsEmpty());
    const CString strHuge = m_tree.Write("huge.ini", "[S]\r\nk=v\r\n");
    // One byte past the bound is the smallest size that must be refused. The valid section at the
    // start stays, so a reader that ignored the size would return v instead of the default.
    std::filesystem::resize_file(m_tree.Native("huge.ini"), kMaxProfileFileSize + 1);
    struct {
        const char* pszWhat;
        CString strPath;
    } const rows[] = {{"a FIFO", strFifo}, {"a device", "/dev/zero"}, {"a file beyond the bound", strHuge}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // Opening a FIFO with no process at the other end can block, and /dev/zero never ends, so
        // a wrong read here would hang rather than fail.
        CHangGuard guard(row.pszWhat);
        EXPECT_EQ(ReadString("S", "k", "dflt", row.strPath), "dflt");
        EXPECT_EQ(GetPrivateProfileIntA("S", "k", 7, row.strPath), 7u);
        EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "w", row.strPath));
    }
    struct stat st {};
    ASSERT_EQ(stat(strFifo.GetString(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the write left the FIFO in its place";
    // The size must be unchanged too, which shows that the refused write neither cut nor rewrote
    // the file.
    EXPECT_EQ(std::filesystem::file_size(m_tree.Native("huge.ini")), kMaxProfileFileSize + 1);
}
