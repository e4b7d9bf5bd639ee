/*
 * Saves screens with CScreenGalleryWriter::Write into the user's screens folder and checks what
 * ends up on disk, in the saved screen and in the message boxes. The first test goes the whole way
 * round: write, list with CScreenGalleryData, import into a document and compare the texts. The
 * others look at the stored stages, which StoredStages reads straight from the file, and at a
 * folder that cannot be created.
 */
#include "screendesign/ScreenGalleryWriter.h"

#include "screendesign/tests/GalleryScreenFixture.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/TSYMessageID.h"
#include "screendesign/ScreenGalleryData.h"
#include "screens/TSYProgressScreenBase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ScreenGalleryWriterTest : public CGalleryScreenFixture {
protected:
    CString UserScreens() const { return m_Dirs.GetAppFolder(APP_FOLDER_USER_SCREENS); }
    // Folder and file both carry the screen's name. nStages stays -1 if the element cannot be
    // read, so a failed read cannot pass for a stored value.
    int StoredStages(const char* pszName)
    {
        CXMLDocument doc;
        int nStages = -1;
        EXPECT_TRUE(doc.LoadFile(UserScreens() + "/" + pszName + "/" + pszName + ".dat"));
        EXPECT_TRUE(doc.FindNextElement("TSY7ScreenData"));
        EXPECT_TRUE(XmlReadIntElem(doc, "GalleryVisiblity", nStages));
        return nStages;
    }
};

}  // namespace

TEST_F(ScreenGalleryWriterTest, AScreenWithThreeLanguagesComesBackFromTheGalleryWithItsTexts)
{
    // Changed in one language only, so the text found after the import must have come from that
    // language's file.
    Table(1).FindMessage("IDS_HEADER_TEXT")->m_Text = "Hallo Welt";
    // The folder is passed with a trailing slash here and without one in the next test; both must
    // work. No stage is chosen (0), which is stored as 15, so the screen is found with mask 1
    // below.
    ASSERT_TRUE(CScreenGalleryWriter::Write(Screen(), UserScreens() + "/", "My Welcome", "Mine.", 0));
    EXPECT_TRUE(m_UI.Boxes().empty());
    // Write also renames the screen it saves, not just the copy on disk.
    EXPECT_EQ(Screen().m_TemplateName, CString("My Welcome"));
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(UserScreens().GetString()) / "My Welcome";
    for (const char* pszFile : {"My Welcome.dat", "English.xml", "German.xml", "French.xml"})
        EXPECT_TRUE(fs::is_regular_file(folder / pszFile)) << pszFile;
    EXPECT_EQ(StoredStages("My Welcome"), 15);

    std::vector<std::unique_ptr<CScreenGalleryData>> entries;
    CScreenGalleryData::LoadFolder(Doc(), UserScreens(), 1, entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->m_strName, CString("My Welcome"));
    EXPECT_EQ(entries[0]->m_strDescription, CString("Mine."));
    CObList added;
    // Imported again from the file, so the texts are checked as a user would get them when adding
    // the screen.
    ASSERT_TRUE(Doc().ImportScreenFile(&added, entries[0]->m_strFile));
    auto& screen = *static_cast<CTSYScreenBase*>(added.GetHead());
    const auto* pGerman =
        static_cast<CTSYLanguageFile*>(screen.GetLanguageFiles().GetAt(screen.GetLanguageFiles().FindIndex(1)));
    EXPECT_EQ(pGerman->m_Language.m_Name, CString("German"));
    EXPECT_EQ(pGerman->FindMessage("IDS_HEADER_TEXT")->m_Text, CString("Hallo Welt"));
    // A CObList does not delete its objects, so the imported screen has to be freed here.
    DeleteAllObjects(added);
}

TEST_F(ScreenGalleryWriterTest, AProgressScreenOfferedOnlyWhileInstallingSwitchesToThatMode)
{
    const CString strProgress = m_Dirs.GetAppFolder(APP_FOLDER_SCREENS) + "/Progress/Progress.dat";
    ASSERT_TRUE(Doc().ImportScreenFile(&m_Screens, strProgress));
    auto& progress = *static_cast<CTSYProgressScreenBase*>(m_Screens.GetTail());
    // Starts with the mode off, so that Write has to be what turns it on.
    progress.SetWhileInstallingMode(FALSE);
    struct {
        const char* pszName;
        int nChosen;
        int nStored;
        BOOL bWhile;
    } const rows[] = {
        {"Both", GALLERY_BEFORE_INSTALLING | GALLERY_WHILE_INSTALLING, 17, FALSE},
        {"While", GALLERY_WHILE_INSTALLING, 16, TRUE},
        {"Uninstalling", GALLERY_WHILE_INSTALLING | GALLERY_WHILE_UNINSTALLING, 48, TRUE},
    };
    // The chosen stages are stored as they are. The mode goes on only if no other stage than the
    // while ones is chosen: 17 contains 1 and leaves it off, 16 and 48 (16 + 32) turn it on. The
    // same screen is used throughout, so the row that expects FALSE runs before the mode is
    // switched.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        ASSERT_TRUE(CScreenGalleryWriter::Write(progress, UserScreens(), row.pszName, "", row.nChosen));
        EXPECT_EQ(StoredStages(row.pszName), row.nStored);
        EXPECT_EQ(progress.IsWhileInstallingMode(), row.bWhile);
    }
}

TEST_F(ScreenGalleryWriterTest, AFolderThatCannotBeMadeWritesNothing)
{
    // A plain file in the place of the folder makes creating anything below it fail, whatever
    // rights the account has.
    m_Tree.Write("blocked", "a file where the screens folder should be");
    EXPECT_FALSE(CScreenGalleryWriter::Write(Screen(), m_Tree.Path("blocked"), "Mine", "", 1));
    // Exactly one message; ASSERT, because back() needs an element.
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes().back().strText, "Failed to create folder: " + m_Tree.Path("blocked") + "/Mine");
    EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Error"));
    EXPECT_EQ(m_UI.Boxes().back().nType, static_cast<UINT>(MB_OK | MB_ICONERROR));
    // After a failure the screen must not carry the new name, as no gallery file of that name
    // exists.
    EXPECT_NE(Screen().m_TemplateName, CString("Mine"));
}
