/*
 * Looks up fonts by face name, weight, slant and character set, and checks which file CSystemFonts
 * picks. FindFontFile may answer with a substitute, whereas IsFaceInstalled accepts just the exact
 * name. Fonts added for the process join both lookups until they are removed. The tests use the
 * DejaVu fonts and call the skip macro first.
 */
#include "platform/win32/SystemFonts.h"

#include "FontTestTools.h"

using namespace petest;
using namespace fonttest;

TEST(SystemFontsTest, FindsTheFileOfEachStyle)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    struct {
        // Weight 0 finds the same regular file as 400.
        int nWeight;
        bool bItalic;
        BYTE nCharSet;
        const char* pszFile;
    } const rows[] = {
        {400, false, 0, "DejaVuSans.ttf"},
        {0, false, 1, "DejaVuSans.ttf"},
        {700, false, 0, "DejaVuSans-Bold.ttf"},
        {400, true, 0, "DejaVuSans-Oblique.ttf"},
        {700, true, 204, "DejaVuSans-BoldOblique.ttf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFile);
        CFontMatch match;
        ASSERT_TRUE(CSystemFonts::FindFontFile("DejaVu Sans", row.nWeight, row.bItalic, row.nCharSet, match));
        // Only the file name is compared, because the font folder differs between systems.
        EXPECT_EQ(std::filesystem::path(match.strFile.Str()).filename(), row.pszFile);
        EXPECT_TRUE(match.bOutline);
        EXPECT_EQ(match.strFamily, "DejaVu Sans");
    }
}

TEST(SystemFontsTest, AFaceThatIsNotInstalledGetsASubstitute)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CFontMatch match;
    ASSERT_TRUE(CSystemFonts::FindFontFile("No Such Face Anywhere", 400, false, 0, match));
    EXPECT_FALSE(match.strFile.IsEmpty());
    // Success alone does not mean the requested face was found. The match carries the substitute's
    // own family name, which is how a caller can tell.
    EXPECT_NE(match.strFamily, "No Such Face Anywhere");
    EXPECT_FALSE(CSystemFonts::IsFaceInstalled("No Such Face Anywhere", 0));
}

TEST(SystemFontsTest, InstalledFacesMatchExactly)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    EXPECT_TRUE(CSystemFonts::IsFaceInstalled("DejaVu Sans", 0));
    EXPECT_TRUE(CSystemFonts::IsFaceInstalled("DejaVu Sans", 204));
    // The comparison respects case, even though the same letters are installed.
    EXPECT_FALSE(CSystemFonts::IsFaceInstalled("dejavu sans", 0));
}

TEST(SystemFontsTest, AProcessFontIsKnownUntilRemoved)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    CTempTree temp;
    std::string strFile = temp.PathString("renamed.ttf");
    // The copy gets a family name of its own, so a later match can come only from this file and
    // not from the installed DejaVu Sans. The check before AddProcessFont confirms that the name
    // is still unknown.
    WriteBytes(strFile, RenameFamily(ReadBytes(kDejaVuSans), "DejaVu Sans", "TessaProcFt"));
    EXPECT_FALSE(CSystemFonts::IsFaceInstalled("TessaProcFt", 0));
    ASSERT_TRUE(CSystemFonts::AddProcessFont(strFile.c_str()));
    EXPECT_TRUE(CSystemFonts::IsFaceInstalled("TessaProcFt", 0));
    CFontMatch match;
    ASSERT_TRUE(CSystemFonts::FindFontFile("TessaProcFt", 400, false, 0, match));
    EXPECT_EQ(match.strFile, strFile.c_str());
    // Process fonts outlast a single test, so they are removed here, before temp deletes the file
    // they refer to.
    CSystemFonts::RemoveProcessFonts();
    EXPECT_FALSE(CSystemFonts::IsFaceInstalled("TessaProcFt", 0));
    EXPECT_FALSE(CSystemFonts::AddProcessFont(temp.PathString("missing.ttf").c_str()));
}
