// The registry key browser over the registry of a Wine prefix: the roots, subkeys read when a key opens,
// the chosen key, and what it says when there is no registry to browse.

#include "scripting/ui/ImportRegistryValuesDlg.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/MemoryRegistryStore.h"
#include "platform/win32/WineRegistryStore.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Points the process-wide registry store at a Wine prefix for the length of one test. The store is
// set in the constructor, the dialog is built by Open or by the test, TearDown destroys the
// dialog, and the destructor then unsets the store, so the dialog is told to go while its registry
// is still in place.
class ImportRegistryValuesDlgTest : public ::testing::Test {
protected:
    ImportRegistryValuesDlgTest()
        : m_Store(
              CString((std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "../platform/tests/registry/prefix").string()),
              m_Tree.Path("own.reg"))
    {
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // can't do that. A failed load is recorded and the test body still runs.
        EXPECT_EQ(m_Store.Load(), HIVE_OK);
        SetRegistryStore(&m_Store);
    }
    ~ImportRegistryValuesDlgTest() override { SetRegistryStore(nullptr); }

    // Looks through the direct children for an exact, case-sensitive name and gives an invalid id
    // when there is none. It sees just the items already in the tree, so expand a key before
    // asking for its subkeys. The cookie carries the position from one call to the next.
    wxTreeItemId Child(wxTreeItemId parent, const wxString& strName) const
    {
        CNativeTreeCtrl* pTree = m_pDlg->GetTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = pTree->GetFirstChild(parent, cookie); item.IsOk();
             item = pTree->GetNextChild(parent, cookie))
            if (pTree->GetItemText(item) == strName)
                return item;
        return wxTreeItemId();
    }
    // The same walk as Child, keeping the tree's order, so that callers can compare order as well
    // as names.
    std::vector<wxString> Children(wxTreeItemId parent) const
    {
        std::vector<wxString> names;
        CNativeTreeCtrl* pTree = m_pDlg->GetTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = pTree->GetFirstChild(parent, cookie); item.IsOk();
             item = pTree->GetNextChild(parent, cookie))
            names.push_back(pTree->GetItemText(item));
        return names;
    }
    // Fills the dialog without running it modally, so a test can drive the controls step by step.
    // Child and Children go through m_pDlg and need this first.
    void Open()
    {
        m_pDlg = new CImportRegistryValuesDlg(nullptr, &m_Host);
        m_pDlg->FillRoots();
        m_pDlg->TransferDataToWindow();
    }

    CRecordingUserInterface m_Ui;
    // Must stay above m_Store: members are built in the order they are declared, and m_Store's
    // initializer calls m_Tree.Path.
    CTempTree m_Tree;
    CTestScriptHost m_Host;
    CWineRegistryStore m_Store;
    // Stays null in tests that keep their dialog in a local pointer, hence the check in TearDown.
    CImportRegistryValuesDlg* m_pDlg = nullptr;

public:
    void TearDown() override
    {
        if (m_pDlg)
            m_pDlg->Destroy();
    }
};

}  // namespace

TEST_F(ImportRegistryValuesDlgTest, TheRootsComeFirstAndAKeysSubkeysWhenItOpens)
{
    Open();
    CNativeTreeCtrl* pTree = m_pDlg->GetTree();
    EXPECT_EQ(Children(pTree->GetRootItem()),
              (std::vector<wxString>{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG", "HKEY_CURRENT_USER",
                                     "HKEY_LOCAL_MACHINE", "HKEY_USERS"}));
    const wxTreeItemId machine = Child(pTree->GetRootItem(), "HKEY_LOCAL_MACHINE");
    EXPECT_TRUE(pTree->ItemHasChildren(machine));  // its first subkey stands in until it opens
    // Expanding is what makes the dialog read the real subkeys.
    pTree->Expand(machine);
    const std::vector<wxString> subkeys = Children(machine);
    ASSERT_GE(subkeys.size(), 2u);
    // Compared in lower case because the prefix decides the spelling. The name as found is used
    // again below to look up the item and build the expected path.
    EXPECT_EQ(subkeys[0].Lower(), "software");
    const wxTreeItemId software = Child(machine, subkeys[0]);
    EXPECT_EQ(Children(software).size(), 1u);  // "TEMP" until it opens
    pTree->Expand(software);
    // Child gives a default id on a miss, so "not equal" means the key was found.
    EXPECT_NE(Child(software, "Tessaly Fixture"), wxTreeItemId());
    // The full path starts with the root's name, with a backslash between the parts.
    EXPECT_EQ(m_pDlg->GetItemPath(Child(software, "Tessaly Fixture")),
              CString("HKEY_LOCAL_MACHINE\\") + FromWx(subkeys[0]) + "\\Tessaly Fixture");
    EXPECT_TRUE(SaveWindowSnapshot(*m_pDlg, TESSALY_BINARY_DIR "/screenshots/scripting_ui_registry_browser.png"));
}

TEST_F(ImportRegistryValuesDlgTest, OkNeedsAKeyAndGivesItsRootAndPath)
{
    Open();
    // Nothing is selected yet, so the transfer refuses and leaves one message box behind.
    EXPECT_FALSE(m_pDlg->TransferDataFromWindow());
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Please select a key.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Notice");
    CNativeTreeCtrl* pTree = m_pDlg->GetTree();
    const wxTreeItemId users = Child(pTree->GetRootItem(), "HKEY_USERS");
    pTree->SelectItem(users);
    ASSERT_TRUE(m_pDlg->TransferDataFromWindow());
    // Indexes count from 0 in the order of the roots shown: HKEY_USERS is the last of five, so 4.
    // Choosing a root itself is valid and gives an empty path.
    EXPECT_EQ(m_pDlg->m_nRootIndex, 4);
    EXPECT_EQ(m_pDlg->m_strKeyPath, "");
    const wxTreeItemId machine = Child(pTree->GetRootItem(), "HKEY_LOCAL_MACHINE");
    pTree->Expand(machine);
    pTree->SelectItem(Child(machine, Children(machine)[0]));
    // SetValue sends no event, so the dialog can learn of both choices only by reading the
    // controls in TransferDataFromWindow.
    static_cast<wxRadioButton*>(m_pDlg->FindWindow(CImportRegistryValuesDlg::ID_VALUES_ONLY))->SetValue(true);
    static_cast<wxCheckBox*>(m_pDlg->FindWindow(CImportRegistryValuesDlg::ID_INCLUDE_SUBKEYS))->SetValue(true);
    ASSERT_TRUE(m_pDlg->TransferDataFromWindow());
    EXPECT_EQ(m_pDlg->m_nRootIndex, 3);
    // The path leaves out the root, which m_nRootIndex already tells. CompareNoCase gives 0 for
    // equal.
    EXPECT_EQ(m_pDlg->m_strKeyPath.CompareNoCase("SOFTWARE"), 0);
    EXPECT_EQ(m_pDlg->m_nImportMode, 1);
    EXPECT_TRUE(m_pDlg->m_bIncludeSubkeys);
}

TEST_F(ImportRegistryValuesDlgTest, TheImportModeTheCallerSetsIsShown)
{
    m_pDlg = new CImportRegistryValuesDlg(nullptr, &m_Host);
    // Has to come before TransferDataToWindow, which copies the members to the controls. Open
    // isn't used because it leaves no room between the two steps.
    m_pDlg->m_nImportMode = 2;
    m_pDlg->TransferDataToWindow();
    EXPECT_TRUE(
        static_cast<wxRadioButton*>(m_pDlg->FindWindow(CImportRegistryValuesDlg::ID_KEYS_AND_VALUES))->GetValue());
}

TEST_F(ImportRegistryValuesDlgTest, WithoutARegistryItSaysSoAndChoosesNothing)
{
    // No store at all and a store without keys must end the same way: a message, then IDCANCEL
    // with no user to press anything.
    for (bool bEmptyStore : {false, true}) {
        SCOPED_TRACE(bEmptyStore);
        CMemoryRegistryStore empty;
        SetRegistryStore(bEmptyStore ? &empty : nullptr);
        CImportRegistryValuesDlg* pDlg = new CImportRegistryValuesDlg(nullptr, &m_Host);
        EXPECT_EQ(pDlg->DoModal(), IDCANCEL);
        pDlg->Destroy();
    }
    // The boxes add up over both passes, so index 1 is the one from the empty store.
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[1].strText, CImportRegistryValuesDlg::kNoRegistry);
}

TEST_F(ImportRegistryValuesDlgTest, HelpShowsItsTopic)
{
    Open();
    // The event is made by hand and handled at once, without a click. Its id must be the help
    // button's for the handler to be found.
    wxCommandEvent help(wxEVT_BUTTON, CImportRegistryValuesDlg::ID_HELP_BUTTON);
    m_pDlg->ProcessWindowEvent(help);
    EXPECT_EQ(m_Host.m_Topics, (std::vector<CString>{"IMPORT_REGISTRY_VALUES"}));
}
