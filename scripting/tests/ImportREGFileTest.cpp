/*
 * Registry export files are turned into Lua statements and compared line by line, and much of the
 * output is also compiled to show that it is valid Lua. An import first checks the file and its
 * header, then walks the sections and values, writing a statement for each value or for a key with
 * nothing under it. The statements collect in the importer's output text unless an editor is set
 * as the target, in which case they go in at its caret. A busy dialog can be attached as well, and
 * it receives progress and can stop the run.
 */
#include "scripting/ImportREGFile.h"

#include "platform/base/CodePage.h"
#include "platform/tests/TempTree.h"
#include "scripting/LuaSyntaxCheck.h"
#include "scripting/TextEditorBuffer.h"
#include "scripting/tests/RecordingBusyDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The source folder is a string literal set at build time, joined by the preprocessor's literal
// concatenation, so the tests find their data from whatever folder they are started in.
CString DataFile(const char* pszName)
{
    return CString(TESSALY_TEST_SOURCE_DIR "/tests/data/") + pszName;
}

// Splits at CR LF only, so a lone CR or LF stays inside its line. A final break adds no empty
// line: "a\r\nb\r\n" gives two entries, while "a\r\n\r\nb" gives three, the middle one empty.
// Empty text gives none.
std::vector<CString> Lines(const CString& strText)
{
    std::vector<CString> lines;
    const std::string& text = strText.Str();
    for (size_t nStart = 0; nStart < text.size();) {
        const size_t nEnd = text.find("\r\n", nStart);
        // Without a further break nEnd is npos; the count is then huge and substr cuts it to the
        // rest of the text.
        lines.emplace_back(text.substr(nStart, nEnd - nStart));
        nStart = nEnd == std::string::npos ? text.size() : nEnd + 2;
    }
    return lines;
}

// Imports a .reg text written to a file; the statements without a target.
CString ImportText(const std::string& text, BOOL bExpected = TRUE)
{
    CTempTree tree;
    CImportREGFile importer;
    // With no target window set, the statements stay in the importer and can be read back; on an
    // unexpected result the importer's own reason is printed.
    EXPECT_EQ(importer.ImportFile(tree.Write("in.reg", text)), bExpected) << importer.GetErrorText();
    return importer.GetOutputText();
}

// Only compiles the script and never runs it, so the Registry calls need not exist. A failure
// prints the compiler's message with the whole script.
void ExpectCompiles(const CString& strScript)
{
    SLuaSyntaxError error;
    EXPECT_TRUE(CheckLuaSyntax(strScript, kSyntaxCheckChunkName, error)) << error.strMessage << "\n" << strScript;
}

}  // namespace

TEST(ImportREGFileTest, ARegedit4FileBecomesTheseStatements)
{
    CImportREGFile importer;
    ASSERT_TRUE(importer.ImportFile(DataFile("regedit4.reg"))) << importer.GetErrorText();
    // The order is that of the file. The first key has no values and gets CreateKey; a key with
    // values gets only SetValue lines. Sections that cannot be used, the deletion form "[-" among
    // them, leave a Lua comment in their place, which keeps the script compilable and shows the
    // user what was dropped.
    const std::vector<CString> expected = {
        R"(Registry.CreateKey(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test");)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","","Default",REG_SZ);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","Path","C:\\Program Files\\App",REG_SZ);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","Quote","say \"hi\" \'now\'",REG_SZ);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","Count","255",REG_DWORD);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","Blob","01 AB FF 00 10",REG_BINARY);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","Expand","%App%",REG_EXPAND_SZ);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","List","AB|C||",REG_MULTI_SZ);)",
        R"(Registry.SetValue(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test\\Values","a=b","eq",REG_SZ);)",
        R"(-- Skipped a section whose registry root is not known: [-HKEY_CURRENT_USER\Software\Gone])",
        R"(-- Skipped a section whose registry root is not known: [HKEY_BOGUS\Key])",
        R"(Registry.SetValue(HKEY_CURRENT_USER,"Last","NoBreak","end",REG_SZ);)",
    };
    EXPECT_EQ(Lines(importer.GetOutputText()), expected);
    ExpectCompiles(importer.GetOutputText());
}

TEST(ImportREGFileTest, AUtf16FileOfVersion5IsReadThroughTheCodePage)
{
    CImportREGFile importer;
    ASSERT_TRUE(importer.ImportFile(DataFile("unicode5.reg"))) << importer.GetErrorText();
    // The importer's text is in the code page, not UTF-8, so the expected accent has to go through
    // the same conversion before the two can match.
    const CString strCafe(CCodePage::FromUtf8("Caf\xC3\xA9"));
    // The four backslashes are two in the string, which is one backslash as Lua source spells it.
    const CString strKey = "Software\\\\" + strCafe;
    // 4294967295 is the largest dword; a signed conversion would give -1 here.
    const std::vector<CString> expected = {
        "Registry.SetValue(HKEY_CURRENT_USER,\"" + strKey + "\",\"Name\",\"" + strCafe + " \\\"au lait\\\"\",REG_SZ);",
        "Registry.SetValue(HKEY_CURRENT_USER,\"" + strKey + "\",\"Home\",\"%USERPROFILE%\",REG_EXPAND_SZ);",
        "Registry.SetValue(HKEY_CURRENT_USER,\"" + strKey + "\",\"Lines\",\"" +
            CString(CCodePage::FromUtf8("\xC3\xA9")) + "t|B||\",REG_MULTI_SZ);",
        "Registry.SetValue(HKEY_CURRENT_USER,\"" + strKey + "\",\"Big\",\"4294967295\",REG_DWORD);",
    };
    EXPECT_EQ(Lines(importer.GetOutputText()), expected);
}

TEST(ImportREGFileTest, KeyNamesEndingInABracketKeepIt)
{
    // Written as a regedit export of Wine writes it: UTF-16 with its mark, CR LF.
    CImportREGFile importer;
    ASSERT_TRUE(importer.ImportFile(DataFile("wine-brackets.reg"))) << importer.GetErrorText();
    // Only the last bracket on a section line closes it. Ending at the first one would cut "Sub
    // Key [1]\Deeper [2]" down to "Sub Key [1" and put the value under another key.
    const std::vector<CString> expected = {
        R"(Registry.CreateKey(HKEY_CURRENT_USER,"Software\\TessalyWine");)",
        R"(Registry.SetValue(HKEY_CURRENT_USER,"Software\\TessalyWine\\Sub Key [1]","Name","one",REG_SZ);)",
        R"(Registry.SetValue(HKEY_CURRENT_USER,"Software\\TessalyWine\\Sub Key [1]\\Deeper [2]","Name","two",REG_SZ);)",
        R"(Registry.CreateKey(HKEY_CURRENT_USER,"Software\\TessalyWine\\Closing]]");)",
        R"(Registry.CreateKey(HKEY_CURRENT_USER,"Software\\TessalyWine\\Sub Key [1]\\Empty [3]");)",
    };
    EXPECT_EQ(Lines(importer.GetOutputText()), expected);
    ExpectCompiles(importer.GetOutputText());
}

TEST(ImportREGFileTest, FilesThatAreNoRegistryExportFailWithTheirReason)
{
    CTempTree tree;
    // The header is matched in any case and may have bytes before it, as the UTF-8 mark shows. The
    // line count is a separate check: a header with its break is still one line, while two lines
    // without a header fail for their format.
    struct {
        const char* pszName;
        std::string content;
        const char* pszError;  // "" when the import succeeds
    } const rows[] = {
        {"lower-case header", "regedit4\r\n[HKCU\\A]\r\n", ""},
        {"header inside the line", "\xEF\xBB\xBFREGEDIT4\r\n[HKCU\\A]\r\n", ""},
        {"version 5 header any case", "windows registry editor version 5.00\r\n[HKCU\\A]\r\n", ""},
        {"other first line", "[HKCU\\A]\r\n\"x\"=\"y\"\r\n", "Could not identify .REG file format."},
        {"one line", "REGEDIT4\r\n", "Not a valid REG file.  Must have at least two lines."},
        {"empty file", "", "Not a valid REG file.  Must have at least two lines."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CImportREGFile importer;
        const BOOL bResult = importer.ImportFile(tree.Write("f.reg", row.content));
        // The empty reason doubles as the expected success, so a successful import must also leave
        // no error text.
        EXPECT_EQ(bResult, *row.pszError == '\0');
        EXPECT_EQ(importer.GetErrorText(), row.pszError);
    }
    CImportREGFile importer;
    const CString strMissing = tree.Path("missing.reg");
    EXPECT_FALSE(importer.ImportFile(strMissing));
    EXPECT_EQ(importer.GetErrorText(), "The specified file does not exist: " + strMissing);
}

TEST(ImportREGFileTest, ValueDataBecomesTheTypeAndTheScriptText)
{
    // The data's prefix selects the type, and the header selects the width of the characters in
    // hex(2) and hex(7). In the wide list, 41,00,42,00 is "AB", the zero pair after it becomes
    // "|", 43,00 is "C", and the last two zero pairs become "||". For an expandable string the
    // closing zero is dropped. A "dword:" without digits is no number and falls back to plain
    // text, and hex(b) is kept as raw bytes.
    struct {
        const char* pszData;
        bool bUnicode;
        const char* pszType;
        const char* pszScript;
    } const rows[] = {
        {"dword:000000ff", false, "REG_DWORD", "255"},
        {"DWORD:7fffffff", false, "REG_DWORD", "2147483647"},
        {"dword:", false, "REG_SZ", "dword:"},
        {"hex(7):41,00,42,00,00,00,43,00,00,00,00,00", true, "REG_MULTI_SZ", "AB|C||"},
        {"hex(2):25,00,41,00,00,00", true, "REG_EXPAND_SZ", "%A"},
        {"hex(2):25,41,00", false, "REG_EXPAND_SZ", "%A"},
        {"hex:01,ab", false, "REG_BINARY", "01 AB"},
        {"hex(b):01,00,00,00,00,00,00,00", false, "REG_BINARY", "01 00 00 00 00 00 00 00"},
        {"\"C:\\\\dir\"", false, "REG_SZ", "C:\\dir"},
        {"\"a\\\"b\\\\\"", false, "REG_SZ", "a\"b\\"},
        {"\"\"", false, "REG_SZ", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszData);
        // The file is single-byte text even under the version 5 header, so it is the header and
        // not the file's encoding that makes the hex data two bytes per character.
        const std::string text = std::string(row.bUnicode ? "Windows Registry Editor Version 5.00" : "REGEDIT4") +
            "\r\n[HKCU\\K]\r\n\"v\"=" + row.pszData + "\r\n";
        // The rows hold the value as the script will see it at run time; escaping happens here, so
        // "C:\dir" is looked for with its backslash doubled.
        const CString strExpected = CString("Registry.SetValue(HKEY_CURRENT_USER,\"K\",\"v\",\"") +
            CImportREGFile::EscapeLuaString(row.pszScript) + "\"," + row.pszType + ");\r\n";
        EXPECT_EQ(ImportText(text), strExpected);
    }
}

TEST(ImportREGFileTest, HexToIntReadsAtMostFourLeadingDigits)
{
    // Reading stops at the fourth digit or at the first character that is not hexadecimal: "12345"
    // gives 0x1234, which is 4660, and "7g" gives 7. Text with no leading digit gives 0, the same
    // as a real zero.
    struct {
        const char* pszText;
        int nValue;
    } const rows[] = {{"ff", 255}, {"0A", 10}, {"12345", 0x1234}, {"7g", 7}, {"", 0}, {"zz", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CImportREGFile::HexToInt(row.pszText), row.nValue);
    }
}

TEST(ImportREGFileTest, NoTextOfTheFileCanBreakOutOfItsLuaString)
{
    // Keys, names and data each carry a quote followed by Lua code, and other entries hold a tab,
    // a bell and a bare CR. Unescaped, a quote would end the string early and the rest would
    // become code. The last section is split by a line break; if its second half were copied as a
    // line, the stray "]" would fail the compile check.
    const CString strOutput = ImportText("REGEDIT4\r\n[HKCU\\A\"); os.exit(1) --]\r\n"
                                         "\"n\\\"); os.exit(2) --\"=\"v\\\"); os.exit(3) --\\r\"\r\n"
                                         "@=\"tab\there\abell\"\r\n"
                                         "[HKCU\\Cr\rLf]\r\n\"v\"=\"1\"\r\n"
                                         "[NOWHERE\\x\r\nos.exit(4)]\r\n");
    ExpectCompiles(strOutput);
    EXPECT_EQ(strOutput.Find("os.exit(1) --\");"), -1);
    // The quote must come out as a backslash and a quote, which keeps the call text inside the
    // string literal.
    EXPECT_NE(strOutput.Find(R"("A\"); os.exit(1) --")"), -1);
    EXPECT_NE(strOutput.Find(R"("n\"); os.exit(2) --")"), -1);
    EXPECT_NE(strOutput.Find(R"("tab\there\abell")"), -1);
    EXPECT_NE(strOutput.Find(R"("Cr\rLf")"), -1);
}

TEST(ImportREGFileTest, StatementsGoIntoTheEditorAtTheCaretEachAfterTheOneBefore)
{
    CTextEditorBuffer editor("first\r\nlast");
    editor.SetCaret(0, 5);
    CImportREGFile importer;
    importer.m_pTargetWindow = &editor;
    ASSERT_TRUE(importer.ImportFile(DataFile("regedit4.reg")));
    // The target receives the statements instead of the output text, not in addition to it.
    EXPECT_TRUE(importer.GetOutputText().IsEmpty());
    const std::vector<CString> lines = Lines(editor.GetText());
    // The checks below index from both ends, so the test must stop here if too few lines came out.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "--Imported from REG file: " + DataFile("regedit4.reg"));
    EXPECT_EQ(lines[2], R"(Registry.CreateKey(HKEY_LOCAL_MACHINE,"Software\\Tessaly Test");)");
    EXPECT_EQ(lines[3].Left(30), R"(Registry.SetValue(HKEY_LOCAL_M)");
    // The last statement ends with its own line break, before the line break that was after the caret.
    EXPECT_EQ(lines[lines.size() - 3], R"(Registry.SetValue(HKEY_CURRENT_USER,"Last","NoBreak","end",REG_SZ);)");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "last");
    // Takes out the nine characters that were there before, 5 of "first" in front and 4 of "last"
    // behind, leaving only what the import inserted.
    ExpectCompiles(editor.GetText().Mid(5, editor.GetText().GetLength() - 9));
}

TEST(ImportREGFileTest, SectionsWithoutValuesAndCommentsGiveOnlyTheKey)
{
    // CreateKey is written only when the next section or the end of the file follows directly. Any
    // line in between suppresses it, even a comment or a value whose name lacks quotes, which
    // itself produces nothing. A root with no path gives an empty key name, and the short root
    // names are written out in full.
    struct {
        const char* pszName;
        const char* pszBody;
        const char* pszExpected;
    } const rows[] = {
        {"section after section", "[HKCR\\a\\b]\r\n[HKCU\\c]\r\n",
         "Registry.CreateKey(HKEY_CLASSES_ROOT,\"a\\\\b\");\r\nRegistry.CreateKey(HKEY_CURRENT_USER,\"c\");\r\n"},
        {"comment only", "[HKCU\\c]\r\n; note\r\n", ""},
        {"root alone", "[HKEY_USERS]\r\n", "Registry.CreateKey(HKEY_USERS,\"\");\r\n"},
        {"short config root", "[hkcc\\x]\r\n", "Registry.CreateKey(HKEY_CURRENT_CONFIG,\"x\");\r\n"},
        {"a name without quotes is no value", "[HKCU\\c]\r\nbare=\"x\"\r\n", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(ImportText(std::string("REGEDIT4\r\n") + row.pszBody), row.pszExpected);
    }
}

TEST(ImportREGFileTest, CancelEndsTheImportAndKeepsWhatWasWritten)
{
    CTempTree tree;
    std::string text = "REGEDIT4\r\n";
    // Twenty sections with one value each would give twenty statements, so a smaller count below
    // shows that the import stopped midway.
    for (int i = 0; i < 20; ++i)
        text += "[HKCU\\K" + std::to_string(i) + "]\r\n\"v\"=\"x\"\r\n";
    const CString strPath = tree.Write("many.reg", text);
    CImportREGFile importer;
    CRecordingBusyDialog dialog;
    // The dialog writes to the importer's own flag, so the cancel arrives while ImportFile is
    // still running.
    dialog.m_pnCancel = &importer.m_bCancelled;
    dialog.m_nCancelAtPump = 10;
    importer.m_pBusyDialog = &dialog;
    EXPECT_FALSE(importer.ImportFile(strPath));
    EXPECT_EQ(importer.GetErrorText(), "Operation cancelled by user");
    const size_t nWritten = Lines(importer.GetOutputText()).size();
    // Cancelling reports failure but does not roll back: the statements made so far remain
    // readable.
    EXPECT_GT(nWritten, 0u);
    EXPECT_LT(nWritten, 20u);
    ASSERT_FALSE(dialog.m_Statuses.empty());
    EXPECT_EQ(dialog.m_Statuses.front(), "Loading REG file...");
    bool bParsing = false;
    bool bSection = false;
    // Progress texts vary with the position, so it is enough that some status has the percentage
    // and some status names the first section with its value line.
    for (const CString& strStatus : dialog.m_Statuses) {
        bParsing = bParsing || strStatus.Left(16) == "Parsing lines: %";
        // The position must be above 0, since the section part follows a first line.
        bSection = bSection || strStatus.Find("\r\nSection: [HKCU\\K0]\r\nLine: \"v\"=\"x\"") > 0;
    }
    EXPECT_TRUE(bParsing);
    EXPECT_TRUE(bSection);
}

TEST(ImportREGFileTest, ExportsOfWineRegeditImportWhole)
{
    // Needs an external program, so the test is skipped where the shell cannot find it.
    if (std::system("command -v wine >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "wine is not installed: no regedit exports to read";
    CTempTree tree;
    const std::string strPrefix = tree.MakeFolder("prefix").Str();
    // The temporary prefix gives Wine a registry of its own, so the commands below do not touch
    // the user's settings; WINEDEBUG=-all silences its debug output.
    const std::string strEnv = "WINEPREFIX='" + strPrefix + "' WINEDEBUG=-all ";
    // In the list, \0 is how reg add separates strings, so "AB\0C" stores two of them and should
    // come back as "AB|C||".
    const char* const commands[] = {
        R"(wine reg add "HKCU\Software\TessalyWine" /v Text /t REG_SZ /d "say \"hi\" C:\dir" /f)",
        R"(wine reg add "HKCU\Software\TessalyWine" /v Number /t REG_DWORD /d 255 /f)",
        R"(wine reg add "HKCU\Software\TessalyWine" /v Path /t REG_EXPAND_SZ /d "%TEMP%\x" /f)",
        R"(wine reg add "HKCU\Software\TessalyWine" /v List /t REG_MULTI_SZ /d "AB\0C" /f)",
        R"(wine reg add "HKCU\Software\TessalyWine" /v Bytes /t REG_BINARY /d 01abff /f)",
    };
    for (const char* pszCommand : commands)
        ASSERT_EQ(std::system((strEnv + pszCommand + " >/dev/null 2>&1").c_str()), 0) << pszCommand;
    const std::string strFile = tree.Path("wine.reg").Str();
    std::string strWinePath = "Z:" + strFile;  // the prefix's Z: drive is the root folder
    // The export path must be in Windows form: /tmp/a becomes Z:\tmp\a. The single quotes in the
    // command keep the shell from eating the backslashes.
    std::replace(strWinePath.begin(), strWinePath.end(), '/', '\\');
    ASSERT_EQ(std::system((strEnv + "wine regedit /E '" + strWinePath +
                           R"(' "HKEY_CURRENT_USER\Software\TessalyWine")" + " >/dev/null 2>&1")
                              .c_str()),
              0);
    CImportREGFile importer;
    ASSERT_TRUE(importer.ImportFile(CString(strFile))) << importer.GetErrorText();
    const CString strOutput = importer.GetOutputText();
    ExpectCompiles(strOutput);
    // Only the tails of the statements are searched for, which leaves the order of the exported
    // values open.
    const char* const expected[] = {
        R"("Text","say \"hi\" C:\\dir",REG_SZ);)", R"("Number","255",REG_DWORD);)",
        R"("Path","%TEMP%\\x",REG_EXPAND_SZ);)",   R"("List","AB|C||",REG_MULTI_SZ);)",
        R"("Bytes","01 AB FF",REG_BINARY);)",
    };
    for (const char* pszExpected : expected) {
        SCOPED_TRACE(pszExpected);
        EXPECT_NE(strOutput.Find(pszExpected), -1) << strOutput;
    }
}
