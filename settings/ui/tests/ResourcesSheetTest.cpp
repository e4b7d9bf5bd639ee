// The Resources sheet over the sample project: its five pages in order, OK keeping the changes as one undo
// step with the modified mark, Cancel after changes on every page leaving the project byte for byte, the
// plug-in actions read again only when the plug-in list changed, and a picture of every page.

#include "settings/ui/ResourcesSheet.h"

#include "common/VLEvent.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"
#include "project/ui/DependencyModulesListCtrl.h"
#include "project/ui/PrimerFilesListCtrl.h"
#include "project/ui/ScriptFilesListCtrl.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "settings/ui/AddDependencyModuleDlg.h"
#include "settings/ui/DependencyModulesPropPage.h"
#include "settings/ui/GlobalIncludesScriptFilesPage.h"
#include "settings/ui/PluginsPage.h"
#include "settings/ui/PrimerFilePropertiesDlg.h"
#include "settings/ui/PrimerFilesPage.h"
#include "settings/ui/tests/ResourcesFixture.h"

#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>

namespace {

// Runs the Resources sheet over the sample project and checks what its pages leave in the project
// after OK, Cancel or a direct commit. The pages change the live project while the sheet is open,
// so Cancel has to put everything back, and OK has to fold the changes into one undo step. Modal
// runs block, so a test queues its steps with CallAfter before RunModal and prepares AnswerModal
// before the command that opens a dialog. Sheet() builds the sheet on first use, so project data
// that a page should load is set before that call.
class ResourcesSheetTest : public CResourcesFixture {
protected:
    CVLEvent& GlobalFunctions() { return *Doc().m_Parts.m_ProjectData.FindEvent("Global Functions"); }
    CVLCodeEditorWnd& GlobalsEditor() { return *Sheet().GetGlobalFunctionsPage()->GetEditor().GetEditorWindow(); }

    /// A plug-in of the test's own plug-ins folder, offering one action.
    void InstallPlugin(const std::string& strName, const std::string& strAction)
    {
        // The four files share one base name. For crypt, the plug-in list shows crypt Plugin from
        // the .name file, while the project's list refers to a plug-in by its file name, as in
        // zip.lmd.
        m_Tree.Write("plugins/" + strName + ".lmd", "MZ");
        m_Tree.Write("plugins/" + strName + ".name", strName + " Plugin");
        m_Tree.Write("plugins/" + strName + ".author", "The " + strName + " makers\r\nhttps://example.org/" + strName);
        m_Tree.Write("plugins/" + strName + ".xml",
                     "<ActionTemplates><Action><Name>" + strAction + "</Name></Action></ActionTemplates>");
        Doc().m_ActionPlugins.LoadPlugins(m_Tree.Path("plugins"));
    }
};

}  // namespace

TEST_F(ResourcesSheetTest, TheFivePagesComeInOrderAndTheGlobalFunctionsShowUnderACaption)
{
    OpenSample();
    GlobalFunctions().m_Script = "function Twice(n) return 2 * n end";
    EXPECT_EQ(Sheet().GetTitle(), "Resources");
    const char* const titles[] = {"Dependency Modules", "Primer Files", "Global Functions", "Global Script Files",
                                  "Plugins"};
    wxBookCtrlBase& book = *Sheet().GetBookCtrl();
    ASSERT_EQ(book.GetPageCount(), 5u);
    for (size_t n = 0; n < 5; ++n)
        EXPECT_EQ(book.GetPageText(n), titles[n]);
    CScriptPage& globals = *Sheet().GetGlobalFunctionsPage();
    EXPECT_EQ(globals.m_strHelpTopic, "GLOBAL_FUNCTIONS");
    EXPECT_EQ(globals.GetEditor().GetArgumentsLabel()->GetLabel(), "Global functions:");
    // The editor's event is called Globals, although the project finds its own under Global
    // Functions.
    EXPECT_EQ(globals.GetEditor().GetEditedEvent()->m_Name, "Globals");
    // The caller owns the menu that BuildMenu returns. The entry for the global functions must be
    // missing from it, as this page already edits them.
    const std::unique_ptr<wxMenu> pAdvanced = globals.GetEditor().BuildMenu(CScriptEditorEmbedded::MENU_ADVANCED);
    EXPECT_EQ(pAdvanced->FindItem(CVLCodeEditorWnd::MenuId(CScriptEditorEmbedded::ID_GLOBAL_FUNCTIONS)), nullptr);
}

TEST_F(ResourcesSheetTest, OkKeepsTheChangesAsOneUndoStepWithTheModifiedMark)
{
    OpenSample();
    const int nUndo = Doc().GetUndoCount();
    EXPECT_FALSE(Doc().IsModified());
    Sheet().CallAfter([this] {
        CDependencyModulesPropPage& modules = *Sheet().GetDependencyModulesPage();
        AnswerModal<CAddDependencyModuleDlg>([](CAddDependencyModuleDlg& dlg) {
            dlg.GetTemplateList()->SetStringSelection("Visual Basic 6.0 Runtime");
            PressButton(dlg, wxID_OK);
        });
        modules.RunCommand(ID_LIST_ADD);
        GlobalsEditor().SetAllText("function Thrice(n) return 3 * n end");
        PressButton(Sheet(), wxID_OK);
    });
    EXPECT_TRUE(Sheet().RunModal());
    ASSERT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(static_cast<CSetupDependency*>(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetHead())->m_Name,
              "Visual Basic 6.0 Runtime");
    EXPECT_EQ(GlobalFunctions().m_Script, "function Thrice(n) return 3 * n end");
    EXPECT_TRUE(Doc().IsModified());
    // Two changes on two pages, a module and the script, add one step to the count, not two.
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(ResourcesSheetTest, CancelAfterChangesOnEveryPageLeavesTheProjectByteForByte)
{
    OpenSample();
    InstallPlugin("zip", "Zip.Extract");
    // The baseline is saved before the sheet exists, so that it holds nothing the sheet may have
    // touched.
    const std::string before = SavedText("before.ty8");
    const int nUndo = Doc().GetUndoCount();
    m_UI.QueueAnswer(IDYES);  // the include the product needs may go
    Sheet().CallAfter([this] {
        AnswerModal<CAddDependencyModuleDlg>([](CAddDependencyModuleDlg& dlg) {
            dlg.GetTemplateList()->SetSelection(0);
            PressButton(dlg, wxID_OK);
        });
        Sheet().GetDependencyModulesPage()->RunCommand(ID_LIST_ADD);
        ShowPage(PAGE_PRIMER_FILES);
        AnswerModal<CPrimerFilePropertiesDlg>([this](CPrimerFilePropertiesDlg& dlg) {
            dlg.GetPathEdit()->ChangeValue(ToWx(SampleDir() + "/bin/settings.ini"));
            PressButton(dlg, wxID_OK);
        });
        Sheet().GetPrimerFilesPage()->RunCommand(ID_LIST_ADD);
        ShowPage(PAGE_GLOBAL_FUNCTIONS);
        GlobalsEditor().SetAllText("-- thrown away");
        ShowPage(PAGE_INCLUDES);
        CGlobalIncludesScriptFilesPage& includes = *Sheet().GetIncludeScriptsPage();
        SelectRows(*includes.GetScriptList(), {0});
        includes.RunCommand(ID_LIST_REMOVE);
        ShowPage(PAGE_PLUGINS);
        Sheet().GetPluginsPage()->GetPluginList()->Check(0);
        // Check above raised no event, so leaving the page is what stores the mark in the project.
        // It also makes the modules page the one on show at Cancel, rather than a page with a
        // script editor.
        ShowPage(PAGE_MODULES);
        // The changes are really in the project at this point: one module, one primer file, no
        // include and one plug-in. Without this check, equal files after Cancel could also mean
        // that nothing had been changed.
        EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
        EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_PrimerFiles.GetCount(), 1);
        EXPECT_TRUE(Doc().m_Parts.m_GlobalIncludes.IsEmpty());
        EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ActionPlugins.GetCount(), 1);
        PressButton(Sheet(), wxID_CANCEL);
    });
    EXPECT_FALSE(Sheet().RunModal());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);  // only the shown page is asked before Cancel: it holds no script
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Confirm");
    EXPECT_EQ(SavedText("after.ty8"), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo);
}

TEST_F(ResourcesSheetTest, ThePluginActionsAreReadAgainOnlyWhenThePluginListChanged)
{
    OpenSample();
    InstallPlugin("zip", "Zip.Extract");
    InstallPlugin("crypt", "Crypt.Encode");
    Doc().m_Parts.m_ProjectData.m_ActionPlugins.AddTail("zip.lmd");  // used, its actions not read yet
    // The sheet is built here, with zip already in the list it starts from. The commit finds the
    // list unchanged and reads no actions, so Zip.Extract stays unknown.
    Sheet().CommitResources();
    EXPECT_EQ(Doc().m_ActionTemplates.FindTemplate("Zip.Extract"), nullptr);

    CPluginsPage& plugins = *Sheet().GetPluginsPage();
    ShowPage(PAGE_PLUGINS);
    const int nCrypt = plugins.GetPluginList()->FindString("crypt Plugin");
    ASSERT_NE(nCrypt, wxNOT_FOUND);
    plugins.GetPluginList()->Check(static_cast<unsigned>(nCrypt));
    // OnKillActive stores the mark as leaving the page would, since Check raises no event; without
    // it the commit would still see the old list.
    ASSERT_TRUE(plugins.OnKillActive());
    Sheet().CommitResources();
    // One new mark is enough to read the actions of the whole list: Zip.Extract appears too,
    // although its own mark did not change.
    EXPECT_NE(Doc().m_ActionTemplates.FindTemplate("Zip.Extract"), nullptr);
    EXPECT_NE(Doc().m_ActionTemplates.FindTemplate("Crypt.Encode"), nullptr);
}

TEST_F(ResourcesSheetTest, SavesAPictureOfEveryPage)
{
    OpenSample();
    InstallPlugin("zip", "Zip.Extract");
    Doc().m_Parts.m_ProjectData.m_ActionPlugins.AddTail("zip.lmd");
    // The module, the primer file, the plug-in and the script are put in before Sheet() builds the
    // pages, so that those pages have content to show.
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "Visual Basic 6.0 Runtime";
    pModule->m_Description = "Detects the Visual Basic 6.0 run time and installs it when it is missing.";
    Doc().m_Parts.m_ProjectData.m_DependencyModules.AddTail(pModule);
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = SampleDir() + "/bin/settings.ini";
    Doc().m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
    GlobalFunctions().m_Script = "-- Functions every script of the setup can call.\r\nfunction Twice(n)\r\n"
                                 "\treturn 2 * n;\r\nend\r\n";
    Sheet().SetSize(wxRect(40, 40, 760, 560));
    Sheet().Show();
    // n picks both the page and the name, so the names have to follow the fixture's EPage order.
    const char* const names[] = {"dependency_modules", "primer_files", "global_functions", "include_scripts",
                                 "plugins"};
    for (size_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(names[n]);
        ShowPage(static_cast<EPage>(n));
        EXPECT_TRUE(SaveWindowSnapshot(
            Sheet(), wxString::Format(TESSALY_BINARY_DIR "/screenshots/settings_ui_resources_%s.png", names[n])));
    }
    Sheet().Hide();
}

TEST_F(ResourcesSheetTest, HelpShowsTheShownPagesTopic)
{
    OpenSample();
    std::vector<CString> opened;
    // The opener stands in for the real one and records each target, so the test opens no help
    // window.
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(33);
    });
    // The global functions page asks the editor's host, which the test's host records.
    const char* const pages[] = {"/Help/Topics/dependency_modules.htm", "/Help/Topics/primer_files.htm", nullptr,
                                 "/Help/Topics/script_files.htm", "/Help/Topics/action_plugins.htm"};
    for (size_t n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        ShowPage(static_cast<EPage>(n));
        PressButton(Sheet(), wxID_HELP);
        if (!pages[n])
            continue;
        // Calling back() on an empty vector is undefined, so the test stops here if the opener was
        // not called.
        ASSERT_FALSE(opened.empty());
        EXPECT_NE(opened.back().Find(pages[n]), -1) << opened.back().GetString();
    }
    // Five pages give four targets, because the global functions page reports its topic to m_Host
    // instead; an extra or misdirected request would show in one of these two checks.
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"GLOBAL_FUNCTIONS"}));
}
