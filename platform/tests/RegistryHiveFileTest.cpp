/*
 * Loads, parses, formats and saves registry trees in Wine's text format and compares them with
 * expected trees and exact text. The fixture hive serves three tests: its values are checked one
 * by one, it is sent through Format and Parse and back, and it is cut at many places. Other tests
 * use short literals, so that each unreadable line or unusual value can be counted or compared
 * exactly. The file tests cover paths that cannot be loaded and saves that must fail without
 * harming the old content.
 */
#include "platform/win32/RegistryHiveFile.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

const std::string kFixtureFolder = std::string(TESSALY_TEST_SOURCE_DIR) + "/tests/registry/prefix/";

std::string ReadText(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<BYTE> Bytes(std::string_view text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// A literal with its terminating zero.
template <size_t N>
std::string Z(const char (&szText)[N])
{
    // The length is passed explicitly, so zeros inside the literal are kept as well: "one\0two"
    // gives 8 bytes, not 4.
    return std::string(szText, N);
}

// Gives null both when the key path does not exist and when the key lacks the value, so a caller
// that needs to tell them apart has to look up the key itself.
const SRegistryValue* Value(const CRegistryKey& root, const CString& strKey, const CString& strName)
{
    const CRegistryKey* pKey = root.FindPath(SplitRegistryPath(strKey));
    return pKey ? pKey->FindValue(strName) : nullptr;
}

}  // namespace

TEST(RegistryHiveFileTest, ReadsEveryValueFormOfTheFixture)
{
    CRegistryKey root;
    SHiveInfo info;
    ASSERT_EQ(CRegistryHiveFile::Load(kFixtureFolder + "system.reg", root, &info), HIVE_OK);
    EXPECT_EQ(info.strRelativeTo, "REGISTRY\\Machine");
    EXPECT_EQ(info.strArch, "win64");
    EXPECT_EQ(info.nBadLines, 0);

    // Holds the bytes 0x00 to 0x1f. They are appended one by one, since a plain C string would end
    // at the first of them.
    const std::string kLong = [] {
        std::string s;
        for (int i = 0; i < 32; ++i)
            s += static_cast<char>(i);
        return s;
    }();
    // The expected data is the stored byte form: strings are single-byte text with their
    // terminating zero, and numbers are little-endian, so 0x12345678 is 78 56 34 12. The
    // "unterminated" row has no final zero, and that zero must not be added on reading.
    struct {
        const char* pszName;
        DWORD dwType;
        std::string data;
    } const rows[] = {
        {"", REG_SZ, Z("default")},
        {"bin", REG_BINARY, std::string("\x00\xff\x10", 3)},
        {"dw", REG_DWORD, std::string("\x78\x56\x34\x12", 4)},
        {"empty", REG_SZ, Z("")},
        {"exp", REG_EXPAND_SZ, Z("%SystemRoot%\\x")},
        {"multi", REG_MULTI_SZ, Z("one\0two\0three\0")},
        {"na\"me\\x", REG_SZ,
         Z("Gr\xfc\xdf"
           "e \x80")},  // Windows-1252
        {"plain", REG_SZ, Z("hello \"world\" \\ back")},
        {"qw", REG_QWORD, std::string("\xf0\xde\xbc\x9a\x78\x56\x34\x12", 8)},
        {"controls", REG_SZ, Z("a\tb\nc\001d\001x")},
        {"unterminated", REG_SZ, std::string("AB", 2)},
        {"long", REG_BINARY, kLong},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const SRegistryValue* pValue = Value(root, "Software\\Tessaly Fixture", row.pszName);
        // Has to be an ASSERT, as the next lines dereference the pointer.
        ASSERT_NE(pValue, nullptr);
        EXPECT_EQ(pValue->dwType, row.dwType);
        EXPECT_EQ(pValue->data, Bytes(row.data));
    }
    ASSERT_NE(Value(root, "Software\\Tessaly Fixture\\Sub [x]", "tab"), nullptr);
    const CRegistryKey* pLink = root.FindPath({"Software", "Wow6432Node", "Classes"});
    ASSERT_NE(pLink, nullptr);
    EXPECT_TRUE(pLink->IsLink());
    EXPECT_EQ(pLink->FindValue("SymbolicLinkValue")->dwType, REG_LINK);
    // The path starts with "software" while the lookups above use "Software", so finding a key
    // must ignore case.
    EXPECT_EQ(Value(root, "software\\classes\\TXTFILE\\shell\\open\\command", "")->dwType, REG_EXPAND_SZ);
}

TEST(RegistryHiveFileTest, WritesWhatItReadsBackUnchanged)
{
    CRegistryKey root;
    ASSERT_EQ(CRegistryHiveFile::Load(kFixtureFolder + "system.reg", root), HIVE_OK);
    const std::string text = CRegistryHiveFile::Format(root, "REGISTRY\\Machine");
    CRegistryKey reread;
    SHiveInfo info;
    ASSERT_EQ(CRegistryHiveFile::Parse(text, reread, &info), HIVE_OK);
    EXPECT_EQ(info.nBadLines, 0);
    EXPECT_EQ(info.strRelativeTo, "REGISTRY\\Machine");
    EXPECT_TRUE(root.SameTree(reread));
    // Formatting the reread tree must give the same text byte for byte, so repeated load and save
    // cycles do not drift.
    EXPECT_EQ(CRegistryHiveFile::Format(reread, "REGISTRY\\Machine"), text);
}

TEST(RegistryHiveFileTest, FormatsTheWayWineDoes)
{
    CRegistryKey root;
    CRegistryKey& key = root.AddPath({"Software", "A [1]"});
    key.SetValue("", SRegistryValue::Text("x"));
    // Shows how characters outside ASCII are escaped. 0xfc becomes \xfc, but 0xdf becomes \x00df
    // with four digits, because the following "e" would otherwise be read as another hex digit.
    // Byte 0x80 is the euro sign in Windows-1252 and is written as its Unicode value, \x20ac.
    key.SetValue("q\"\\",
                 SRegistryValue::Text("Gr\xfc\xdf"
                                      "e\x80"
                                      "1\t",
                                      REG_EXPAND_SZ));
    // The data ends in two zeros, but the text shows just the first of them: the zero that closes
    // the whole list is implied by the string form, as it is for a plain string.
    key.SetValue("m", {REG_MULTI_SZ, Bytes(std::string("a\0b\0\0", 5))});
    key.SetValue("d", SRegistryValue::Dword(10));
    // Two bytes cannot be written as a dword, which needs four, so the value falls back to hex
    // with its type number in brackets.
    key.SetValue("short", {REG_DWORD, Bytes("ab")});
    // Without a terminating zero the quoted form would lose that fact on rereading. The hex form
    // keeps it, with each character widened to two bytes: 41,00,42,00.
    key.SetValue("raw", {REG_SZ, Bytes("AB")});
    // Thirty bytes are too long for one line: 23 go on the first, and the other 7 follow after a
    // backslash and a two-space indent.
    key.SetValue("b", {REG_BINARY, Bytes(std::string(30, '\x11'))});
    root.AddPath({"Software", "Empty"});
    // Values appear in the order they were set. "Software" gets no section of its own, having
    // subkeys but no values, while "Empty" is written although it has no values, since nothing
    // else would record that it exists.
    EXPECT_EQ(CRegistryHiveFile::Format(root, "REGISTRY\\User\\S-1"),
              "WINE REGISTRY Version 2\n"
              ";; All keys relative to REGISTRY\\\\User\\\\S-1\n"
              "\n[Software\\\\A \\[1\\]]\n"
              "@=\"x\"\n"
              "\"q\\\"\\\\\"=str(2):\"Gr\\xfc\\x00dfe\\x20ac1\\t\"\n"
              "\"m\"=str(7):\"a\\0b\\0\"\n"
              "\"d\"=dword:0000000a\n"
              "\"short\"=hex(4):61,62\n"
              "\"raw\"=hex(1):41,00,42,00\n"
              "\"b\"=hex:11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,\\\n"
              "  11,11,11,11,11,11,11\n"
              "\n[Software\\\\Empty]\n");
}

TEST(RegistryHiveFileTest, SkipsAndCountsLinesItCannotRead)
{
    // Nine lines are bad: the value before any key, the five damaged values after "good", the
    // garbage line, the unclosed key, and "lost". The last is well formed, but the broken key line
    // above it ends key A, so there is no key for it to belong to.
    const char* const kText = "WINE REGISTRY Version 2\n"
                              "\"orphan\"=\"before any key\"\n"
                              "[Software\\\\A] 1\n"
                              "\"good\"=dword:00000001\n"
                              "\"open\"=\"no end\n"
                              "\"dw\"=dword:123456789\n"
                              "\"hex\"=hex:0g\n"
                              "\"type\"=str(zz):\"x\"\n"
                              "\"trail\"=\"x\" junk\n"
                              "garbage\n"
                              "[unclosed\n"
                              "\"lost\"=\"no key\"\n"
                              "[Software\\\\B]\n"
                              "\"after\"=\"read\"\n";
    CRegistryKey root;
    SHiveInfo info;
    ASSERT_EQ(CRegistryHiveFile::Parse(kText, root, &info), HIVE_OK);
    EXPECT_EQ(info.nBadLines, 9);
    EXPECT_EQ(info.nFirstBadLine, 2);
    const CRegistryKey* pKey = root.FindPath({"Software", "A"});
    ASSERT_NE(pKey, nullptr);
    // Just "good" is left: no damaged value was stored in part, and "lost" did not end up in A.
    EXPECT_EQ(pKey->GetValues().size(), 1u);
    EXPECT_NE(root.FindPath({"Software", "B"})->FindValue("after"), nullptr);
}

TEST(RegistryHiveFileTest, RefusesWhatIsNoHive)
{
    // The header must match from the first byte, so another version number or a byte order mark in
    // front of it is refused, as is empty text.
    for (const char* pszText : {"", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n", "WINE REGISTRY Version 1\n",
                                "\xef\xbb\xbfWINE REGISTRY Version 2\n"}) {
        SCOPED_TRACE(pszText);
        CRegistryKey root;
        EXPECT_EQ(CRegistryHiveFile::Parse(pszText, root), HIVE_NOT_A_HIVE);
    }
    CRegistryKey root;
    EXPECT_EQ(CRegistryHiveFile::Load("/nonexistent/system.reg", root), HIVE_OPEN_FAILED);
}

TEST(RegistryHiveFileTest, AFifoADeviceOrAFolderIsNoHiveToOpen)
{
    CTempTree tree;
    struct {
        const char* pszWhat;
        CString strPath;
    } const rows[] = {
        {"a FIFO", tree.MakeFifo("system.reg")}, {"a device", "/dev/zero"}, {"a folder", tree.MakeFolder("user.reg")}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // Opening a FIFO normally waits for a writer, and /dev/zero has no end, so a plain open
        // and read would never return. The guard is therefore set up before Load is called.
        CHangGuard guard(row.pszWhat);
        CRegistryKey root;
        EXPECT_EQ(CRegistryHiveFile::Load(row.strPath, root), HIVE_OPEN_FAILED);
    }
}

TEST(RegistryHiveFileTest, EndsCleanlyInTheMiddleOfEveryForm)
{
    const std::string text = ReadText(kFixtureFolder + "system.reg");
    // Cuts the text at every seventh byte. The result is ignored, as either outcome is fine as
    // long as Parse returns. The rest of the fixture still follows the cut in memory, so the
    // parser must go by the length of the view and cannot expect a zero there.
    for (size_t nCut = 0; nCut < text.size(); nCut += 7) {
        CRegistryKey root;
        (void)CRegistryHiveFile::Parse(std::string_view(text).substr(0, nCut), root);
    }
    CRegistryKey root;
    // The text ends right after a line continuation. Parsing still succeeds, but the unfinished
    // value is dropped whole instead of being stored with its single byte.
    EXPECT_EQ(CRegistryHiveFile::Parse("WINE REGISTRY Version 2\n[A]\n\"h\"=hex:01,\\", root), HIVE_OK);
    EXPECT_EQ(root.FindPath({"A"})->FindValue("h"), nullptr);
}

TEST(RegistryHiveFileTest, SaveReplacesTheFileOnlyWhenWritten)
{
    CTempTree tree;
    CRegistryKey root;
    root.AddPath({"Software", "A"}).SetValue("v", SRegistryValue::Dword(1));
    const CString strPath = tree.Path("own.reg");
    ASSERT_EQ(CRegistryHiveFile::Save(strPath, root), HIVE_OK);
    CRegistryKey reread;
    ASSERT_EQ(CRegistryHiveFile::Load(strPath, reread), HIVE_OK);
    EXPECT_TRUE(root.SameTree(reread));

    tree.MakeFolder("locked");
    tree.Write("locked/own.reg", "old");
    // Mode 0500 lets the folder be entered and listed but allows no new file in it.
    chmod(tree.Native("locked").c_str(), 0500);
    CString strError;
    // Root is not held back by the folder's mode, so the save would succeed there.
    if (geteuid() != 0) {
        EXPECT_EQ(CRegistryHiveFile::Save(tree.Path("locked/own.reg"), root, CString(), &strError), HIVE_WRITE_FAILED);
        EXPECT_FALSE(strError.IsEmpty());
        EXPECT_EQ(tree.Read("locked/own.reg"), "old");
    }
    // A missing parent folder fails for root too, so this check needs no condition.
    EXPECT_EQ(CRegistryHiveFile::Save(tree.Path("missing/own.reg"), root, CString(), &strError), HIVE_WRITE_FAILED);
}
