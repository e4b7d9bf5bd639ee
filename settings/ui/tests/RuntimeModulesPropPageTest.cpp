// The runtime modules page in a sheet of its own (no sheet of the design environment shows it) over
// runtime modules of the test's own runtimes folder: the project's names turned into modules and written
// back, the add dialog, the buttons as the selection allows, and the details and web pages it may open.

#include "settings/ui/RuntimeModulesPropPage.h"

#include "common/ShellFunctions.h"
#include "common/ui/VLResizePropSheet.h"
#include "platform/tests/FakeOpener.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/ShellExecute.h"
#include "project/ui/RTModulesListCtrl.h"
#include "settings/WebPages.h"
#include "settings/ui/AddRuntimeModuleDlg.h"
#include "settings/ui/tests/ResourcesFixture.h"

#include <wx/listbox.h>

namespace {

// Drives the runtime modules page by its command ids and judges it by the name list kept in the
// document. SetUp puts three module descriptions in the test's folder and loads them, so names can
// be matched to modules. The sheet is made by the first call of Page() or List(), and a test that
// wants names in the project sets them before that call. Edits stay in the page's list until
// OnKillActive writes them back, so the tests call it before they read the document.
class RuntimeModulesPropPageTest : public CResourcesFixture {
protected:
    void SetUp() override
    {
        OpenSample();
        Describe("a.xml", "Data Access", "4.2 MB", "access.html");
        Describe("b.xml", "Script Host", "1.1 MB", "https://example.org/host");
        Describe("c.xml", "Crystal Viewer", "9 MB", "../../secret.txt");
        // Of the three info files just this one is put on disk: the second module names a web
        // address and the third a path that climbs out of the runtimes folder.
        m_Tree.Write("runtimes/access.html");
        ASSERT_TRUE(Doc().m_RuntimeModules.LoadFolder(m_Tree.Path("runtimes")));
    }
    ~RuntimeModulesPropPageTest() override
    {
        // Null when a test failed before it asked for the page. A wxWidgets top-level window is
        // ended with Destroy, which takes its child windows, the page among them, with it.
        if (m_pModuleSheet)
            m_pModuleSheet->Destroy();
    }
    void Describe(const std::string& strFile, const std::string& strName, const std::string& strSize,
                  const std::string& strInfo)
    {
        // The values go into the XML unescaped, so a name or path given here must hold no markup
        // characters such as & or <.
        m_Tree.Write("runtimes/" + strFile,
                     "<TSY70RTMODULE><Name>" + strName + "</Name><Size>" + strSize + "</Size><Description>The " +
                         strName + " files</Description><InfoFile>" + strInfo + "</InfoFile></TSY70RTMODULE>");
    }
    /// The page in a sheet of its own, made as ShowModal makes it.
    CRuntimeModulesPropPage& Page()
    {
        if (!m_pModuleSheet) {
            m_pModuleSheet = new CVLResizePropSheet;
            m_pModuleSheet->Create(m_pFrame, "Runtime Modules", 0, 640, 420);
            m_pModuleSheet->CreateButtons(wxOK | wxCANCEL);
            m_pPage = new CRuntimeModulesPropPage(m_pModuleSheet->GetBookCtrl(), Doc());
            m_pModuleSheet->AddPage(m_pPage);
            m_pModuleSheet->LayoutDialog();
            // The sheet is never run modally here, so the initialisation that showing a dialog
            // would bring is asked for by hand.
            m_pModuleSheet->InitDialog();
        }
        return *m_pPage;
    }
    CRTModulesListCtrl& List() { return *Page().GetModuleList(); }

    CVLResizePropSheet* m_pModuleSheet = nullptr;
    CRuntimeModulesPropPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(RuntimeModulesPropPageTest, LeavingRewritesTheNamesInOrderLessThoseOfNoInstalledModule)
{
    SetListItems(Doc().m_Parts.m_ProjectData.m_RuntimeModules, {"script host", "Gone", "Data Access"});
    // Making the page is what looks the names up, so the message about Gone is already recorded on
    // the next line.
    Page();
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Could not locate runtime module Gone");
    ASSERT_EQ(List().GetRowCount(), 2);
    // The size comes from b.xml, which shows that "script host" found the module "Script Host" in
    // spite of its case and kept its place as the first row.
    EXPECT_EQ(List().GetCellText(0, 1), "1.1 MB");
    // Opening the page leaves the project's names alone, even the one that was not found.
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_RuntimeModules),
              (std::vector<std::string>{"script host", "Gone", "Data Access"}));
    ASSERT_TRUE(Page().OnKillActive());
    // Names are written from the modules found, so "script host" comes back in the module's own
    // spelling and Gone drops out.
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_RuntimeModules),
              (std::vector<std::string>{"Script Host", "Data Access"}));
}

TEST_F(RuntimeModulesPropPageTest, AModuleIsAddedFromTheDialogAndOkWithoutAChoiceStays)
{
    // The answer is set up before the command runs, because the command does not return until the
    // modal dialog has closed.
    AnswerModal<CAddRuntimeModuleDlg>([](CAddRuntimeModuleDlg& dlg) {
        ASSERT_EQ(dlg.GetModuleList()->GetCount(), 3u);
        // The dialog lists by name and not by file: Crystal Viewer comes from c.xml and still
        // stands first.
        EXPECT_EQ(dlg.GetModuleList()->GetString(0), "Crystal Viewer");
        PressButton(dlg, wxID_OK);
        // OK with nothing selected must leave the dialog running, or the choice made below would
        // come too late.
        EXPECT_TRUE(dlg.IsModal());
        dlg.GetModuleList()->SetStringSelection("Data Access");
        EXPECT_TRUE(SaveWindowSnapshot(dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_add_runtime_module.png"));
        dlg.GetModuleList()->SetStringSelection("Data Access");
        PressButton(dlg, wxID_OK);
    });
    Page().RunCommand(ID_LIST_ADD);
    ASSERT_EQ(List().GetRowCount(), 1);
    ASSERT_TRUE(Page().OnKillActive());
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_RuntimeModules), (std::vector<std::string>{"Data Access"}));
}

TEST_F(RuntimeModulesPropPageTest, TheButtonsWantExactlyOneRowAndTheMovesStopAtTheEnds)
{
    SetListItems(Doc().m_Parts.m_ProjectData.m_RuntimeModules, {"Data Access", "Script Host"});
    using P = CRuntimeModulesPropPage;
    // With two rows selected the four commands that act on a single row are off, while adding and
    // the web page need no row.
    SelectRows(List(), {0, 1});
    Page().UpdateButtons();
    for (int nId : {P::ID_REMOVE_BUTTON, P::ID_DETAILS_BUTTON, P::ID_MOVE_UP_BUTTON, P::ID_MOVE_DOWN_BUTTON})
        EXPECT_FALSE(IsEnabled(Page(), nId)) << nId;
    EXPECT_TRUE(IsEnabled(Page(), P::ID_ADD_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_MORE_MODULES));
    SelectRows(List(), {0});
    Page().UpdateButtons();
    // Move Up is enabled even on the first row. The stop at the ends lies in the command, which
    // does nothing there.
    EXPECT_TRUE(IsEnabled(Page(), P::ID_MOVE_UP_BUTTON));
    Page().RunCommand(ID_LIST_MOVE_UP);
    // The move up before this changed nothing, as row 0 was already on top. This one takes Data
    // Access to row 1, giving Script Host, Data Access, and the move down from row 1 below changes
    // nothing again.
    Page().RunCommand(ID_LIST_MOVE_DOWN);
    SelectRows(List(), {1});
    Page().RunCommand(ID_LIST_MOVE_DOWN);
    ASSERT_TRUE(Page().OnKillActive());
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_RuntimeModules),
              (std::vector<std::string>{"Script Host", "Data Access"}));
    // The selection outlives OnKillActive, so this removes row 1, Data Access.
    Page().RunCommand(ID_LIST_REMOVE);
    ASSERT_TRUE(Page().OnKillActive());
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_RuntimeModules), (std::vector<std::string>{"Script Host"}));
}

TEST_F(RuntimeModulesPropPageTest, DetailsOpenOnlyAFileOfTheRuntimesFolderOrAWebAddress)
{
    CFakeOpener opener;
    for (const char* pszModule : {"Crystal Viewer", "Script Host"}) {
        SCOPED_TRACE(pszModule);
        AnswerModal<CAddRuntimeModuleDlg>([pszModule](CAddRuntimeModuleDlg& dlg) {
            dlg.GetModuleList()->SetStringSelection(pszModule);
            dlg.OnShowDetails();
            // Cancelling keeps the project's list empty, so both passes of the loop start from the
            // same dialog.
            PressButton(dlg, wxID_CANCEL);
        });
        Page().RunCommand(ID_LIST_ADD);
    }
    // A path out of the runtimes folder opens nothing; the web address opens.
    EXPECT_EQ(opener.Arguments(), "https://example.org/host\n");
}

TEST_F(RuntimeModulesPropPageTest, TheMakersPageOpensAndAFailureIsSaid)
{
    CFakeOpener opener;
    Page().RunCommand(CRuntimeModulesPropPage::ID_MORE_MODULES);
    EXPECT_EQ(opener.Arguments(), std::string(CWebPages::kRuntimeModules) + "\n");
    // From here on there is no opener to run, so the same command has to end in a message box.
    opener.Remove();
    Page().RunCommand(CRuntimeModulesPropPage::ID_MORE_MODULES);
    // One box after two commands: the page that opened said nothing.
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Error Opening Web Page");
    // Find giving 0 means the text begins with this. The error number after it is left open.
    EXPECT_EQ(
        m_UI.Boxes()[0].strText.Find("Failed to open the Tessaly Runtime Modules download\npage on the Web.  Error # "),
        0);
    // Without a program for it the box says which address could not be opened.
    EXPECT_NE(m_UI.Boxes()[0].strText.Find(DescribeOpenFailure(CWebPages::kRuntimeModules, SE_ERR_NOASSOC)), -1);
}

TEST_F(RuntimeModulesPropPageTest, SavesAPictureOfThePage)
{
    SetListItems(Doc().m_Parts.m_ProjectData.m_RuntimeModules, {"Data Access", "Script Host"});
    Page();
    m_pModuleSheet->SetSize(wxRect(40, 40, 640, 420));
    EXPECT_TRUE(SaveWindowSnapshot(*m_pModuleSheet, TESSALY_BINARY_DIR "/screenshots/settings_ui_runtime_modules.png"));
    m_pModuleSheet->Hide();
}
