// The dependency scanner dialog over images made in the test and a Wine prefix of its own: the file
// chosen is scanned at once, the negative list's check box decides about the system library, entries are
// removed, OK hands back the list in its order and Cancel leaves the caller's list alone.

#include "settings/ui/DependencyScannerDlg.h"

#include "common/tests/SyntheticImportImage.h"
#include "document/tests/DesignDocFixture.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/ScopedEnvironmentVariable.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

// Builds two small images that import each other, a system library inside a temporary prefix and a
// negative list that names it, then drives one dialog over them. The constructor wires the dialog
// to m_Results and fills its controls, so each test starts with a dialog ready for use. Tests put
// a path in through Browse() or the file edit, scan, and read the rows back through Found(). Those
// rows reach m_Results when the dialog's data is transferred on OK. Tests that need the modal loop
// queue their steps before DoModal().
class DependencyScannerDlgTest : public CDesignDocFixture {
protected:
    DependencyScannerDlgTest()
    {
        m_strApp = m_Tree.MakeFolder("app").GetString();
        const std::string strSystem = m_Tree.MakeFolder("prefix/drive_c/windows/system32").GetString();
        // The library is spelled KERNEL32.dll here, kernel32.dll on disk and KERNEL32.DLL in the
        // negative list, so both finding it and excluding it have to ignore case.
        synthetic_import::WriteImportingImage(m_strApp + "/A.exe", {"B.dll", "KERNEL32.dll"});
        // B.dll imports A.exe back, which makes a cycle: the scan has to end and list each file
        // once.
        synthetic_import::WriteImportingImage(m_strApp + "/B.dll", {"A.exe"});
        synthetic_import::WriteImportingImage(strSystem + "/kernel32.dll", {});
        m_strKernel = strSystem + "/kernel32.dll";
        m_Dlg.m_strNegativeListPath = m_Tree.Write("negativelist.ini", "[TSY60NegativeList]\nKERNEL32.DLL=Exclude\n");
        m_Dlg.m_pResults = &m_Results;
        // The constructor does this itself because some tests never open the dialog modally, yet
        // read its controls.
        m_Dlg.TransferDataToWindow();
    }
    ~DependencyScannerDlgTest() override { m_pFrame->Destroy(); }
    std::vector<std::string> Found() const
    {
        std::vector<std::string> found;
        for (unsigned n = 0; n < m_Dlg.GetFoundList()->GetCount(); ++n)
            found.push_back(m_Dlg.GetFoundList()->GetString(n).ToStdString());
        return found;
    }

    std::string m_strApp, m_strKernel;
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "scanner");
    CDependencyScannerDlg& m_Dlg = *new CDependencyScannerDlg(m_pFrame, Doc());
    CStringList m_Results;
    CScopedEnvironmentVariable m_Prefix{"WINEPREFIX", m_Tree.Path("prefix").GetString()};  // after the dialog
};

}  // namespace

TEST_F(DependencyScannerDlgTest, TheFileChosenIsScannedAndTheNegativeListLeavesOutTheSystemLibrary)
{
    EXPECT_TRUE(m_Dlg.GetFileEdit()->GetValue().empty());  // nothing is scanned before a file is chosen
    EXPECT_TRUE(m_Dlg.GetApplyCheck()->GetValue());
    EXPECT_FALSE(m_Dlg.FindWindow(CDependencyScannerDlg::ID_REMOVE)->IsEnabled());
    m_UI.QueueFiles({(m_strApp + "/A.exe").c_str()});
    // No Rescan() follows, so the rows checked below must come from Browse() itself.
    ASSERT_TRUE(m_Dlg.Browse());
    EXPECT_EQ(m_UI.FileRequests().back().strFilter,
              "Portable Executable Files|*.exe;*.dll;*.ocx;*.vbx;*.cpl;*.drv;*.scr|All Files (*.*)|*.*||");
    EXPECT_EQ(m_UI.FileRequests().back().strInitialName, "*.exe;*.dll;*.ocx;*.vbx;*.cpl;*.drv;*.scr");
    EXPECT_EQ(Found(), (std::vector<std::string>{m_strApp + "/A.exe", m_strApp + "/B.dll"}));
    // SetValue() sends no check box event in wxWidgets, so the scan has to be started by hand.
    m_Dlg.GetApplyCheck()->SetValue(false);
    m_Dlg.Rescan();
    // A.exe and B.dll plus kernel32.dll, which the prefix's system32 folder supplies.
    EXPECT_EQ(Found().size(), 3u);
    EXPECT_TRUE(m_UI.Boxes().empty());
    EXPECT_EQ(m_Dlg.GetDefaultItem(), m_Dlg.FindWindow(CDependencyScannerDlg::ID_RESCAN));  // Enter re-scans
}

TEST_F(DependencyScannerDlgTest, RemovingASelectionOfSeveralRemovesThemAllAndOkHandsBackTheRest)
{
    m_Dlg.GetFileEdit()->ChangeValue((m_strApp + "/A.exe").c_str());
    m_Dlg.GetApplyCheck()->SetValue(false);
    m_Dlg.Rescan();
    ASSERT_EQ(Found().size(), 3u);
    m_Dlg.GetFoundList()->SetSelection(0);
    // The second call adds to the selection instead of replacing it, which needs a list box with
    // multiple selection.
    m_Dlg.GetFoundList()->SetSelection(2);
    // Selecting from code sends no event, so the button's state is brought up to date explicitly.
    m_Dlg.UpdateRemoveButton();
    EXPECT_TRUE(m_Dlg.FindWindow(CDependencyScannerDlg::ID_REMOVE)->IsEnabled());
    PressButton(m_Dlg, CDependencyScannerDlg::ID_REMOVE);
    // Rows 0 and 2 go and the middle one stays. Once row 0 is deleted, the old row 2 is row 1, so
    // a removal that went upwards with the old indices would miss it.
    EXPECT_EQ(Found(), (std::vector<std::string>{m_strApp + "/B.dll"}));
    EXPECT_FALSE(m_Dlg.FindWindow(CDependencyScannerDlg::ID_REMOVE)->IsEnabled());
    ASSERT_TRUE(m_Dlg.TransferDataFromWindow());
    EXPECT_EQ(ListStrings(m_Results), (std::vector<std::string>{m_strApp + "/B.dll"}));
}

TEST_F(DependencyScannerDlgTest, AFileThatIsNotPEIsSaidAndCancelLeavesTheCallersList)
{
    SetListItems(m_Results, {"kept"});
    m_Tree.Write("app/readme.exe", "just text");
    // Queued before DoModal(), which blocks: the steps run inside its event loop. The last step
    // has to close the dialog, or the test would never return.
    m_Dlg.CallAfter([this] {
        m_Dlg.GetFileEdit()->ChangeValue(m_Tree.Path("app/readme.exe").GetString());
        PressButton(m_Dlg, CDependencyScannerDlg::ID_RESCAN);
        // The caller's list holds "kept" at this point, yet the failed scan shows no rows.
        EXPECT_TRUE(Found().empty());
        EXPECT_TRUE(
            SaveWindowSnapshot(m_Dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_dependency_scanner_empty.png"));
        PressButton(m_Dlg, wxID_CANCEL);
    });
    EXPECT_EQ(m_Dlg.DoModal(), IDCANCEL);
    // Stops the test here if no message came, since the next lines index the first box.
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "File Scan Error");
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Error: " + m_Tree.Path("app/readme.exe") + " Not a PE file\n");
    EXPECT_EQ(ListStrings(m_Results), (std::vector<std::string>{"kept"}));
}

TEST_F(DependencyScannerDlgTest, SavesAPictureOfTheFilesFound)
{
    m_Dlg.SetSize(wxRect(40, 40, 620, 420));
    m_Dlg.CallAfter([this] {
        m_Dlg.GetFileEdit()->ChangeValue((m_strApp + "/A.exe").c_str());
        m_Dlg.GetApplyCheck()->SetValue(false);
        m_Dlg.Rescan();
        m_Dlg.GetFoundList()->SetSelection(1);
        m_Dlg.Layout();
        EXPECT_TRUE(SaveWindowSnapshot(m_Dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_dependency_scanner.png"));
        PressButton(m_Dlg, wxID_OK);
    });
    EXPECT_EQ(m_Dlg.DoModal(), IDOK);
    // The filter is off, so the system library counts too. The selected row is handed back like
    // the others, since selecting does not mark a row for removal.
    EXPECT_EQ(m_Results.GetCount(), 3);
}
