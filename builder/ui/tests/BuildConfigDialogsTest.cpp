// The two small dialogs over the build configurations: the new configuration's name and source, and the
// configuration to build.

#include "builder/ui/NewBuildConfigDlg.h"
#include "builder/ui/SelectBuildConfiguration.h"

#include "document/tests/DesignDocFixture.h"
#include "document/ui/BuildConfigSelectorCombo.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/BuildConfig.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

// Starts each test with three configurations added as Release, Debug, Web. That is not name order,
// so a list that shows Debug first must have sorted them.
class BuildConfigDialogsTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        Doc().m_Parts.m_BuildConfigs.RemoveAll();
        for (const char* pszName : {"Release", "Debug", "Web"})
            Doc().m_Parts.m_BuildConfigs.AddConfig(pszName);
    }
};

}  // namespace

TEST_F(BuildConfigDialogsTest, ANewNameMustBeGivenAndUnusedInAnyLetterCase)
{
    struct {
        const char* pszName;
        bool bAccepted;
        const char* pszBox;
    } const rows[] = {
        {"Test", true, nullptr},
        {" ", true, nullptr},  // names are not trimmed
        {"", false, "Build configuration name cannot be empty."},
        {"debug", false, "That build configuration name is already used. Pick a unique name."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new dialog for each row, because an accepted name changes m_strName and the result,
        // and a refused row expects the result still null.
        CNewBuildConfigDlg dlg(nullptr, Doc());
        // Set before InitDialog, which copies the name into the field.
        dlg.m_strName = "New Configuration";
        dlg.InitDialog();
        EXPECT_EQ(dlg.GetNameEdit()->GetValue(), "New Configuration");
        EXPECT_EQ(dlg.GetConfigList()->GetStringSelection(), "Debug");  // entry 0 of the sorted list
        dlg.GetNameEdit()->ChangeValue(row.pszName);
        // Web is not the entry the list opened on, so getting Web back shows that the choice was
        // read from the control.
        dlg.GetConfigList()->SetStringSelection("Web");
        // The recorder keeps the boxes of earlier rows, so each row compares with the count just
        // before its own check.
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_EQ(dlg.TransferDataFromWindow(), row.bAccepted);
        if (row.bAccepted) {
            EXPECT_EQ(dlg.GetResult(), Doc().m_Parts.m_BuildConfigs.FindConfig("Web"));
            EXPECT_EQ(dlg.m_strName, row.pszName);
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            continue;
        }
        EXPECT_EQ(dlg.GetResult(), nullptr);
        // ASSERT stops here when no box came up; back() on an empty list would be undefined.
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Notice");
    }
}

TEST_F(BuildConfigDialogsTest, TheChooserOpensOnTheNamedConfigurationElseTheFirstOfTheSortedList)
{
    struct {
        const char* pszInitial;
        // "WEB" finds "Web" whatever its letter case. "Gone" and the empty name match nothing and
        // fall back to Debug, the first by name, although Release was added first.
        const char* pszShown;
    } const rows[] = {{"WEB", "Web"}, {"Release", "Release"}, {"Gone", "Debug"}, {"", "Debug"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszInitial);
        CSelectBuildConfiguration dlg(row.pszInitial, nullptr);
        dlg.InitDialog();
        EXPECT_EQ(dlg.GetConfigList()->GetStringSelection(), row.pszShown);
        EXPECT_TRUE(dlg.TransferDataFromWindow());
        EXPECT_EQ(dlg.GetResult()->m_Name, row.pszShown);
    }
}

TEST_F(BuildConfigDialogsTest, TheChooserGivesTheChoiceOnOKAndNothingOnCancel)
{
    {
        CSelectBuildConfiguration dlg("Release", nullptr);
        // The answer is set up before DoModal, which does not return until the dialog is closed.
        AnswerModal<CSelectBuildConfiguration>([](CSelectBuildConfiguration& shown) {
            shown.GetConfigList()->SetStringSelection("Web");
            PressButton(shown, wxID_OK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetResult(), Doc().m_Parts.m_BuildConfigs.FindConfig("Web"));
    }
    // A second dialog, so that the null result below cannot be mixed up with the choice accepted
    // by the first.
    CSelectBuildConfiguration dlg("Release", nullptr);
    AnswerModal<CSelectBuildConfiguration>([](CSelectBuildConfiguration& shown) { PressButton(shown, wxID_CANCEL); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetResult(), nullptr);
}

TEST_F(BuildConfigDialogsTest, HelpShowsTheNewConfigurationTopic)
{
    std::vector<CString> opened;
    // The opener only records the target, which lets the test look for the topic's path in it.
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(33);
    });
    CNewBuildConfigDlg dlg(nullptr, Doc());
    PressButton(dlg, CNewBuildConfigDlg::ID_HELP_BUTTON);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Find("/Help/Topics/new_build_configuration.htm"), -1);
}

TEST_F(BuildConfigDialogsTest, SavesScreenshotsOfBothDialogs)
{
    // Made with new because Destroy deletes a top-level window later, in idle time; ProcessIdle at
    // the end of the test lets that happen before the fixture goes away.
    auto* pNew = new CNewBuildConfigDlg(nullptr, Doc());
    pNew->m_strName = "New Configuration";
    pNew->InitDialog();
    EXPECT_TRUE(SaveWindowSnapshot(*pNew, TESSALY_BINARY_DIR "/screenshots/build_new_configuration.png"));
    pNew->Destroy();
    auto* pSelect = new CSelectBuildConfiguration("Release", nullptr);
    pSelect->InitDialog();
    EXPECT_TRUE(SaveWindowSnapshot(*pSelect, TESSALY_BINARY_DIR "/screenshots/build_select_configuration.png"));
    pSelect->Destroy();
    wxTheApp->ProcessIdle();
}
