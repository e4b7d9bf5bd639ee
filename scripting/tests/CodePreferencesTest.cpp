/*
 * Checks how editor preferences are saved to an XML file and read back. The fixture gives each
 * test its own directory and path; a test fills that file through SaveFile or with hand-written
 * XML and then inspects what LoadFile returns and leaves in the object. MakeFilledPreferences
 * supplies distinctive values, so that a setting that is lost, swapped or wrongly reset shows up.
 * The hand-written files cover partial content, odd blob sizes and a foreign root element.
 */
#include "scripting/CodePreferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class CodePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the directory, so tests do not see each other's
        // files. It can be asked for here because SetUp runs while a test is current.
        m_Dir = std::filesystem::path(::testing::TempDir()) /
            ("codeprefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_Dir);
        m_strPath = CString((m_Dir / "_codeprefs.xml").string());
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    // The temporary stream closes at the end of the statement, so the text is completely on disk
    // before a following LoadFile. Binary mode keeps line ends as given.
    void Write(const std::string& text) const { std::ofstream(m_strPath.Str(), std::ios::binary) << text; }
    std::string Read() const
    {
        std::ostringstream text;
        text << std::ifstream(m_strPath.Str(), std::ios::binary).rdbuf();
        return text.str();
    }

    std::filesystem::path m_Dir;
    CString m_strPath;
};

CCodePreferences MakeFilledPreferences()
{
    CCodePreferences prefs;
    // Each property gets its own number (1, 2, 3 and so on), so two properties exchanged on the
    // way through the file would not compare equal.
    for (int i = 0; i < CODE_PROP_COUNT; ++i)
        prefs.m_Properties[static_cast<size_t>(i)] = i + 1;
    // A negative value, to show that the sign survives the file.
    prefs.m_Properties[CODE_PROP_TABSIZE] = -4;
    prefs.m_strLanguage = "LUA";
    for (int i = 0; i < CCodePreferences::kColorCount; ++i)
        prefs.m_Colors[static_cast<size_t>(i)] = 0x00010203u * static_cast<COLORREF>(i + 1);
    // Above the range of a signed 32-bit integer, so the round trip covers the full width of a
    // colour.
    prefs.m_Colors[30] = 0xFFFFFFFFu;
    for (int i = 0; i < CCodePreferences::kFontStyleCount; ++i)
        prefs.m_FontStyles[static_cast<size_t>(i)] = static_cast<BYTE>(i * 20);
    prefs.m_Font.lfHeight = -15;
    prefs.m_Font.lfWeight = 700;
    prefs.m_Font.lfItalic = 1;
    prefs.m_Font.lfCharSet = 238;
    std::strcpy(prefs.m_Font.lfFaceName, "DejaVu Sans Mono");
    prefs.m_nLineNumbersEnabled = 1;
    prefs.m_nLineNumbersStartAt = 0;
    prefs.m_nLineNumbersStyle = 0x80000001u;
    prefs.m_nUndoLimit = 250;
    // Macros 0, 3, 6 and so on stay empty; macro 1 is 7 bytes of value 1 and macro 2 is 14 bytes
    // of value 2. Such control bytes cannot stand in XML as plain text, so they need the encoding,
    // and lengths leaving remainders of 1 and 2 when divided by 3 exercise both forms of base64
    // padding.
    for (int i = 0; i < CCodePreferences::kMacroCount; ++i)
        prefs.m_Macros[static_cast<size_t>(i)] =
            i % 3 ? CString(std::string(static_cast<size_t>(i * 7), static_cast<char>(i))) : CString();
    // The explicit length of 9 keeps the zero byte and all that follows it; built from the bare
    // literal, the string would end after its first byte.
    prefs.m_HotKeys = CString(std::string("\x01\x00\xFF\x7F keys", 9));
    return prefs;
}

}  // namespace

TEST_F(CodePreferencesTest, WritingAndReadingBackRestoresEverySetting)
{
    const CCodePreferences saved = MakeFilledPreferences();
    ASSERT_TRUE(saved.SaveFile(m_strPath));

    CCodePreferences loaded;
    ASSERT_EQ(loaded.LoadFile(m_strPath), CODE_PREFS_LOADED);
    EXPECT_EQ(loaded.m_Properties, saved.m_Properties);
    EXPECT_EQ(loaded.m_strLanguage, "LUA");
    EXPECT_EQ(loaded.m_Colors, saved.m_Colors);
    EXPECT_EQ(loaded.m_FontStyles, saved.m_FontStyles);
    // Compares the raw structure, so the characters behind the terminator of lfFaceName have to
    // match too, not just the visible name.
    EXPECT_EQ(std::memcmp(&loaded.m_Font, &saved.m_Font, sizeof(LOGFONT)), 0);
    EXPECT_EQ(loaded.m_nLineNumbersEnabled, 1);
    EXPECT_EQ(loaded.m_nLineNumbersStartAt, 0);
    EXPECT_EQ(loaded.m_nLineNumbersStyle, 0x80000001u);
    EXPECT_EQ(loaded.m_nUndoLimit, 250);
    for (int i = 0; i < CCodePreferences::kMacroCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.m_Macros[static_cast<size_t>(i)].Str(), saved.m_Macros[static_cast<size_t>(i)].Str());
    }
    EXPECT_EQ(loaded.m_HotKeys.Str(), saved.m_HotKeys.Str());
    EXPECT_TRUE(loaded.m_bHotKeysInFile);
}

TEST_F(CodePreferencesTest, TheFileHoldsEveryKeyUnderItsOwnName)
{
    CCodePreferences prefs;
    prefs.m_Macros[1] = "ab";
    ASSERT_TRUE(prefs.SaveFile(m_strPath));
    const std::string text = Read();
    // Each fragment is searched for on its own, so the order of the sections is not checked. The
    // empty blobs are matched without the end of their tag, which leaves open how an empty element
    // is closed. For "ab", BuffSize is 2, the number of decoded bytes, while the text is the four
    // characters YWI= on a line of their own.
    for (const char* pszFragment : {"<CodePreferences>",
                                    "<WindowProperties>",
                                    "<COLORSYNTAX>0</COLORSYNTAX>",
                                    "<SELBOUNDS>0</SELBOUNDS>",
                                    "<CODE_LANGUAGE>LUA</CODE_LANGUAGE>",
                                    "<ColorInfo>",
                                    "<WindowBackground>0</WindowBackground>",
                                    "<LighlightedLine>0</LighlightedLine>",
                                    "<FontStyleInfo>",
                                    "<LineNumber>0</LineNumber>",
                                    "<Font>",
                                    "<lfHeight>-12</lfHeight>",
                                    "<lfPitchAndFamily>49</lfPitchAndFamily>",
                                    "<lfFaceName>Courier New</lfFaceName>",
                                    "<LineNumbering>",
                                    "<StartAt>1</StartAt>",
                                    "<UndoLevels>",
                                    "<UndoLimit>0</UndoLimit>",
                                    "<Macros>",
                                    "<Macro0 BuffSize=\"0\"",
                                    "<Macro1 BuffSize=\"2\">\r\nYWI=\r\n</Macro1>",
                                    "<Macro9 BuffSize=\"0\"",
                                    "<HotKeys>",
                                    "<HOTKEYS BuffSize=\"0\""}) {
        EXPECT_NE(text.find(pszFragment), std::string::npos) << pszFragment;
    }
    prefs.m_bHasFont = false;
    // Saving to the same path must replace the earlier file: were the new text appended, the old
    // Font element would still be found.
    ASSERT_TRUE(prefs.SaveFile(m_strPath));
    EXPECT_EQ(Read().find("<Font>"), std::string::npos);
}

TEST_F(CodePreferencesTest, MissingElementsLeaveTheirValuesAndAFontStartsFromTheDefault)
{
    // The sections stand in a different order from the one the saved file's test lists, and most
    // settings are absent. Macro0 has data but a size of 0, while the data of Macro5 decodes to
    // the two bytes "xy".
    Write("<?xml version=\"1.0\"?>\n<CodePreferences>"
          "<UndoLevels/><ColorInfo><LighlightedLine>255</LighlightedLine></ColorInfo>"
          "<Font><lfWeight>700</lfWeight></Font>"
          "<Macros><Macro0 BuffSize=\"0\">YWI=</Macro0><Macro5 BuffSize=\"2\">eHk=</Macro5></Macros>"
          "<WindowProperties><TABSIZE>8</TABSIZE></WindowProperties></CodePreferences>");
    // Starts from filled values instead of defaults, so that a setting left alone can be told from
    // one that was reset.
    CCodePreferences prefs = MakeFilledPreferences();
    const CCodePreferences before = prefs;
    ASSERT_EQ(prefs.LoadFile(m_strPath), CODE_PREFS_LOADED);
    EXPECT_EQ(prefs.m_Properties[CODE_PROP_TABSIZE], 8);
    EXPECT_EQ(prefs.m_Properties[CODE_PROP_COLORSYNTAX], before.m_Properties[CODE_PROP_COLORSYNTAX]);
    EXPECT_EQ(prefs.m_Colors[30], 255u);
    EXPECT_EQ(prefs.m_Colors[0], before.m_Colors[0]);
    EXPECT_EQ(prefs.m_nUndoLimit, 250);
    EXPECT_EQ(prefs.m_Font.lfWeight, 700);
    // The height was -15 before loading and the file gives only a weight, so a Font element first
    // resets the whole font to its defaults and then applies what it contains. Other sections keep
    // the old values of their missing elements.
    EXPECT_EQ(prefs.m_Font.lfHeight, -12);
    EXPECT_STREQ(prefs.m_Font.lfFaceName, "Courier New");
    EXPECT_EQ(prefs.m_Macros[0].Str(), before.m_Macros[0].Str());  // BuffSize 0
    EXPECT_EQ(prefs.m_Macros[3].Str(), before.m_Macros[3].Str());  // no element
    EXPECT_EQ(prefs.m_Macros[5], "xy");
    EXPECT_FALSE(prefs.m_bHotKeysInFile);
    EXPECT_EQ(prefs.m_HotKeys.Str(), before.m_HotKeys.Str());
}

TEST_F(CodePreferencesTest, BlobsAreBoundedByTheirDataAndLongFaceNamesAreCut)
{
    // The face name has 36 characters and is cut to 31, leaving room for the terminator in its 32.
    // YWJj decodes to the three bytes "abc": a size of 1000000 yields just those three, a size of
    // 2 yields "ab", and a size of -5 leaves the old macro.
    Write("<CodePreferences><Font><lfFaceName>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789</lfFaceName></Font>"
          "<Macros><Macro1 BuffSize=\"1000000\">YWJj</Macro1><Macro2 BuffSize=\"2\">YWJj</Macro2>"
          "<Macro3 BuffSize=\"-5\">YWJj</Macro3></Macros>"
          "<HotKeys><HOTKEYS BuffSize=\"0\">YWJj</HOTKEYS></HotKeys></CodePreferences>");
    CCodePreferences prefs;
    prefs.m_Macros[3] = "old";
    prefs.m_HotKeys = "keep";
    ASSERT_EQ(prefs.LoadFile(m_strPath), CODE_PREFS_LOADED);
    EXPECT_STREQ(prefs.m_Font.lfFaceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    EXPECT_EQ(prefs.m_Macros[1], "abc");
    EXPECT_EQ(prefs.m_Macros[2], "ab");
    EXPECT_EQ(prefs.m_Macros[3], "old");
    // The element's presence sets the flag, even though its size of 0 leaves the old keys in
    // place.
    EXPECT_TRUE(prefs.m_bHotKeysInFile);
    EXPECT_EQ(prefs.m_HotKeys, "keep");
}

TEST_F(CodePreferencesTest, AMissingFileOrRootChangesNothing)
{
    CCodePreferences prefs = MakeFilledPreferences();
    // SetUp creates the directory but no file, so this first load finds nothing to open.
    EXPECT_EQ(prefs.LoadFile(m_strPath), CODE_PREFS_NO_FILE);
    Write("<Preferences><UndoLevels><UndoLimit>3</UndoLimit></UndoLevels></Preferences>");
    EXPECT_EQ(prefs.LoadFile(m_strPath), CODE_PREFS_NO_ROOT);
    EXPECT_EQ(prefs.m_nUndoLimit, 250);
}
