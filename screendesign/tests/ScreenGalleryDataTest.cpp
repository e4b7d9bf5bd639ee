#include "screendesign/ScreenGalleryData.h"

#include "document/tests/DesignDocFixture.h"
#include "screens/TSYScreenBase.h"
#include "shell/DirectoryManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ScreenGalleryDataTest : public CDesignDocFixture {
protected:
    ScreenGalleryDataTest() { EXPECT_TRUE(Doc().OnNewDocument()); }

    /// A gallery file; a null header field is left out.
    void WriteGalleryFile(const std::string& strPath, const char* pszName, const char* pszStages)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<TSY7ScreenData>\r\n";
        if (pszName)
            text += std::string("<Name>") + pszName + "</Name>\r\n<Description>About " + pszName + "</Description>\r\n";
        if (pszStages)
            text += std::string("<GalleryVisiblity>") + pszStages + "</GalleryVisiblity>\r\n";
        text += "<Screen>\r\n<Type>100</Type>\r\n<Name>Shown</Name>\r\n</Screen>\r\n</TSY7ScreenData>\r\n";
        m_Tree.Write("gallery/" + strPath, text);
    }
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

TEST_F(ScreenGalleryDataTest, AFileIsListedOnlyForTheStagesItNames)
{
    WriteGalleryFile("Progress/Progress.dat", "Progress", "16");
    WriteGalleryFile("Any/Any.dat", "Any", "15");
    WriteGalleryFile("Hidden/Hidden.dat", "Hidden", nullptr);
    WriteGalleryFile("Nameless/Nameless.dat", nullptr, "15");
    WriteGalleryFile("Empty/Empty.dat", "", "15");
    WriteGalleryFile("deep/down/Deep.DAT", "Deep", "2");
    m_Tree.Write("gallery/Broken/Broken.dat", "<TSY7ScreenData><Name>Broken</Name>");
    m_Tree.Write("gallery/Other/Other.dat",
                 "<Foreign><Name>Other</Name><GalleryVisiblity>15</GalleryVisiblity></Foreign>");
    m_Tree.Write("gallery/NoScreen/NoScreen.dat",
                 "<TSY7ScreenData><Name>NoScreen</Name><GalleryVisiblity>15</GalleryVisiblity></TSY7ScreenData>");

    EXPECT_EQ(Listed(16), (std::vector<std::string>{"Progress"}));
    EXPECT_EQ(Listed(1), (std::vector<std::string>{"Any"}));
    EXPECT_EQ(Listed(2), (std::vector<std::string>{"Any", "Deep"}));
    EXPECT_EQ(Listed(32), (std::vector<std::string>{}));
    EXPECT_EQ(Listed(0), (std::vector<std::string>{}));
}

TEST_F(ScreenGalleryDataTest, TheProgramsGalleryOffersEachStageItsScreens)
{
    std::vector<std::unique_ptr<CScreenGalleryData>> entries;
    CScreenGalleryData::LoadFolder(Doc(), m_Dirs.GetAppFolder(APP_FOLDER_SCREENS), 16, entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->m_strName, "Progress");
    EXPECT_EQ(entries[0]->m_strDescription, "Shows the progress while the files are installed.");
    EXPECT_EQ(entries[0]->m_pScreen->m_TemplateName, "Progress");
    entries.clear();
    CScreenGalleryData::LoadFolder(Doc(), m_Dirs.GetAppFolder(APP_FOLDER_SCREENS), 1, entries);
    EXPECT_EQ(entries.size(), 5u);
}
