// The "Project File Properties" sheet: the facts of a saved and of an unsaved project, OK writing the
// description back with the next project's defaults, and pictures of both pages.

#include "settings/ui/ProjectFilePropertiesSheet.h"

#include "settings/ui/ProjFilePropsGeneral.h"
#include "settings/ui/ProjFilePropsStats.h"
#include "settings/ui/tests/SettingsSheetFixture.h"

namespace {

// Opens the properties sheet over a document that was saved or never saved and reads its text
// boxes. Prepare() is enough to fill the controls for reading; Run() is needed only where OK has
// to write back to the document. Page 0 is the general page and page 1 the statistics.
class ProjectFilePropertiesSheetTest : public CSettingsSheetFixture {
protected:
    wxString Text(CProjectFilePropertiesSheet& sheet, size_t nPage, int nId)
    {
        return Control<wxTextCtrl>(*sheet.GetSheet().GetSettingsPage(nPage), nId).GetValue();
    }
};

}  // namespace

TEST_F(ProjectFilePropertiesSheetTest, AnUnsavedProjectSaysSoAndStillShowsItsVersions)
{
    // Set before the sheet is built, so that it is in the data when the controls are filled.
    Doc().m_Parts.m_ProjectData.m_ProjFileCreatedVer = "8.0.0.1";
    CProjectFilePropertiesSheet sheet(nullptr, Doc());
    sheet.GetSheet().Prepare();
    EXPECT_EQ(sheet.GetSheet().GetTitle(), "Project File Properties");
    EXPECT_EQ(Text(sheet, 0, CProjFilePropsGeneral::ID_PROJECT_FILE_EDIT), "Unsaved Document");
    for (int nId : {CProjFilePropsStats::ID_SIZE_TEXT, CProjFilePropsStats::ID_CREATED_TEXT,
                    CProjFilePropsStats::ID_MODIFIED_TEXT, CProjFilePropsStats::ID_ACCESSED_TEXT})
        EXPECT_EQ(Text(sheet, 1, nId), "Unsaved Document") << nId;
    // This version is kept in the project data and not taken from a file, so it is there without a
    // save.
    EXPECT_EQ(Text(sheet, 1, CProjFilePropsStats::ID_CREATED_WITH_TEXT), "8.0.0.1");
}

TEST_F(ProjectFilePropertiesSheetTest, OKWritesTheDescriptionBackAndKeepsTheAuthorForTheNextProject)
{
    const CString strPath = m_Tree.Path("Rocket.ty8");
    // TRUE makes the document adopt the path as its own, which the path check after OK relies on.
    ASSERT_TRUE(Doc().DoSave(strPath, TRUE));
    CProjectFilePropertiesSheet sheet(nullptr, Doc());
    sheet.GetSheet().Prepare();
    EXPECT_EQ(Text(sheet, 0, CProjFilePropsGeneral::ID_PROJECT_FILE_EDIT), wxString(strPath.GetString()));
    // The size is not compared with a number; it is enough that the text for an unsaved document
    // is gone.
    EXPECT_NE(Text(sheet, 1, CProjFilePropsStats::ID_SIZE_TEXT), "Unsaved Document");
    // Run() blocks, so the typing and the OK are queued first and carried out by its event loop.
    // The captured references stay valid because the sheet outlives the run.
    sheet.GetSheet().CallAfter([&] {
        CSettingsPage& general = *sheet.GetSheet().GetSettingsPage(0);
        Type(general, CProjFilePropsGeneral::ID_AUTHOR_EDIT, "Ada");
        Type(general, CProjFilePropsGeneral::ID_COMPANY_EDIT, "Acme");
        Type(general, CProjFilePropsGeneral::ID_NOTES_EDIT, "First line\nSecond line");
        Type(general, CProjFilePropsGeneral::ID_PROJECT_FILE_EDIT, "/elsewhere.ty8");  // no effect
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        sheet.GetSheet().ProcessWindowEvent(press);
    });
    EXPECT_EQ(sheet.Run(), IDOK);
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjFileAuthor, CString("Ada"));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjFileNotes, CString("First line\nSecond line"));
    // The path typed into the project file box was not taken over: the document still has the one
    // it was saved under.
    EXPECT_EQ(Doc().GetPathName(), strPath);
    // The author and the company also go to the profile, apart from the project, where a next
    // project can find them as defaults.
    EXPECT_EQ(m_Profile.GetProfileString("Preferences", "LastAuthor", ""), CString("Ada"));
    EXPECT_EQ(m_Profile.GetProfileString("Preferences", "LastCompany", ""), CString("Acme"));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ProjectFilePropertiesSheetTest, SavesAPictureOfBothPages)
{
    ASSERT_TRUE(Doc().DoSave(m_Tree.Path("Rocket.ty8"), TRUE));
    CProjectFilePropertiesSheet sheet(nullptr, Doc());
    sheet.GetSheet().Prepare();
    SavePictures(sheet.GetSheet(), "project_file_properties");
}
