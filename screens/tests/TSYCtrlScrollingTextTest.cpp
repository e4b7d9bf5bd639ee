/*
 * Checks the scrolling text control, which shows either plain text in an edit window or HTML in a
 * browser window, taken from its own text or from a file. The tests follow a text from its source
 * (field, file or language table) through placeholder expansion or HTML wrapping to the fake
 * window. HTML given as text takes two steps: the window first navigates to a blank page, and the
 * text is loaded once LoadPendingHTML is called. Storage forms, the file loader's limits and error
 * texts, and the handling of old file paths are checked as well.
 */
#include "screens/TSYCtrlScrollingText.h"

#include "screens/ScreenKinds.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include "platform/mfc/NativePath.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Holds one control with ID 400 and a temporary folder. The control is a member of the derived
// class, so it is destroyed before the canvas and the screen that the base fixture provides.
class CtrlScrollingTextTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_Text.SetID(400);
        m_Folder = m_Tree.Native("");
    }

    // Binary mode keeps line ends and NUL bytes as given. The temporary stream is destroyed at the
    // end of its statement, which closes the file before its path is returned.
    CString WriteFile(const char* pszName, const std::string& strBytes) const
    {
        const std::filesystem::path path = m_Folder / pszName;
        std::ofstream(path, std::ios::binary) << strBytes;
        return CString(path.string().c_str());
    }
    // Creates the window anew on each call, so a test can change the fields and call it again to
    // see their effect. It uses EXPECT_TRUE because a fatal assertion cannot be used in a function
    // that returns a value.
    CFakeCtrlWindow* Create()
    {
        EXPECT_TRUE(m_Text.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
        return m_Canvas.FindWindow(400);
    }

    CTSYCtrlScrollingText m_Text;
    // A folder of its own: tests of this fixture run side by side in separate processes.
    CTempTree m_Tree;
    std::filesystem::path m_Folder;
};

}  // namespace

TEST(CtrlScrollingTextFormsTest, DefaultsXmlAndArchiveCarryTheNineFieldsButNoFilePath)
{
    CTSYCtrlScrollingText text;
    EXPECT_EQ(text.GetType(), CTRL_TYPE_SCROLLING_TEXT);
    EXPECT_FALSE(text.m_IsHTML);
    EXPECT_TRUE(text.m_VertScroll);
    EXPECT_EQ(text.m_Style, 1);
    EXPECT_EQ(text.m_SpecifyType, 1);
    EXPECT_EQ(text.GetLiveWindowKind(), -99);
    EXPECT_STREQ(text.GetDefaultText(), "Insert your text here...");
    text.SetID(401);
    text.m_IsHTML = TRUE;
    text.m_TextAlign = 1;
    text.m_HorizScroll = TRUE;
    text.m_RTLReadingOrder = TRUE;
    text.m_Style = 0;
    text.m_ReadOnly = TRUE;
    text.m_SpecifyType = 0;
    text.m_Variable = "v";
    // Filled in only to show that neither form stores it: the XML has no such element, and the
    // control read back has an empty path.
    text.m_FilePath = "C:\\x.txt";
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(text.WriteXML(doc, FALSE));
    EXPECT_GE(
        doc.GetDocumentText().Find("<IsHTML>1</IsHTML>\r\n<TextAlign>1</TextAlign>\r\n<VertScroll>1</VertScroll>"
                                   "\r\n<HorizScroll>1</HorizScroll>\r\n<RTLReadingOrder>1</RTLReadingOrder>\r\n"
                                   "<Style>0</Style>\r\n<ReadOnly>1</ReadOnly>\r\n<SpecifyType>0</SpecifyType>\r\n"
                                   "<Variable>v</Variable>\r\n</Control>"),
        0);
    // Find returns -1 when the text is absent, hence the test for a negative result.
    EXPECT_LT(doc.GetDocumentText().Find("FilePath"), 0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlScrollingText read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(text, read));
        }
        EXPECT_TRUE(read.m_IsHTML);
        EXPECT_EQ(read.m_TextAlign, 1);
        EXPECT_TRUE(read.m_HorizScroll);
        EXPECT_TRUE(read.m_RTLReadingOrder);
        EXPECT_EQ(read.m_Style, 0);
        EXPECT_TRUE(read.m_ReadOnly);
        EXPECT_EQ(read.m_SpecifyType, 0);
        EXPECT_STREQ(read.m_Variable, "v");
        EXPECT_TRUE(read.m_FilePath.IsEmpty());
        EXPECT_FALSE(read.HasLegacyFilePath());
    }
    // Archive: the base part, then eight integers and the variable, without a version of their own.
    EXPECT_EQ(StoreBytes([&text](CArchive& ar) { text.Serialize(ar); }).size(), 24u + 32u + 2u);
}

TEST(CtrlScrollingTextFormsTest, ALegacyFilePathIsReadAndMarked)
{
    // Only the type and the old path element are given; the absence of the other fields does not
    // make ReadXML fail.
    CXMLDocument doc("<Root><Control><Type>3</Type><FilePath>C:\\lic.txt</FilePath></Control></Root>");
    RewindToRoot(doc);
    CTSYCtrlScrollingText text;
    ASSERT_TRUE(text.ReadXML(doc));
    EXPECT_STREQ(text.m_FilePath, "C:\\lic.txt");
    EXPECT_TRUE(text.HasLegacyFilePath());
}

TEST_F(CtrlScrollingTextTest, LoadTextFileKeepsEveryByteAndReportsEachFailure)
{
    // The length is passed because construction from a plain C string would stop at the first NUL.
    // The count of 23 is 22 written characters plus the literal's own closing NUL, so the file
    // also ends in a NUL.
    const std::string strBytes("line 1\r\n\0after a NUL\r\n", 23);
    CString strText;
    EXPECT_EQ(LoadTextFile(WriteFile("nul.txt", strBytes), strText), LOADTEXT_OK);
    // Comparing with an explicit length covers the bytes behind the embedded NUL, which a C string
    // comparison would miss.
    EXPECT_EQ(std::string(static_cast<const char*>(strText), static_cast<size_t>(strText.GetLength())), strBytes);

    const std::string strBig(9000, 'x');  // more than one read block
    EXPECT_EQ(LoadTextFile(WriteFile("big.txt", strBig + std::string(1, '\0') + "tail"), strText), LOADTEXT_OK);
    // 9000 + 1 + 4 = 9005: the NUL and the tail behind the first block are kept.
    EXPECT_EQ(strText.GetLength(), 9005);

    EXPECT_EQ(LoadTextFile(CString((m_Folder / "missing.txt").string().c_str()), strText), LOADTEXT_NOT_FOUND);
    // The text of the previous successful load must not survive a failed one.
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_STREQ(FormatTextFileError(LOADTEXT_NOT_FOUND, "a.txt"),
                 "Error: The specified file: 'a.txt' could not be found.");
    EXPECT_STREQ(FormatTextFileError(LOADTEXT_CANNOT_OPEN, "a.txt"),
                 "Error: The specified file: 'a.txt' could not be opened.");
    EXPECT_STREQ(FormatTextFileError(LOADTEXT_TOO_LARGE, "a.txt"),
                 "Error: The specified file: 'a.txt' is too large to read.");
    EXPECT_STREQ(FormatTextFileError(LOADTEXT_READ_ERROR, "a.txt"),
                 "Error: The specified file: 'a.txt' could not be read.");
}

TEST_F(CtrlScrollingTextTest, AFileOfExactlyTheLimitIsReadOneByteMoreIsTooLarge)
{
    CString strText;
    // The limit is inclusive: a file of kMaxTextFileSize bytes loads in full, and one more byte is
    // refused.
    const CString strAtLimit = WriteFile("limit.txt", std::string(static_cast<size_t>(kMaxTextFileSize), 'a'));
    EXPECT_EQ(LoadTextFile(strAtLimit, strText), LOADTEXT_OK);
    EXPECT_EQ(strText.GetLength(), kMaxTextFileSize);
    const CString strOver = WriteFile("over.txt", std::string(static_cast<size_t>(kMaxTextFileSize) + 1, 'a'));
    EXPECT_EQ(LoadTextFile(strOver, strText), LOADTEXT_TOO_LARGE);
}

TEST_F(CtrlScrollingTextTest, HtmlTextIsWrappedUnlessItHoldsTheHtmlTagInAnyCase)
{
    EXPECT_STREQ(CTSYCtrlScrollingText::WrapHTML("Hi"), "<html>\r\nHi\r\n</html>");
    // The tag in mixed case counts as present, so the text comes back unchanged and is not wrapped
    // a second time.
    EXPECT_STREQ(CTSYCtrlScrollingText::WrapHTML("<Html><b>x</b></Html>"), "<Html><b>x</b></Html>");
}

TEST_F(CtrlScrollingTextTest, APlainTextGetsAnEditWindowWithItsStyles)
{
    m_Text.SetText("Read me");
    m_Text.m_ReadOnly = TRUE;
    m_Text.m_HorizScroll = TRUE;
    m_Text.m_TextAlign = 2;
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_Spec.nKind, CTRL_WND_SCROLLING_EDIT);
    // WS_VSCROLL and ES_AUTOVSCROLL come from the default m_VertScroll, and ES_RIGHT from the
    // alignment value 2.
    EXPECT_EQ(pWnd->m_Spec.dwStyle,
              WS_CHILD | WS_TABSTOP | ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | ES_READONLY | ES_RIGHT);
    EXPECT_STREQ(pWnd->m_strText, "Read me");
    EXPECT_TRUE(pWnd->m_bShown);
    // The live kind is 1 for an edit window, 2 for an HTML window and -99 while there is no
    // window.
    EXPECT_EQ(m_Text.GetLiveWindowKind(), 1);
    m_Text.SetEnabled(FALSE);
    EXPECT_TRUE(pWnd->m_bReadOnly);
    m_Text.SetText("Changed");
    EXPECT_STREQ(m_Text.GetText(), "Changed");
}

TEST_F(CtrlScrollingTextTest, AGivenHtmlTextWaitsForTheBlankPage)
{
    // Set before Create, because the kind of window is chosen when it is created.
    m_Text.m_IsHTML = TRUE;
    m_Text.SetText("Hello");
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(m_Text.GetLiveWindowKind(), 2);
    EXPECT_TRUE(m_Text.IsHTMLPending());
    EXPECT_EQ(pWnd->m_Navigations, std::vector<CString>{"about:blank"});
    // Hidden between creation and loading, to check that the late load does not show the window
    // again.
    m_Text.m_Visible = FALSE;
    EXPECT_TRUE(m_Text.LoadPendingHTML());
    EXPECT_FALSE(m_Text.IsHTMLPending());
    // The first call used up the pending text, so a second one reports that there was nothing to
    // load.
    EXPECT_FALSE(m_Text.LoadPendingHTML());
    ASSERT_EQ(pWnd->m_LoadedHTML.size(), 1u);
    EXPECT_STREQ(pWnd->m_LoadedHTML[0], "<html>\r\nHello\r\n</html>");
    EXPECT_FALSE(pWnd->m_bShown);
    m_Text.SetVisible(TRUE);
    // With the blank page in place, a new text is loaded at once and no longer waits.
    m_Text.SetText("Again");
    ASSERT_EQ(pWnd->m_LoadedHTML.size(), 2u);
    EXPECT_STREQ(pWnd->m_LoadedHTML[1], "<html>\r\nAgain\r\n</html>");
    m_Text.SetDesignMode(TRUE);
    // In design mode Paint loads the HTML again, which makes this the third load.
    m_Text.Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_EQ(pWnd->m_LoadedHTML.size(), 3u);
}

TEST_F(CtrlScrollingTextTest, AnHtmlFileIsNavigatedToUnlessItIsAMissingLocalFile)
{
    m_Text.m_IsHTML = TRUE;
    // Zero selects the file as the source; the default of 1 selects the control's own text.
    m_Text.m_SpecifyType = 0;
    m_Text.m_FilePath = "https://example.org/licence.html";
    EXPECT_EQ(Create()->m_Navigations, std::vector<CString>{"https://example.org/licence.html"});
    // A file address is checked against the disk first, and a missing file leads to the blank
    // page. The web address above is passed on without such a check.
    m_Text.m_FilePath = "file:///" + CString((m_Folder / "gone.html").string().c_str());
    EXPECT_EQ(Create()->m_Navigations, std::vector<CString>{"about:blank"});
    const CString strExisting = WriteFile("here.html", "<html/>");
    m_Text.m_FilePath = "file://" + strExisting;
    EXPECT_EQ(Create()->m_Navigations, std::vector<CString>{m_Text.m_FilePath});
    // Design mode does not open the file even though it exists: the blank page is loaded with a
    // line that names the address, with no pending step.
    m_Text.SetDesignMode(TRUE);
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_Navigations, std::vector<CString>{"about:blank"});
    ASSERT_EQ(pWnd->m_LoadedHTML.size(), 1u);
    EXPECT_STREQ(pWnd->m_LoadedHTML[0], "Control will display: " + m_Text.m_FilePath);
}

TEST_F(CtrlScrollingTextTest, OnACustomScreenTheTextOrTheFileComesFromTheTables)
{
    m_Screen.m_ScreenKind = SCREEN_KIND_CUSTOM;
    // Puts the control's messages into the tables: the body gets the default text and the file
    // entry stays empty until a path is set.
    m_Text.AddMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_BODY_01"), "Insert your text here...");
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_FILE_01"), "");
    SetText("IDS_CTRL_SCROLLTEXT_BODY_01", "Body for %ProductName%");
    EXPECT_STREQ(Create()->m_strText, "Body for Widget");

    m_Text.m_SpecifyType = 0;
    SetText("IDS_CTRL_SCROLLTEXT_FILE_01", WriteFile("read.txt", "About %ProductName%"));
    // Placeholders are expanded in the content read from the file, not just in texts held in the
    // table.
    EXPECT_STREQ(Create()->m_strText, "About Widget");
    const CString strMissing((m_Folder / "none.txt").string().c_str());
    SetText("IDS_CTRL_SCROLLTEXT_FILE_01", strMissing);
    // A load failure becomes the text shown in the window, so the user sees the reason in place of
    // the content.
    EXPECT_STREQ(Create()->m_strText, FormatTextFileError(LOADTEXT_NOT_FOUND, strMissing));

    m_Text.RemoveMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_FILE_01"), "<missing>");
}

TEST_F(CtrlScrollingTextTest, ALegacyFileMessageIsAppendedToEveryTable)
{
    CTSYLanguageFile* pGerman = MakeTable(7, FALSE);
    m_Screen.GetLanguageFiles().AddTail(pGerman);
    // AddLegacyFileMessage takes no screen argument, so the control must know its screen, and with
    // it the tables, beforehand.
    m_Text.SetScreen(&m_Screen);
    m_Text.AddLegacyFileMessage("C:\\a.txt");
    m_Text.AddLegacyFileMessage("C:\\b.txt");
    // The second path is added next to the first under the same ID and does not replace it; a
    // lookup by ID then finds the first one.
    EXPECT_EQ(CountMessages(*m_pTable, "IDS_CTRL_SCROLLTEXT_FILE"), 2);
    EXPECT_EQ(TableText(*pGerman, "IDS_CTRL_SCROLLTEXT_FILE"), "C:\\a.txt");
}
