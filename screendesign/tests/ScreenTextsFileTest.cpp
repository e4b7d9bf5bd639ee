#include "screendesign/ScreenTextsFile.h"

#include "screendesign/tests/GalleryScreenFixture.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/TSYMessageID.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenTextsFileTest : public CGalleryScreenFixture {
protected:
    std::vector<std::string> Texts(int nTable)
    {
        std::vector<std::string> texts;
        for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(Table(nTable).m_Messages)) {
            texts.push_back(std::string(pMessage->m_ID.GetString()) + "=" + pMessage->m_Text.GetString());
        }
        return texts;
    }
    void Scribble(int nTable)
    {
        for (auto* pMessageID : ObjectsOf<CTSYMessageID>(Table(nTable).m_Messages))
            pMessageID->m_Text = "scribbled";
    }
    /// The export of the table through the command, into the file the dialog is given.
    std::string Export(int nTable, const char* pszFile)
    {
        m_UI.QueueFiles({m_Tree.Path(pszFile)});
        EXPECT_TRUE(CScreenTextsFile::Export(Screen(), nTable, m_Profile, m_Tree.Path("Projects")));
        EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages exported successfully."));
        return m_Tree.Read(pszFile);
    }
    bool Import(const char* pszFile) { return CScreenTextsFile::ImportFile(Screen(), m_Tree.Path(pszFile)); }
};

}  // namespace

TEST_F(ScreenTextsFileTest, EveryLanguagesTextsComeBackByteForByte)
{
    ASSERT_EQ(Screen().GetLanguageFiles().GetCount(), 3);
    for (int nTable = 0; nTable < 3; ++nTable) {
        SCOPED_TRACE(nTable);
        const std::vector<std::string> before = Texts(nTable);
        const std::string exported = Export(nTable, "texts.xml");
        EXPECT_NE(exported.find("<ExportedScreenData>"), std::string::npos);
        EXPECT_NE(exported.find("<ScreenType>100</ScreenType>"), std::string::npos);
        Scribble(nTable);
        ASSERT_TRUE(Import("texts.xml"));
        EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages imported successfully."));
        EXPECT_EQ(Texts(nTable), before);
        EXPECT_EQ(Export(nTable, "again.xml"), exported);
    }
    EXPECT_NE(Texts(1), Texts(2));  // German and French each have their own texts
}

TEST_F(ScreenTextsFileTest, TheExportProposesTheScreensNameAndRemembersTheFolder)
{
    Screen().m_Name = "Hello";
    m_Tree.MakeFolder("out");
    Export(1, "out/mine.xml");
    const SFileDialogRequest& first = m_UI.FileRequests().back();
    EXPECT_FALSE(first.bOpen);
    EXPECT_EQ(first.strTitle, CString("Export German Strings"));
    EXPECT_EQ(first.strInitialName, CString("Hello_German.xml"));
    EXPECT_EQ(first.strInitialFolder, m_Tree.Path("Projects/Exported Screen Strings"));
    EXPECT_EQ(first.strFilter, CString("XML files (*.xml)|*.xml|All files (*.*)|*.*||"));
    Export(2, "out/next.xml");
    EXPECT_EQ(m_UI.FileRequests().back().strInitialFolder, m_Tree.Path("out"));
    EXPECT_EQ(m_UI.FileRequests().back().strInitialName, CString("Hello_French.xml"));
    m_UI.QueueFiles({});
    EXPECT_FALSE(CScreenTextsFile::Export(Screen(), 3, m_Profile, m_Tree.Path("Projects")));  // no fourth table
}

TEST_F(ScreenTextsFileTest, AnotherKindAsksAndOnlyTheIdsTheTableHasChange)
{
    const std::string exported = Export(1, "german.xml");
    std::string other = exported;
    other.replace(other.find("<ScreenType>100<"), 16, "<ScreenType>130<");
    m_Tree.Write("other.xml", other);
    Scribble(1);
    m_UI.QueueAnswer(IDNO);
    EXPECT_FALSE(Import("other.xml"));
    EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Wrong Screen Type"));
    EXPECT_EQ(m_UI.Boxes().back().strText,
              CString("The strings that you are importing were originally exported from a different screen type.  "
                      "Are you sure that you want to import these strings?"));
    EXPECT_EQ(Texts(1).front(), "IDS_WINDOW_TITLE=scribbled");
    m_UI.QueueAnswer(IDYES);
    EXPECT_TRUE(Import("other.xml"));

    const size_t nBoxes = m_UI.Boxes().size();
    std::string unknownKind = exported;
    unknownKind.replace(unknownKind.find("<ScreenType>100</ScreenType>"), 28, "<ScreenType>0</ScreenType>");
    const size_t nMessages = unknownKind.find("<Messages>") + 10;
    unknownKind.insert(nMessages, "<IDS_NOT_IN_THE_TABLE>new</IDS_NOT_IN_THE_TABLE>");
    unknownKind.replace(unknownKind.find("<IDS_HEADER_TEXT>"), 17, "<IDS_HEADER_TEXT>Neu");
    m_Tree.Write("kind0.xml", unknownKind);
    const size_t nCount = Texts(1).size();
    EXPECT_TRUE(Import("kind0.xml"));
    EXPECT_EQ(m_UI.Boxes().size(), nBoxes + 1);  // no question, just the result
    EXPECT_EQ(Texts(1).size(), nCount);
    EXPECT_EQ(Table(1).FindMessage("IDS_NOT_IN_THE_TABLE"), nullptr);
    EXPECT_EQ(Table(1).FindMessage("IDS_HEADER_TEXT")->m_Text.Left(3), CString("Neu"));
}

TEST_F(ScreenTextsFileTest, FilesItCannotUseAreRefusedWithTheirBox)
{
    struct {
        const char* pszCase;
        std::string strText;
        const char* pszBox;
    } const rows[] = {
        {"not xml", "<<<", nullptr},
        {"another root", "<ExportedPackageData/>", "Failed to load language file: "},
        {"no messages", "<ExportedScreenData><ScreenType>100</ScreenType></ExportedScreenData>",
         "Invalid language file: "},
        {"a language the project lacks",
         "<ExportedScreenData><TSY70Messages><Language><Name>Spanish</Name><Primary>10</Primary></Language>"
         "<Messages><IDS_HEADER_TEXT>x</IDS_HEADER_TEXT></Messages></TSY70Messages></ExportedScreenData>",
         "Cannot import messages. Your project does not include support for: Spanish"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        m_Tree.Write("bad.xml", row.strText);
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_FALSE(Import("bad.xml"));
        if (!row.pszBox) {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            continue;
        }
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Error"));
        EXPECT_EQ(m_UI.Boxes().back().nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        CString strExpected = row.pszBox;
        if (strExpected.Right(2) == ": ")
            strExpected += m_Tree.Path("bad.xml");
        EXPECT_EQ(m_UI.Boxes().back().strText, strExpected);
    }
}
