// The action plug-ins page over plug-ins of the test's own plug-ins folder: the rows in name order with
// their check marks from the project's list (exact text), the list rebuilt from the marks when the page is
// left, the author's information of the selected plug-in and the about dialog.

#include "settings/ui/PluginsPage.h"

#include "common/ShellFunctions.h"
#include "platform/tests/FakeOpener.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/ShellExecute.h"
#include "scripting/ActionPluginInfo.h"
#include "settings/WebPages.h"
#include "settings/ui/PluginAboutDlg.h"
#include "settings/ui/tests/ResourcesFixture.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/textctrl.h>

namespace {

// Runs the plug-ins page over small files written into a temporary "plugins" folder. A test
// installs files, loads them into the document, writes the project's own list and shows the page
// last, so that the rows and marks are built from both. Page() and List() return references into
// the open sheet and dereference without a check.
class PluginsPageTest : public CResourcesFixture {
protected:
    void SetUp() override { OpenSample(); }

    // The last four characters are cut off to get the base name, so strRelative must end in a dot
    // and three letters: "Tools/aa.lmd" gives "plugins/Tools/aa", with "aa.name" and "aa.version"
    // beside the plug-in. An empty author writes no ".author" file at all.
    void Install(const std::string& strRelative, const std::string& strName, const std::string& strAuthor = "")
    {
        const std::string strBase = "plugins/" + strRelative.substr(0, strRelative.size() - 4);
        // Two bytes are the whole plug-in file, so the name, version and author that the tests
        // expect can come only from the text files beside it.
        m_Tree.Write("plugins/" + strRelative, "MZ");
        m_Tree.Write(strBase + ".name", strName);
        m_Tree.Write(strBase + ".version", "2.1");
        if (!strAuthor.empty())
            m_Tree.Write(strBase + ".author", strAuthor);
    }
    void LoadPlugins() { Doc().m_ActionPlugins.LoadPlugins(m_Tree.Path("plugins")); }
    CPluginsPage& Page() { return *Sheet().GetPluginsPage(); }
    wxCheckListBox& List() { return *Page().GetPluginList(); }
};

}  // namespace

TEST_F(PluginsPageTest, RowsComeInNameOrderCheckedByTheExactRelativePathAndLeavingRebuildsTheList)
{
    Install("zz.lmd", "Archive Tools", "The archive makers");
    Install("Tools/aa.lmd", "Zip Tools");
    Install("mid.lmd", "Crypto");
    LoadPlugins();
    // The three entries differ in kind: one matches a file exactly, one differs from its file in
    // case, and one has no file. The files are installed with "/" but listed with "\\".
    SetListItems(Doc().m_Parts.m_ProjectData.m_ActionPlugins, {"Tools\\aa.lmd", "ZZ.lmd", "gone.lmd"});
    ShowPage(PAGE_PLUGINS);
    ASSERT_EQ(List().GetCount(), 3u);
    EXPECT_EQ(List().GetString(0), "Archive Tools");
    EXPECT_EQ(List().GetString(1), "Crypto");
    EXPECT_EQ(List().GetString(2), "Zip Tools");
    EXPECT_FALSE(List().IsChecked(0));  // "ZZ.lmd" is not "zz.lmd"
    EXPECT_FALSE(List().IsChecked(1));
    EXPECT_TRUE(List().IsChecked(2));
    // No test code selects a row: the page itself starts on the first one, and the author box
    // already follows it.
    EXPECT_EQ(List().GetSelection(), 0);
    EXPECT_EQ(Page().GetAuthorEdit()->GetValue(), "The archive makers");
    // Rows 1 and 2 are now checked. The list written on leaving follows the row order, so
    // "mid.lmd" comes before "Tools\\aa.lmd", and the two entries that matched no row drop out.
    List().Check(1);
    ASSERT_TRUE(Page().OnKillActive());
    EXPECT_EQ(ListStrings(Doc().m_Parts.m_ProjectData.m_ActionPlugins),
              (std::vector<std::string>{"mid.lmd", "Tools\\aa.lmd"}));
}

TEST_F(PluginsPageTest, TwoPluginsOfOneNameKeepTheirOwnMarks)
{
    Install("a.lmd", "Same");
    Install("b.lmd", "Same");
    LoadPlugins();
    // Both rows read "Same", so the mark can be matched by the relative path but not by the
    // visible name.
    SetListItems(Doc().m_Parts.m_ProjectData.m_ActionPlugins, {"b.lmd"});
    ShowPage(PAGE_PLUGINS);
    ASSERT_EQ(List().GetCount(), 2u);
    int nChecked = 0;
    // The order of two equal names is left open: the loop accepts the mark on either row, provided
    // that the row belongs to b.lmd.
    for (unsigned n = 0; n < 2; ++n)
        if (List().IsChecked(n)) {
            ++nChecked;
            // A row's client data is the plug-in's info object, stored as an untyped pointer, so
            // this cast must name the type that the page put there.
            EXPECT_EQ(static_cast<const CActionPluginInfo*>(List().GetClientData(n))->GetRelativePath(), "b.lmd");
        }
    EXPECT_EQ(nChecked, 1);
}

TEST_F(PluginsPageTest, WithoutPluginsTheListAndTheAuthorAreEmptyAndAboutDoesNothing)
{
    ShowPage(PAGE_PLUGINS);
    EXPECT_EQ(List().GetCount(), 0u);
    EXPECT_TRUE(Page().GetAuthorEdit()->GetValue().empty());
    Page().ShowAbout();  // would block on a dialog if it showed one
    EXPECT_EQ(Page().GetSelectedPlugin(), nullptr);
}

TEST_F(PluginsPageTest, TheAboutDialogTellsNameFileVersionAndAuthor)
{
    Install("Tools/aa.lmd", "Zip Tools", "The zip makers\r\nhttps://example.org/zip");
    LoadPlugins();
    ShowPage(PAGE_PLUGINS);
    // The answer is set up before ShowAbout(), which does not return until the dialog is closed.
    AnswerModal<CPluginAboutDlg>([](CPluginAboutDlg& dlg) {
        EXPECT_EQ(FromWx(dlg.GetSummary()->GetValue()),
                  "Plugin Name: Zip Tools\r\nFile: Tools\\aa.lmd\r\nVersion: 2.1");
        EXPECT_EQ(FromWx(dlg.GetAuthor()->GetValue()), "The zip makers\r\nhttps://example.org/zip");
        EXPECT_TRUE(SaveWindowSnapshot(dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_plugin_about.png"));
        PressButton(dlg, wxID_OK);
    });
    Page().ShowAbout();
}

TEST_F(PluginsPageTest, MorePluginsOpensTheMakersPageAndSaysWhatCouldNotBeOpened)
{
    ShowPage(PAGE_PLUGINS);
    auto* pButton = dynamic_cast<wxButton*>(Page().FindWindow(CPluginsPage::ID_MORE_PLUGINS));
    ASSERT_NE(pButton, nullptr);
    // The fake stands ready before the first click, so that the address lands in its recorded
    // arguments.
    CFakeOpener opener;
    wxCommandEvent click(wxEVT_BUTTON, CPluginsPage::ID_MORE_PLUGINS);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(opener.Arguments(), std::string(CWebPages::kPlugins) + "\n");
    EXPECT_TRUE(m_UI.Boxes().empty());
    opener.ExitWith(3);  // no program for the address
    pButton->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CWebPages::kFailedCaption);
    // Exit status 3 reaches the page as SE_ERR_NOASSOC, whose value 31 is the number in the first
    // part of the text.
    EXPECT_EQ(m_UI.Boxes()[0].strText,
              "Failed to open the Tessaly Plugins download\npage on the Web.  Error # 31\n\n" +
                  DescribeOpenFailure(CWebPages::kPlugins, SE_ERR_NOASSOC));
}
