// The main window's dialogs, sheets and wizards over the sample project, read through GTK's accessibility
// as a screen reader reads them: every button, text, combo box, check box and spin box on every page reads
// with a name.

#include "designer/ui/MainFrameCommands.h"
#include "designer/ui/tests/DesignSessionFixture.h"
#include "platform/ui/wx/tests/support/AccessibleTree.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"

#include <wx/app.h>
#include <wx/dialog.h>

#include <string>

namespace {

class AccessibleNamesTest : public CDesignSessionFixture {
protected:
    /// File New shows the wizard: the preference lives in the preferences file, read again by a new project.
    void SetUp() override
    {
        CDesignSessionFixture::SetUp();
        ShowProjectWizard(true);
    }
    void TearDown() override
    {
        ShowProjectWizard(false);
        CDesignSessionFixture::TearDown();
    }
    void ShowProjectWizard(bool bShow)
    {
        Doc().m_Preferences.m_ShowProjWizard = bShow ? 1 : 0;
        ASSERT_TRUE(Doc().m_Preferences.Save());
    }
    /// The unnamed controls of the window the command opens, one a line, read once it has been shown and the
    /// program has gone idle; the window is then cancelled.
    std::string UnnamedControlsOf(int nCommand)
    {
        std::string strUnnamed;
        bool bRead = false;
        AnswerModal<wxDialog>([&](wxDialog& dialog) {
            wxTheApp->ProcessIdle();
            strUnnamed = UnnamedControlLines(dialog);
            bRead = true;
            PressButton(dialog, wxID_CANCEL);
        });
        Command(nCommand);
        wxTheApp->ProcessPendingEvents();  // a window that never opened leaves the call behind: run it now
        EXPECT_TRUE(bRead);
        return strUnnamed;
    }
};

}  // namespace

TEST_F(AccessibleNamesTest, EveryControlOfTheProjectsWindowsReadsWithAName)
{
    OpenSample();
    Doc().m_Preferences.m_BuildWithWizard = 1;
    Doc().m_Preferences.m_BuildConfirm = 0;
    const struct {
        const char* pszWindow;
        int nCommand;
    } rows[] = {
        {"Project Settings", ID_PROJECT_SETTINGS},
        {"Packages", ID_PACKAGES},
        {"Screens", ID_SCREENS},
        {"Uninstall Screens", ID_UNINSTALL_SCREENS},
        {"Uninstall Settings", ID_UNINSTALL_SETTINGS},
        {"Languages", ID_PROJECT_LANGUAGES},
        {"Project Actions, the code editor", ID_PROJECT_ACTIONS},
        {"Uninstall Actions", ID_UNINSTALL_ACTIONS},
        {"Global Functions", ID_GLOBAL_FUNCTIONS},
        {"Resources", ID_RESOURCES},
        {"Project File Properties", ID_PROJECT_FILE_PROPERTIES},
        {"Project Report", ID_PROJECT_REPORT},
        {"Build Settings", ID_BUILD_SETTINGS},
        {"Publish Wizard", ID_BUILD},
        {"Project Wizard", ID_FILE_NEW},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWindow);
        EXPECT_EQ(UnnamedControlsOf(row.nCommand), "");
    }
}

TEST_F(AccessibleNamesTest, EveryControlOfTheMainWindowReadsWithAName)
{
    OpenSample();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(UnnamedControlLines(Frame()), "");
}
