/*
 * Tests how CFontManager turns a face name into a font file and a numbered data file name. AddFont
 * skips faces that every system has and faces already listed, then asks the registry, and after
 * that searches font files by the family name stored inside them. The fixture sets up a registry
 * and a fonts folder that know different faces, so each source can be tested apart from the other.
 * MakeFont builds small TrueType files byte by byte, which lets the tests control exactly which
 * name records the reader meets.
 */
#include "project/FontManager.h"

#include "common/tests/ArchiveTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/BuildMachineScope.h"
#include "project/FontManagerInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The platform setting picks between this key and the next one; NT is the default.
constexpr const char* kFontsNT = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr const char* kFonts9x = "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts";

// One entry of the name table. The length and offset that the file format also wants are worked
// out in MakeFont.
struct SNameRecord {
    unsigned nPlatform, nEncoding, nLanguage, nNameId;
    std::string strText;
};

// TrueType numbers are stored highest byte first, whatever the byte order of the machine; 0x0409
// becomes 04 09.
void PutBE16(std::string& s, unsigned n)
{
    s += static_cast<char>((n >> 8) & 0xFF);
    s += static_cast<char>(n & 0xFF);
}

void PutBE32(std::string& s, unsigned n)
{
    PutBE16(s, n >> 16);
    PutBE16(s, n & 0xFFFF);
}

// A TrueType file with a filler table before a name table holding the records.
std::string MakeFont(const std::vector<SNameRecord>& records)
{
    std::string strStorage;
    std::string strName;
    PutBE16(strName, 0);
    PutBE16(strName, static_cast<unsigned>(records.size()));
    // The strings start after a 6-byte header and 12 bytes per record, so with three records they
    // begin at 6 + 36 = 42 from the start of the table.
    PutBE16(strName, static_cast<unsigned>(6 + 12 * records.size()));
    for (const SNameRecord& r : records) {
        for (unsigned n : {r.nPlatform, r.nEncoding, r.nLanguage, r.nNameId})
            PutBE16(strName, n);
        PutBE16(strName, static_cast<unsigned>(r.strText.size()));
        // Offsets count from the start of the string storage, so this must be taken before the
        // text is appended; the first record gets 0.
        PutBE16(strName, static_cast<unsigned>(strStorage.size()));
        strStorage += r.strText;
    }
    strName += strStorage;
    const std::string strFiller = "fill";
    constexpr unsigned kTables = 2;
    // The header takes 12 bytes and each directory entry 16, so the filler lies at 12 + 32 = 44
    // and the name table at 48. Having a table in front means a reader must follow the directory
    // to find the names.
    const unsigned nFillerAt = 12 + 16 * kTables;
    std::string strFile;
    PutBE32(strFile, 0x00010000);
    PutBE16(strFile, kTables);
    PutBE16(strFile, 0);
    PutBE16(strFile, 0);
    PutBE16(strFile, 0);
    strFile += "cmap";
    // Each directory entry is a tag, a checksum, an offset and a length; the checksum is left at
    // 0.
    PutBE32(strFile, 0);
    PutBE32(strFile, nFillerAt);
    PutBE32(strFile, static_cast<unsigned>(strFiller.size()));
    strFile += "name";
    PutBE32(strFile, 0);
    PutBE32(strFile, nFillerAt + static_cast<unsigned>(strFiller.size()));
    PutBE32(strFile, static_cast<unsigned>(strName.size()));
    return strFile + strFiller + strName;
}

// The wanted family name stands last, behind a Windows family record and a Macintosh full name. A
// reader that takes the first record, or does not check the name number, returns "W" or the full
// name instead.
std::string MacFamilyFont(const std::string& strFamily)
{
    return MakeFont({{3, 1, 0x409, 1, "W"}, {1, 0, 0, 4, strFamily + " Full"}, {1, 0, 0, 1, strFamily}});
}

// Pairs each face with its data file in list order. The source path is left out and checked
// separately where it matters.
std::vector<std::pair<CString, CString>> Entries(const CFontManager& fonts)
{
    std::vector<std::pair<CString, CString>> result;
    for (const auto* pInfo : ObjectsOf<const CFontManagerInfo>(fonts.GetFonts())) {
        result.emplace_back(pInfo->m_Face, pInfo->m_DataFile);
    }
    return result;
}

// A Wine prefix whose fonts folder holds two fonts found only by their family names, and a registry that
// lists two other faces.
class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The drive must exist before the fonts folder and its files are put into it.
        m_machine.MakeDrive();
        m_strFontsFolder = Tree().MakeFolder("prefix/drive_c/windows/Fonts");
        m_strAlpha = Tree().Write("prefix/drive_c/windows/Fonts/alpha.ttf", MacFamilyFont("Alpha Sans"));
        m_strBeta = Tree().Write("prefix/drive_c/windows/Fonts/Beta.TTF", MacFamilyFont("Beta Serif"));
        // This file and the next are decoys for "Beta Serif": one has the name in a Windows record
        // alone, the other has the right record but is not a font file by its extension. The
        // search must pass both and settle on Beta.TTF, whose extension is in capitals.
        Tree().Write("prefix/drive_c/windows/Fonts/aaa-windows-only.ttf", MakeFont({{3, 1, 0x409, 1, "Beta Serif"}}));
        Tree().Write("prefix/drive_c/windows/Fonts/notes.txt", MacFamilyFont("Beta Serif"));
        Registry().SetString(REG_ROOT_CURRENT_USER, kShellFolders, "Fonts", "C:\\windows\\Fonts\\");
        Registry().SetString(REG_ROOT_LOCAL_MACHINE, kFontsNT, "Gamma (TrueType)", "gamma.ttf");
        // A full Windows path, unlike the bare file names of the other two values, so both forms
        // must lead to a native path.
        Registry().SetString(REG_ROOT_LOCAL_MACHINE, kFontsNT, "Delta Bold (TrueType)",
                             "C:\\windows\\Fonts\\Sub\\delta-bold.ttf");
        Registry().SetString(REG_ROOT_LOCAL_MACHINE, kFontsNT, "Delta (TrueType)", "delta.ttf");
    }

    CTempTree& Tree() { return m_machine.Tree(); }
    CMemoryRegistryStore& Registry() { return m_machine.Registry(); }
    CString InFonts(const char* pszName) const { return m_strFontsFolder + "/" + pszName; }

    CBuildMachineScope m_machine;
    CString m_strFontsFolder;
    CString m_strAlpha;
    CString m_strBeta;
};

}  // namespace

TEST_F(FontManagerTest, FacesEverySystemHasAreNeverAdded)
{
    CFontManager fonts;
    // The result is 0 although nothing is listed, so 0 means that there was no failure, not that
    // an entry was added. Case does not matter, and an empty name counts as nothing to do.
    for (const char* pszFace :
         {"", "Arial", "ARIAL", "times new roman", "Courier New", "MS Sans Serif", "System", "symbol"}) {
        SCOPED_TRACE(pszFace);
        EXPECT_EQ(fonts.AddFont(pszFace), 0);
    }
    EXPECT_TRUE(fonts.GetFonts().IsEmpty());
}

TEST_F(FontManagerTest, AddedFontsAreNumberedFromOneAgainAfterClear)
{
    CFontManager fonts;
    EXPECT_EQ(fonts.AddFont("Gamma"), 0);
    // Found through the file that calls itself "Alpha Sans", yet the entry keeps the caller's
    // spelling. The repeated "GAMMA" below adds no entry.
    EXPECT_EQ(fonts.AddFont("alpha sans"), 0);
    EXPECT_EQ(fonts.AddFont("GAMMA"), 0);  // listed already
    const std::vector<std::pair<CString, CString>> expected = {{"Gamma", "font1.dat"}, {"alpha sans", "font2.dat"}};
    EXPECT_EQ(Entries(fonts), expected);
    EXPECT_TRUE(fonts.FindFont("ALPHA SANS"));
    EXPECT_FALSE(fonts.FindFont("Beta Serif"));

    fonts.Clear();
    EXPECT_TRUE(fonts.GetFonts().IsEmpty());
    fonts.SetDataFilePattern("setup%d.ttf");
    EXPECT_EQ(fonts.AddFont("Beta Serif"), 0);
    EXPECT_EQ(Entries(fonts), (std::vector<std::pair<CString, CString>>{{"Beta Serif", "setup1.ttf"}}));
}

TEST_F(FontManagerTest, OnlyPercentDTakesTheNumberInThePattern)
{
    CFontManager fonts;
    // Read from left to right, "%%" becomes "%", "%s" stays as it is, "%d" becomes 1 and the lone
    // "%" at the end is kept. The pattern must not be handed to a printf-style function, which
    // would look for an argument for "%s".
    fonts.SetDataFilePattern("100%%_%s_%d.dat%");
    ASSERT_EQ(fonts.AddFont("Gamma"), 0);
    EXPECT_EQ(Entries(fonts), (std::vector<std::pair<CString, CString>>{{"Gamma", "100%_%s_1.dat%"}}));
}

TEST_F(FontManagerTest, FilesComeFromTheRegistryElseFromTheFamilyNamesInTheFontsFolder)
{
    CFontManager fonts;
    ASSERT_EQ(fonts.AddFont("Gamma"), 0);
    ASSERT_EQ(fonts.AddFont("Beta Serif"), 0);
    // A face that no source knows gives 1 and leaves the list as it was, hence the count of 2
    // below.
    EXPECT_EQ(fonts.AddFont("No Such Face Anywhere"), 1);
    ASSERT_EQ(fonts.GetFonts().GetCount(), 2);
    // No gamma.ttf exists in the folder: the registry's answer is taken without looking for the
    // file.
    EXPECT_EQ(static_cast<CFontManagerInfo*>(fonts.GetFonts().GetHead())->m_Path, InFonts("gamma.ttf"));
    EXPECT_EQ(static_cast<CFontManagerInfo*>(fonts.GetFonts().GetTail())->m_Path, m_strBeta);
}

TEST_F(FontManagerTest, RegistryValuesBecomeNativePaths)
{
    CFontManager fonts;
    // The lookup tries face and style together and then the face alone. "Alpha Sans" gives "Error"
    // although its file is in the folder, because GetFontFilePath asks the registry and does not
    // search by family name; AddFont adds that step.
    struct {
        const char* pszFace;
        const char* pszStyle;
        CString strExpected;
    } const rows[] = {
        {"Gamma", "", InFonts("gamma.ttf")},
        {"Delta", "Bold", InFonts("Sub/delta-bold.ttf")},
        {"Delta", "Italic", InFonts("delta.ttf")},  // no such style: the face alone
        {"Delta", "", InFonts("delta.ttf")},
        {"Gamma", "Bold", InFonts("gamma.ttf")},
        {"Alpha Sans", "", "Error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszFace) + "/" + row.pszStyle);
        EXPECT_EQ(fonts.GetFontFilePath(row.pszFace, row.pszStyle), row.strExpected);
    }
    EXPECT_EQ(fonts.GetFontFilePath("Delta"), InFonts("delta.ttf"));
    // The style may also be part of the face, since both forms lead to the value "Delta Bold
    // (TrueType)".
    EXPECT_EQ(fonts.GetFontFilePath("Delta Bold"), InFonts("Sub/delta-bold.ttf"));
}

TEST_F(FontManagerTest, TheOlderPlatformReadsItsOwnFontsKey)
{
    // Gamma is in both keys with different files, which shows which key was read. Delta is in the
    // NT key alone, so it is lost after the switch.
    Registry().SetString(REG_ROOT_LOCAL_MACHINE, kFonts9x, "Gamma (TrueType)", "gamma9x.ttf");
    CFontManager fonts;
    EXPECT_EQ(fonts.GetPlatform(), FONT_PLATFORM_NT);
    fonts.SetPlatform(FONT_PLATFORM_WINDOWS);
    EXPECT_EQ(fonts.GetFontFilePath("Gamma"), InFonts("gamma9x.ttf"));
    EXPECT_EQ(fonts.GetFontFilePath("Delta"), "Error");
}

TEST_F(FontManagerTest, WithoutAnyFontsFolderNothingIsFound)
{
    // The registry still names the folder and the fonts, but the folder itself is gone, so both
    // the registry lookup and the family search must give "Error".
    std::filesystem::remove_all(Tree().Native("prefix"));
    Registry().SetString(REG_ROOT_CURRENT_USER, kShellFolders, "Fonts", "C:\\windows\\Fonts");
    CFontManager fonts;
    EXPECT_EQ(fonts.GetFontFilePath("Gamma"), "Error");
    EXPECT_EQ(fonts.FindFontFileByFamily("Alpha Sans"), "Error");
}

TEST_F(FontManagerTest, TheFontsFolderOfThePrefixServesWhenTheRegistryLacksIt)
{
    // Without this value the folder has to be derived from the drive of the prefix, and the
    // registry's file names are still joined to it.
    ASSERT_TRUE(Registry().DeleteValue(REG_ROOT_CURRENT_USER, kShellFolders, "Fonts"));
    CFontManager fonts;
    EXPECT_EQ(fonts.GetFontFilePath("Gamma"), InFonts("gamma.ttf"));
    EXPECT_EQ(fonts.FindFontFileByFamily("ALPHA SANS"), m_strAlpha);
}

TEST_F(FontManagerTest, FamilyNameComesFromTheMacintoshEnglishRecordOnly)
{
    // Longer than the reader's limit: 299 of the 400 letters are expected back, so a long name is
    // cut and not refused.
    const std::string strLong(400, 'L');
    struct {
        const char* pszCase;
        std::string strBytes;
        CString strExpected;
    } const rows[] = {
        {"family record", MacFamilyFont("Alpha Sans"), "Alpha Sans"},
        {"windows records only", MakeFont({{3, 1, 0x409, 1, "Alpha"}, {3, 1, 0x409, 4, "Alpha Full"}}), "Unknown"},
        {"other language", MakeFont({{1, 0, 2, 1, "Alpha"}}), "Unknown"},
        {"no name records", MakeFont({}), "Unknown"},
        {"zero inside the name", MakeFont({{1, 0, 0, 1, std::string("Ab\0cd", 5)}}), "Ab"},
        {"name longer than the buffer", MakeFont({{1, 0, 0, 1, strLong}}), CString(std::string(299, 'L'))},
        {"cut short", MacFamilyFont("Alpha Sans").substr(0, 50), "Unknown"},
        {"not a font", "plain text, nothing more", "Unknown"},
        {"empty file", "", "Unknown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(CFontManager::GetFontFamilyName(Tree().Write("case.ttf", row.strBytes)), row.strExpected);
    }
    // A missing file gives the same "Unknown" as an unreadable one, so callers cannot tell the two
    // apart by the result.
    EXPECT_EQ(CFontManager::GetFontFamilyName(Tree().Path("missing.ttf")), "Unknown");
}

TEST_F(FontManagerTest, BinaryFormIsTheObjectListOfThreeStrings)
{
    CFontManager fonts;
    ASSERT_EQ(fonts.AddFont("Gamma"), 0);
    ASSERT_EQ(fonts.AddFont("Beta Serif"), 0);
    CExpectedBytes expected;
    // The count of 2 comes first. The first object brings the class name with it, and the second
    // refers back to that class. Each then holds face, path and data file in this order, which
    // loading relies on.
    expected.U16(2).NewClass(1, "CFontManagerInfo").Str("Gamma").Str(InFonts("gamma.ttf").GetString()).Str("font1.dat");
    expected.KnownClass(1).Str("Beta Serif").Str(m_strBeta.GetString()).Str("font2.dat");
    EXPECT_EQ(StoreBytes(fonts), expected.Bytes());

    CFontManager copy;
    ASSERT_TRUE(BinaryCopy(fonts, copy));
    EXPECT_EQ(Entries(copy), Entries(fonts));
    EXPECT_EQ(static_cast<CFontManagerInfo*>(copy.GetFonts().GetTail())->m_Path, m_strBeta);
}

TEST_F(FontManagerTest, RegQueryStringNumbersItsRootsAndRespectsTheBuffer)
{
    Registry().SetString(REG_ROOT_CLASSES_ROOT, "K", "V", "classes");
    Registry().SetString(REG_ROOT_LOCAL_MACHINE, "K", "V", "machine");
    Registry().SetString(REG_ROOT_USERS, "K", "V", "users");
    Registry().SetString(REG_ROOT_CURRENT_USER, "K", "V", "user");
    // Roots 0 to 3 each have their own hive; other numbers, such as 4 and -7, fall back to the
    // current user.
    struct {
        int nRoot;
        const char* pszExpected;
    } const rows[] = {{0, "classes"}, {1, "user"}, {2, "machine"}, {3, "users"}, {4, "user"}, {-7, "user"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nRoot);
        CString strValue = "old";
        EXPECT_TRUE(RegQueryString(row.nRoot, "K", "V", strValue, 260));
        EXPECT_EQ(strValue, row.pszExpected);
    }
    // The buffer size includes the terminating zero, so 259 characters fit into 260 and fail with
    // 259.
    Registry().SetString(REG_ROOT_CURRENT_USER, "K", "Long", CString(std::string(259, 'x')));
    CString strValue;
    EXPECT_TRUE(RegQueryString(REGQUERY_CURRENT_USER, "K", "Long", strValue, 260));
    EXPECT_FALSE(RegQueryString(REGQUERY_CURRENT_USER, "K", "Long", strValue, 259));
    EXPECT_TRUE(strValue.IsEmpty());
    // The old text is put in so that a failed query can be seen to empty the string; callers
    // cannot keep a default in it.
    strValue = "old";
    EXPECT_FALSE(RegQueryString(REGQUERY_CURRENT_USER, "K", "Missing", strValue, 260));
    EXPECT_TRUE(strValue.IsEmpty());
    // A number under the right name still fails, because the query accepts strings and does not
    // convert.
    Registry().SetValue(REG_ROOT_CURRENT_USER, "K", "Number", SRegistryValue::Dword(5));
    EXPECT_FALSE(RegQueryString(REGQUERY_CURRENT_USER, "K", "Number", strValue, 260));
}

TEST_F(FontManagerTest, SystemFontsServeAFaceTheWindowsFontsLack)
{
    constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The test needs a real system font, so it is skipped where that file is absent instead of
    // failing.
    if (!std::filesystem::exists(kDejaVu))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    CFontManager fonts;
    // Neither the registry nor the prefix folder of the fixture knows this face, so a hit must
    // come from the system's fonts. The file's own family name is compared because the path may
    // differ between systems.
    ASSERT_EQ(fonts.AddFont("dejavu sans"), 0);
    const CString strPath = static_cast<CFontManagerInfo*>(fonts.GetFonts().GetHead())->m_Path;
    EXPECT_EQ(CFontManager::GetFontFamilyName(strPath), "DejaVu Sans");
}
