// The main window's Screens and Uninstall Screens commands over a real session: a gallery screen added
// before installing and moved up is saved, opened again and counted in the built setup; Cancel after
// changes leaves the project byte for byte; the uninstaller's stages take their own gallery screens.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"

#include "designer/ui/MainFrameCommands.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "screendesign/ui/AddScreenGallery.h"
#include "screendesign/ui/AppearanceThemePage.h"
#include "screendesign/ui/ScreensListCtrl.h"
#include "screendesign/ui/ScreensManagerPage.h"
#include "screendesign/ui/ScreensSheet.h"
#include "screendesign/ui/ScreensWhileInstallingPage.h"
#include "screens/TSYScreenBase.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>

namespace {

class MainFrameScreensTest : public CDesignSessionFixture {
protected:
    static CScreensSheet* OpenSheet()
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pSheet = dynamic_cast<CScreensSheet*>(pWindow); pSheet && pSheet->IsModal())
                return pSheet;
        return nullptr;
    }
    static std::vector<std::string> Names(const CObList& screens)
    {
        std::vector<std::string> names;
        for (POSITION pos = screens.GetHeadPosition(); pos;)
            names.emplace_back(static_cast<const CTSYScreenBase*>(screens.GetNext(pos))->m_Name.GetString());
        return names;
    }
    /// The gallery screen of that name added through the page's Add command.
    static void AddFromGallery(CScreensManagerPage& page, const char* pszName)
    {
        AnswerModal<CAddScreenGallery>([pszName](CAddScreenGallery& gallery) {
            wxListBox& list = *gallery.GetScreenList();
            list.SetSelection(wxNOT_FOUND);
            const int nItem = list.FindString(pszName);
            ASSERT_NE(nItem, wxNOT_FOUND) << pszName;
            list.SetSelection(nItem);
            PressButton(gallery, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
    }
};

}  // namespace

TEST_F(MainFrameScreensTest, TheScreenCommandsOpenWhileNoBuildRuns)
{
    for (int nId : {ID_SCREENS, ID_UNINSTALL_SCREENS}) {
        SCOPED_TRACE(nId);
        EXPECT_TRUE(IsEnabled(nId));
        Doc().m_bBuilding = 1;
        EXPECT_FALSE(IsEnabled(nId));
        Doc().m_bBuilding = 0;
    }
}

TEST_F(MainFrameScreensTest, AGalleryScreenAddedAndMovedUpIsSavedAndCountedInTheSetup)
{
    const CString strProject = OpenSample();
    ASSERT_EQ(Names(Doc().m_BeforeScreens),
              (std::vector<std::string>{"Welcome", "License Agreement", "Select Install Folder", "Ready to Install"}));
    const int nUndo = Doc().GetUndoCount();
    bool bSheetSeen = false;
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        bSheetSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Screens");
        ASSERT_NE(pSheet->GetThemePage(), nullptr);
        EXPECT_EQ(pSheet->GetBookCtrl()->GetPage(0), static_cast<wxWindow*>(pSheet->GetThemePage()));
        pSheet->GetBookCtrl()->SetSelection(1);
        CScreensManagerPage& page = *pSheet->GetBeforePage();
        EXPECT_EQ(page.GetTitle(), "Before Installing");
        AddFromGallery(page, "Select Shortcut Folder");
        EXPECT_EQ(page.GetScreenList()->GetSelectedRows(), (std::vector<int>{4}));
        page.RunCommand(ID_LIST_MOVE_UP);
        EXPECT_EQ(page.GetScreenList()->GetSelectedRows(), (std::vector<int>{3}));
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_before_installing.png"));
        pSheet->GetBookCtrl()->SetSelection(2);
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_while_installing.png"));
        pSheet->GetBookCtrl()->SetSelection(0);
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_theme.png"));
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_SCREENS);
    ASSERT_TRUE(bSheetSeen);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
    EXPECT_EQ(Doc().m_ScreenDlgState[0], 3);
    ASSERT_TRUE(Frame().SaveProject());

    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    EXPECT_EQ(Names(Doc().m_BeforeScreens),
              (std::vector<std::string>{"Welcome", "License Agreement", "Select Install Folder",
                                        "Select Shortcut Folder", "Ready to Install"}));

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("screens before installing: 5"), std::string::npos) << inspection.strReport;
}

TEST_F(MainFrameScreensTest, CancelAfterChangesLeavesTheProjectByteForByte)
{
    const CString strProject = OpenSample();
    ASSERT_TRUE(Doc().WriteProjectFile(strProject));
    const std::string before = ReadAll(strProject.GetString());
    for (int nCommand : {ID_SCREENS, ID_UNINSTALL_SCREENS}) {
        SCOPED_TRACE(nCommand);
        Frame().CallAfter([&] {
            CScreensSheet* pSheet = OpenSheet();
            ASSERT_NE(pSheet, nullptr);
            CScreensManagerPage& page = *pSheet->GetBeforePage();
            page.GetScreenList()->SelectAndFocusRow(0);
            page.RunCommand(ID_LIST_REMOVE);
            page.RunCommand(ID_LIST_MOVE_DOWN);
            pSheet->GetWhilePage()->GetShowCheck()->SetValue(false);
            PressButton(*pSheet, wxID_CANCEL);
        });
        Command(nCommand);
        EXPECT_FALSE(Doc().IsModified());
        ASSERT_TRUE(Doc().WriteProjectFile(strProject));
        EXPECT_TRUE(ReadAll(strProject.GetString()) == before) << "the project changed";
    }
}

TEST_F(MainFrameScreensTest, TheUninstallStagesOfferTheirOwnGalleryScreens)
{
    OpenSample();
    const std::vector<std::string> oldAfter = Names(Doc().m_UninstallData.m_AfterScreens);
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetTitle(), "Uninstall Screens");
        EXPECT_EQ(pSheet->GetWhilePage()->GetShowCheck()->GetLabel(), "&Show progress screen during uninstall");
        pSheet->GetBookCtrl()->SetSelection(2);
        CScreensManagerPage& page = *pSheet->GetAfterPage();
        EXPECT_EQ(page.GetTitle(), "After Uninstalling");
        AnswerModal<CAddScreenGallery>([](CAddScreenGallery& gallery) {
            wxListBox& list = *gallery.GetScreenList();
            EXPECT_EQ(list.GetCount(), 1u);
            EXPECT_EQ(list.GetString(0), "Uninstall Finished");
            EXPECT_TRUE(SaveWindowSnapshot(gallery, TESSALY_BINARY_DIR "/screenshots/screens_gallery.png"));
            PressButton(gallery, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_UNINSTALL_SCREENS);
    std::vector<std::string> expected = oldAfter;
    expected.push_back(oldAfter.empty() || oldAfter.back() != "Uninstall Finished" ? "Uninstall Finished"
                                                                                   : "Uninstall Finished 01");
    EXPECT_EQ(Names(Doc().m_UninstallData.m_AfterScreens), expected);
}
