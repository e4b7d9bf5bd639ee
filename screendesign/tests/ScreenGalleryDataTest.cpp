/*
 * Checks which screens CScreenGalleryData::LoadFolder offers for a stage mask, first with small
 * files written by the tests, then with the gallery that belongs to the program. Listed loads the
 * "gallery" folder of the fixture's tree with a mask and returns the names, so a test writes its
 * files first and then compares lists. The tests on the program's gallery read its folder directly
 * and pin down names, descriptions and layouts. The last one leaves LoadFolder aside and compares
 * the language files of each screen by their message ids.
 */
#include "screendesign/ScreenGalleryData.h"

#include "document/tests/DesignDocFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screendesign/ScreenGalleryWriter.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "shell/DirectoryManager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ScreenGalleryDataTest : public CDesignDocFixture {
protected:
    // LoadFolder needs a document, so one is opened before each test. EXPECT is used because
    // ASSERT cannot return from a constructor.
    ScreenGalleryDataTest() { EXPECT_TRUE(Doc().OnNewDocument()); }

    /// A gallery file; a null header field is left out.
    void WriteGalleryFile(const std::string& strPath, const char* pszName, const char* pszStages)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<TSY7ScreenData>\r\n";
        // A null name drops the description as well, while an empty string writes an empty Name
        // element, so the tests can tell a missing name from an empty one.
        if (pszName)
            text += std::string("<Name>") + pszName + "</Name>\r\n<Description>About " + pszName + "</Description>\r\n";
        if (pszStages)
            text += std::string("<GalleryVisiblity>") + pszStages + "</GalleryVisiblity>\r\n";
        // The screen part is the same in every file, so the header alone decides whether a file is
        // listed.
        text += "<Screen>\r\n<Type>100</Type>\r\n<Name>Shown</Name>\r\n</Screen>\r\n</TSY7ScreenData>\r\n";
        m_Tree.Write("gallery/" + strPath, text);
    }
    /// The message ids of a gallery screen's language file, in file order; none when it does not read.
    static std::vector<std::string> MessageIds(const std::filesystem::path& file)
    {
        CTSYLanguageFile table;
        // An unreadable or missing file gives the same empty result as a table without messages;
        // callers must first make sure that the list they compare with is not empty.
        if (!CTSYLanguageFile::ReadFromFile(file.string().c_str(), &table))
            return {};
        std::vector<std::string> ids;
        for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(table.m_Messages))
            ids.emplace_back(pMessage->m_ID.GetString());
        return ids;
    }
    // Names in the order LoadFolder delivers them. They are copied into strings because the
    // entries, and the screens they own, are gone when the function returns.
    std::vector<std::string> Listed(int nMask)
    {
        std::vector<std::unique_ptr<CScreenGalleryData>> entries;
        CScreenGalleryData::LoadFolder(Doc(), m_Tree.Path("gallery"), nMask, entries);
        std::vector<std::string> names;
        for (const auto& pEntry : entries) {
            EXPECT_NE(pEntry->m_pScreen, nullptr);
            names.emplace_back(pEntry->m_strName.GetString());
        }
        return names;
    }
};

}  // namespace

// The stages are a bit mask: 15 is 1 + 2 + 4 + 8, so "Any" is listed for 1 and 2 but not for 16 or
// 32. A file without stages, without a name or with an empty name is left out of every list here.
TEST_F(ScreenGalleryDataTest, AFileIsListedOnlyForTheStagesItNames)
{
    WriteGalleryFile("Progress/Progress.dat", "Progress", "16");
    WriteGalleryFile("Any/Any.dat", "Any", "15");
    WriteGalleryFile("Hidden/Hidden.dat", "Hidden", nullptr);
    WriteGalleryFile("Nameless/Nameless.dat", nullptr, "15");
    WriteGalleryFile("Empty/Empty.dat", "", "15");
    // Shows that nested folders are searched and that the extension may be in capitals.
    WriteGalleryFile("deep/down/Deep.DAT", "Deep", "2");
    // The last three are a file cut off before its closing tag, one with a foreign root element
    // and one without a screen. Each is skipped without stopping the load of the others.
    m_Tree.Write("gallery/Broken/Broken.dat", "<TSY7ScreenData><Name>Broken</Name>");
    m_Tree.Write("gallery/Other/Other.dat",
                 "<Foreign><Name>Other</Name><GalleryVisiblity>15</GalleryVisiblity></Foreign>");
    m_Tree.Write("gallery/NoScreen/NoScreen.dat",
                 "<TSY7ScreenData><Name>NoScreen</Name><GalleryVisiblity>15</GalleryVisiblity></TSY7ScreenData>");

    EXPECT_EQ(Listed(16), (std::vector<std::string>{"Progress"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"Any"}));
    // 15 & 2 and 2 & 2 are both set, so two files match.
    EXPECT_EQ(Listed(2), (std::vector<std::string>{"Any", "Deep"}));
    EXPECT_EQ(Listed(32), (std::vector<std::string>{}));
    // A mask without bits matches nothing, not everything.
    EXPECT_EQ(Listed(0), (std::vector<std::string>{}));
}

TEST_F(ScreenGalleryDataTest, TheProgramsGalleryOffersEachStageItsScreens)
{
    std::vector<std::unique_ptr<CScreenGalleryData>> entries;
    CScreenGalleryData::LoadFolder(Doc(), m_Dirs.GetAppFolder(APP_FOLDER_SCREENS), 16, entries);
    // ASSERT, because the next lines access the first entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->m_strName, "Progress");
    EXPECT_EQ(entries[0]->m_strDescription, "Shows the progress while the files are installed.");
    EXPECT_EQ(entries[0]->m_pScreen->m_TemplateName, "Progress");
    // Emptied before the second load, so that "Progress" from the first cannot be among the names
    // compared below.
    entries.clear();
    CScreenGalleryData::LoadFolder(Doc(), m_Dirs.GetAppFolder(APP_FOLDER_SCREENS), 1, entries);
    std::vector<std::string> names;
    for (const auto& pEntry : entries)
        names.emplace_back(pEntry->m_strName.GetString());
    // Sorted because only the set of screens matters here, not the order in which the folders are
    // read.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Custom", "License Agreement", "Ready to Install", "Select Install Folder",
                                        "Select Shortcut Folder", "Welcome"}));
}

// The four stages before and after must offer "Custom", the two while stages must not.
TEST_F(ScreenGalleryDataTest, TheProgramsCustomScreenIsOfferedBeforeAndAfterEveryStageAsAnEmptyLayout)
{
    struct {
        int nStage;
        bool bOffered;
    } const rows[] = {
        {GALLERY_BEFORE_INSTALLING, true},  {GALLERY_AFTER_INSTALLING, true},  {GALLERY_BEFORE_UNINSTALLING, true},
        {GALLERY_AFTER_UNINSTALLING, true}, {GALLERY_WHILE_INSTALLING, false}, {GALLERY_WHILE_UNINSTALLING, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nStage);
        std::vector<std::unique_ptr<CScreenGalleryData>> entries;
        CScreenGalleryData::LoadFolder(Doc(), m_Dirs.GetAppFolder(APP_FOLDER_SCREENS), row.nStage, entries);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& pEntry) { return pEntry->m_strName == "Custom"; });
        // Covers both directions and also guards the access to *it below, which is reached only
        // for offered rows.
        ASSERT_EQ(it != entries.end(), row.bOffered);
        if (!row.bOffered)
            continue;
        // Only a look at the screen; the entry keeps owning it, and entries lives until the end of
        // the pass.
        const auto* pCustom = dynamic_cast<const CTSYScreenCustom*>((*it)->m_pScreen.get());
        ASSERT_NE(pCustom, nullptr);
        EXPECT_EQ(pCustom->m_ScreenKind, 170);
        // Empty means no control infos of its own; the control list still holds the four buttons
        // checked next.
        EXPECT_TRUE(pCustom->GetCtrlInfoList().IsEmpty());
        EXPECT_EQ(pCustom->GetControlList().GetCount(), 4);  // the navigation buttons
        EXPECT_EQ(pCustom->m_TemplateName, "Custom");
    }
}

// Each shipped gallery screen says in each shipped language what it says in English: a table per
// language file of the program, holding the English table's message ids.
TEST_F(ScreenGalleryDataTest, EveryProgramGalleryScreenHasItsTextsInEveryShippedLanguage)
{
    namespace fs = std::filesystem;
    const fs::path screens(m_Dirs.GetAppFolder(APP_FOLDER_SCREENS).GetString());
    // The languages come from the source data folder, the screens from the program's folder, so a
    // language added there is demanded of each screen at once.
    const fs::path languages(TESSALY_SOURCE_DATA_DIR "/Languages");
    size_t nScreens = 0;
    // Each entry in the folder is taken as a screen and must contain an english.xml.
    for (const auto& folder : fs::directory_iterator(screens)) {
        SCOPED_TRACE(folder.path().filename().string());
        ++nScreens;
        const std::vector<std::string> english = MessageIds(folder.path() / "english.xml");
        // Without this check a screen with no readable English table would match missing
        // translations, since both give an empty list.
        ASSERT_FALSE(english.empty());
        for (const auto& language : fs::directory_iterator(languages)) {
            // Lies among the language files but has no counterpart in the screen folders.
            if (language.path().filename() == "language_map.xml")
                continue;
            SCOPED_TRACE(language.path().filename().string());
            // Compares ids and their order, not the texts. A missing file gives an empty list and
            // fails as well.
            EXPECT_EQ(MessageIds(folder.path() / language.path().filename()), english);
        }
    }
    // Keeps the test from passing on an empty or incomplete folder, where the loop would compare
    // little or nothing.
    EXPECT_GE(nScreens, 11u);
}
