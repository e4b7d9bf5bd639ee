// The dependency modules page of the Resources sheet over the sample project, driven through its
// commands: modules from the installed templates, new and imported ones, export, the clipboard and undo,
// the buttons and menus as the selection allows, and the maker's page.

#include "settings/ui/DependencyModulesPropPage.h"

#include "common/ClipboardFunctions.h"
#include "common/ShellFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FakeOpener.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/ShellExecute.h"
#include "project/ui/DependencyModulesListCtrl.h"
#include "settings/WebPages.h"
#include "settings/ui/AddDependencyModuleDlg.h"
#include "settings/ui/DependencyModulePropsSheet.h"
#include "settings/ui/DependencyPropsInfo.h"
#include "settings/ui/NewDependencyModuleDlg.h"
#include "settings/ui/tests/ResourcesFixture.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

class DependencyModulesPropPageTest : public CResourcesFixture {
protected:
    void SetUp() override { OpenSample(); }

    CDependencyModulesPropPage& Page() { return *Sheet().GetDependencyModulesPage(); }
    CDependencyModulesListCtrl& List() { return *Page().GetModuleList(); }
    CObList& Modules() { return Doc().m_Parts.m_ProjectData.m_DependencyModules; }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (auto* pModule : ObjectsOf<CSetupDependency>(Modules()))
            names.push_back(pModule->m_Name);
        return names;
    }
    void AddNamed(const char* pszName)
    {
        AnswerModal<CNewDependencyModuleDlg>([pszName](CNewDependencyModuleDlg& dlg) {
            dlg.GetNameEdit()->ChangeValue(pszName);
            PressButton(dlg, wxID_OK);
        });
        Page().RunCommand(CDependencyModulesPropPage::ID_NEW_MODULE);
    }
    bool MenuEnabled(const std::vector<CResourceListPage::SMenuItem>& items, int nCommand)
    {
        const std::unique_ptr<wxMenu> pMenu = Page().BuildMenu(items);
        const wxMenuItem* pItem = pMenu->FindItem(ToWxMenuId(nCommand));
        EXPECT_NE(pItem, nullptr) << nCommand;
        return pItem && pItem->IsEnabled();
    }
};

}  // namespace

TEST_F(DependencyModulesPropPageTest, AModuleComesFromTheTemplateChosenWithItsDetailsAndCanComeTwice)
{
    EXPECT_EQ(Page().GetTemplates().GetTemplates().GetCount(), 3);
    for (int nTime = 0; nTime < 2; ++nTime) {
        AnswerModal<CAddDependencyModuleDlg>([](CAddDependencyModuleDlg& dlg) {
            EXPECT_EQ(dlg.GetTemplateList()->GetCount(), 3u);
            EXPECT_EQ(dlg.GetTemplateList()->GetString(0), "Visual Basic 5.0 Runtime");  // sorted
            dlg.GetTemplateList()->SetStringSelection("Visual C++ 2015-2022 Runtime (x86)");
            dlg.ShowDetails();
            EXPECT_NE(dlg.GetDetails()->GetValue().Find("\r\n\r\nRevision Date: Monday, December 28, 2026"),
                      wxNOT_FOUND);
            PressButton(dlg, wxID_OK);
        });
        Page().RunCommand(ID_LIST_ADD);
    }
    EXPECT_EQ(Names(),
              (std::vector<CString>{"Visual C++ 2015-2022 Runtime (x86)", "Visual C++ 2015-2022 Runtime (x86)"}));
    EXPECT_NE(Modules().GetHead(), Modules().GetTail());
    EXPECT_EQ(List().GetRowCount(), 2);
    EXPECT_TRUE(List().CanUndo());
}

TEST_F(DependencyModulesPropPageTest, OkWithoutAChoiceSaysSoAndCancelAddsNothing)
{
    AnswerModal<CAddDependencyModuleDlg>([this](CAddDependencyModuleDlg& dlg) {
        PressButton(dlg, wxID_OK);
        ASSERT_EQ(m_UI.Boxes().size(), 1u);
        EXPECT_EQ(m_UI.Boxes()[0].strText, "Select a module to add to your project");
        EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Notice");
        EXPECT_TRUE(dlg.IsModal());
        EXPECT_TRUE(SaveWindowSnapshot(dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_add_dependency_module.png"));
        PressButton(dlg, wxID_CANCEL);
    });
    Page().RunCommand(ID_LIST_ADD);
    EXPECT_TRUE(Modules().IsEmpty());
}

TEST_F(DependencyModulesPropPageTest, WithoutTemplatesAddingSaysSoAndAddsNothing)
{
    Page().GetTemplates().LoadTemplates(m_Tree.MakeFolder("empty-dependencies"));
    Page().RunCommand(ID_LIST_ADD);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "You do not have any dependency templates installed.");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Notice");
    EXPECT_EQ(m_UI.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_TRUE(Modules().IsEmpty());
}

TEST_F(DependencyModulesPropPageTest, ANewModuleTakesAnyNameAnEmptyOneToo)
{
    AnswerModal<CNewDependencyModuleDlg>([](CNewDependencyModuleDlg& dlg) {
        EXPECT_EQ(dlg.GetNameEdit()->GetValue(), "New module");
        dlg.GetNameEdit()->ChangeValue("");
        PressButton(dlg, wxID_OK);
    });
    Page().RunCommand(CDependencyModulesPropPage::ID_NEW_MODULE);
    EXPECT_EQ(Names(), (std::vector<CString>{""}));
    EXPECT_EQ(List().GetRowCount(), 1);
}

TEST_F(DependencyModulesPropPageTest, ButtonsAndMenusFollowTheSelection)
{
    EXPECT_FALSE(Page().IsCommandEnabled(ID_LIST_UNDO));  // one snapshot only: the page's start
    AddNamed("a");
    SelectRows(List(), {0});
    Page().UpdateButtons();
    using P = CDependencyModulesPropPage;
    EXPECT_FALSE(IsEnabled(Page(), P::ID_MOVE_UP_BUTTON));
    EXPECT_FALSE(IsEnabled(Page(), P::ID_MOVE_DOWN_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_PROPERTIES_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_REMOVE_BUTTON));
    EXPECT_TRUE(MenuEnabled(Page().GetAdvancedMenuItems(), P::ID_EXPORT_MODULE));
    AddNamed("b");
    AddNamed("c");
    SelectRows(List(), {1});
    Page().UpdateButtons();
    EXPECT_TRUE(IsEnabled(Page(), P::ID_MOVE_UP_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_MOVE_DOWN_BUTTON));
    SelectRows(List(), {0, 2});
    Page().UpdateButtons();
    EXPECT_FALSE(IsEnabled(Page(), P::ID_PROPERTIES_BUTTON));
    EXPECT_FALSE(MenuEnabled(Page().GetAdvancedMenuItems(), P::ID_EXPORT_MODULE));
    EXPECT_TRUE(MenuEnabled(Page().GetAdvancedMenuItems(), P::ID_NEW_MODULE));
    List().DeselectAll();
    EXPECT_FALSE(MenuEnabled(Page().GetAdvancedMenuItems(), P::ID_EXPORT_MODULE));
    EXPECT_FALSE(MenuEnabled(CResourceListPage::GetListMenuItems(), ID_LIST_COPY));
    EXPECT_TRUE(MenuEnabled(CResourceListPage::GetListMenuItems(), ID_LIST_UNDO));
    EXPECT_TRUE(MenuEnabled(CResourceListPage::GetListMenuItems(), ID_LIST_ADD));
}

TEST_F(DependencyModulesPropPageTest, PasteGoesBeforeTheFocusedRowAndCutOfThreeIsUndoneInPlace)
{
    for (const char* pszName : {"a", "b", "c", "d"})
        AddNamed(pszName);
    SelectRows(List(), {0, 1, 2});
    Page().RunCommand(ID_LIST_CUT);
    EXPECT_EQ(Names(), (std::vector<CString>{"d"}));
    EXPECT_TRUE(Page().IsCommandEnabled(ID_LIST_PASTE));
    SelectRows(List(), {0});
    Page().RunCommand(ID_LIST_PASTE);
    EXPECT_EQ(Names(), (std::vector<CString>{"a", "b", "c", "d"}));
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{0, 1, 2}));
    Page().RunCommand(ID_LIST_UNDO);
    Page().RunCommand(ID_LIST_UNDO);
    EXPECT_EQ(Names(), (std::vector<CString>{"a", "b", "c", "d"}));  // back before the cut
    Page().RunCommand(ID_LIST_REDO);
    EXPECT_EQ(Names(), (std::vector<CString>{"d"}));
    ASSERT_TRUE(CopyTextToClipboard("no modules here"));
    EXPECT_FALSE(Page().IsCommandEnabled(ID_LIST_PASTE));
}

TEST_F(DependencyModulesPropPageTest, ExportAndImportGoThroughTemplateFiles)
{
    AddNamed("Exported Runtime");
    SelectRows(List(), {0});
    const CString strFile = m_Tree.Path("exported.xml");
    m_UI.QueueFiles({strFile});
    Page().RunCommand(CDependencyModulesPropPage::ID_EXPORT_MODULE);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Dependency Module successfully exported.");
    EXPECT_NE(m_Tree.Read("exported.xml").find("<DependencyTemplate>"), std::string::npos);

    m_UI.QueueFiles({strFile});
    Page().RunCommand(CDependencyModulesPropPage::ID_IMPORT_MODULE);
    EXPECT_EQ(Names(), (std::vector<CString>{"Exported Runtime", "Exported Runtime"}));
    EXPECT_EQ(List().GetRowCount(), 2);
    m_Tree.Write("other.xml", "<Other><Dependency><Name>x</Name></Dependency></Other>");
    m_UI.QueueFiles({m_Tree.Path("other.xml")});
    Page().RunCommand(CDependencyModulesPropPage::ID_IMPORT_MODULE);
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[1].strCaption, "Error Opening Dependency Module");
    EXPECT_EQ(List().GetRowCount(), 2);
}

TEST_F(DependencyModulesPropPageTest, PropertiesOfTheSelectedModuleChangeItsRow)
{
    AddNamed("Old name");
    SelectRows(List(), {0});
    const int nUndo = List().GetUndoCount();
    AnswerModal<CDependencyModulePropsSheet>([](CDependencyModulePropsSheet& sheet) {
        sheet.GetInfoPage()->GetNameEdit()->ChangeValue("New name");
        PressButton(sheet, wxID_OK);
    });
    Page().RunCommand(ID_LIST_PROPERTIES);
    EXPECT_EQ(Names(), (std::vector<CString>{"New name"}));
    EXPECT_EQ(List().GetCellText(0, 0), "New name");
    EXPECT_EQ(List().GetUndoCount(), nUndo + 1);
}

TEST_F(DependencyModulesPropPageTest, TheMakersPageOpensAndAFailureIsSaid)
{
    CFakeOpener opener;
    Page().RunCommand(CDependencyModulesPropPage::ID_MORE_MODULES);
    EXPECT_EQ(opener.Arguments(), std::string(CWebPages::kDependencyModules) + "\n");
    EXPECT_TRUE(m_UI.Boxes().empty());
    opener.Remove();
    Page().RunCommand(CDependencyModulesPropPage::ID_MORE_MODULES);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Error Opening Web Page");
    EXPECT_EQ(m_UI.Boxes()[0].strText.Find(
                  "Failed to open the Tessaly Dependency Modules download\npage on the Web.  Error # "),
              0);
    // Without a program for it the box says which address could not be opened.
    EXPECT_NE(m_UI.Boxes()[0].strText.Find(DescribeOpenFailure(CWebPages::kDependencyModules, SE_ERR_NOASSOC)), -1);
}
