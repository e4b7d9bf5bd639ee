/*
 * Checks how the configuration selector lists a document's configurations, which entry it selects
 * and what it tells its parent window. The fixture puts three configurations in a document,
 * creates the combo in a frame and records the configuration carried by each change or drop-down
 * notification that reaches the frame. Tests then select through the combo's methods or send it
 * the events a user would cause, and compare the selection with the recorded lists. A test that
 * changes the document's configurations must call FillConfigs before it looks at the combo again.
 */
#include "document/ui/BuildConfigSelectorCombo.h"

#include "document/DesignDoc.h"
#include "platform/tests/TempTree.h"
#include "project/BuildConfig.h"
#include "shell/DirectoryManager.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class BuildConfigSelectorComboTest : public testing::Test {
protected:
    BuildConfigSelectorComboTest()
    {
        // Release is added before Debug, so the sorted list (Debug, Release, Test) differs from
        // the order of adding and a test can tell the two apart.
        m_pRelease = m_Doc.m_Parts.m_BuildConfigs.AddConfig("Release");
        m_pDebug = m_Doc.m_Parts.m_BuildConfigs.AddConfig("Debug");
        m_pTest = m_Doc.m_Parts.m_BuildConfigs.AddConfig("Test");
        m_pCombo = new CBuildConfigSelectorCombo(m_pFrame);
        // The handlers are bound once the combo exists, so the lists hold only what is sent after
        // its construction.
        m_pFrame->Bind(WM_BUILDCONFIG_SELCHANGED, [this](wxCommandEvent& event) { Record(m_Changed, event); });
        m_pFrame->Bind(WM_BUILDCONFIG_DROPDOWN, [this](wxCommandEvent& event) { Record(m_DroppedDown, event); });
    }
    ~BuildConfigSelectorComboTest() override { m_pFrame->Destroy(); }

    // The notification carries the configuration as its client data, which is null when nothing is
    // selected.
    static void Record(std::vector<CBuildConfig*>& list, wxCommandEvent& event)
    {
        list.push_back(static_cast<CBuildConfig*>(event.GetClientData()));
    }
    // Hands the event straight to the combo's own handlers, so any notification has reached the
    // frame by the time this returns.
    void SendUserEvent(wxEventType type)
    {
        wxCommandEvent event(type, m_pCombo->GetId());
        event.SetEventObject(m_pCombo);
        m_pCombo->ProcessWindowEvent(event);
    }

    // The order of these members matters: the directories need the temporary tree, the document
    // needs the directories, and the frame must exist before the constructor's body puts the combo
    // in it.
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
    CDesignDoc m_Doc{m_Dirs};
    CBuildConfig* m_pRelease = nullptr;
    CBuildConfig* m_pDebug = nullptr;
    CBuildConfig* m_pTest = nullptr;
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "selector");
    CBuildConfigSelectorCombo* m_pCombo = nullptr;
    std::vector<CBuildConfig*> m_Changed;
    std::vector<CBuildConfig*> m_DroppedDown;
};

}  // namespace

TEST_F(BuildConfigSelectorComboTest, ListsTheConfigurationsByNameAndSelectsTheFirst)
{
    ASSERT_EQ(m_pCombo->GetCount(), 3u);
    EXPECT_EQ(m_pCombo->GetString(0), "Debug");
    EXPECT_EQ(m_pCombo->GetString(1), "Release");
    EXPECT_EQ(m_pCombo->GetString(2), "Test");
    EXPECT_EQ(m_pCombo->GetClientData(1), m_pRelease);
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pDebug);
    EXPECT_TRUE(m_Changed.empty());
}

TEST_F(BuildConfigSelectorComboTest, FillingAgainShowsTheDocumentsCurrentList)
{
    // Moves the selection off the first entry, so that its return to the first one after filling
    // is visible. Alpha sorts before Debug and becomes entry 0.
    m_pCombo->SetSelection(2);
    m_Doc.m_Parts.m_BuildConfigs.AddConfig("Alpha");
    m_pCombo->FillConfigs();
    EXPECT_EQ(m_pCombo->GetCount(), 4u);
    EXPECT_EQ(m_pCombo->GetStringSelection(), "Alpha");
}

TEST_F(BuildConfigSelectorComboTest, SelectingAConfigurationTellsTheParent)
{
    m_pCombo->SelectConfig(m_pTest);
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pTest);
    // Null is ignored: the selection stays on Test and no notification is sent.
    m_pCombo->SelectConfig(nullptr);
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pTest);

    // A configuration that is not in the list selects the first entry, Debug, and notifies. Three
    // calls therefore leave two records, Test and Debug.
    CBuildConfig stranger;
    m_pCombo->SelectConfig(&stranger);
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pDebug);
    EXPECT_EQ(m_Changed, (std::vector<CBuildConfig*>{m_pTest, m_pDebug}));
}

TEST_F(BuildConfigSelectorComboTest, SelectingByNameIgnoresCaseAndFallsBackToTheFirstEntry)
{
    m_pCombo->SelectConfigByName("rELEASE");
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pRelease);
    // No entry has this name, so the choice falls back to entry 0, and the parent is told of Debug
    // as of any other selection.
    m_pCombo->SelectConfigByName("Shipping");
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pDebug);
    EXPECT_EQ(m_Changed, (std::vector<CBuildConfig*>{m_pRelease, m_pDebug}));
}

TEST_F(BuildConfigSelectorComboTest, SelectingByNameTakesTheLastOfSeveralMatches)
{
    // Gives the list two entries that differ only in case. Their order among themselves is not
    // assumed: the loop below finds the higher index, and that one must be selected.
    CBuildConfig* pShouting = m_Doc.m_Parts.m_BuildConfigs.AddConfig("RELEASE");
    m_pCombo->FillConfigs();
    int nLastMatch = wxNOT_FOUND;
    int nMatches = 0;
    for (unsigned n = 0; n < m_pCombo->GetCount(); ++n)
        if (m_pCombo->GetString(n).IsSameAs("release", false)) {
            nLastMatch = static_cast<int>(n);
            ++nMatches;
        }
    ASSERT_EQ(nMatches, 2);
    m_pCombo->SelectConfigByName("Release");
    EXPECT_EQ(m_pCombo->GetSelection(), nLastMatch);
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pCombo->GetClientData(static_cast<unsigned>(nLastMatch)));
    EXPECT_TRUE(m_pCombo->GetSelectedConfig() == m_pRelease || m_pCombo->GetSelectedConfig() == pShouting);
}

TEST_F(BuildConfigSelectorComboTest, TheUsersChoiceAndTheDropDownReachTheParentWithTheSelection)
{
    // In wxWidgets, setting the selection from code sends no event, so both records below come
    // from the two events sent by hand.
    m_pCombo->SetSelection(2);
    SendUserEvent(wxEVT_COMBOBOX);
    SendUserEvent(wxEVT_COMBOBOX_DROPDOWN);
    EXPECT_EQ(m_Changed, std::vector<CBuildConfig*>{m_pTest});
    EXPECT_EQ(m_DroppedDown, std::vector<CBuildConfig*>{m_pTest});
}

TEST_F(BuildConfigSelectorComboTest, AnEmptyListSelectsNothingAndStillNotifies)
{
    m_Doc.m_Parts.m_BuildConfigs.RemoveAll();
    m_pCombo->FillConfigs();
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), nullptr);
    m_pCombo->SelectConfigByName("Debug");
    // The single null record comes from SelectConfigByName; filling the empty list sent nothing.
    EXPECT_EQ(m_Changed, std::vector<CBuildConfig*>{nullptr});
}

TEST_F(BuildConfigSelectorComboTest, EveryEntryCarriesItsOwnConfigurationInAShownListFilledAgain)
{
    // The list is shown and its pending events are handled before and after filling, so the check
    // covers a live native control.
    m_pFrame->Show();
    wxTheApp->Yield(true);
    m_Doc.m_Parts.m_BuildConfigs.AddConfig("Alpha");
    m_pCombo->FillConfigs();
    wxTheApp->Yield(true);
    ASSERT_EQ(m_pCombo->GetCount(), 4u);
    for (unsigned n = 0; n < m_pCombo->GetCount(); ++n) {
        SCOPED_TRACE(n);
        // Alpha goes in at index 0 and moves the other entries down by one, so each pointer has to
        // move together with its text.
        EXPECT_EQ(m_pCombo->GetString(n), static_cast<CBuildConfig*>(m_pCombo->GetClientData(n))->m_Name.GetString());
    }
    m_pCombo->SelectConfig(m_pTest);
    EXPECT_EQ(m_pCombo->GetStringSelection(), "Test");
    EXPECT_EQ(m_pCombo->GetSelectedConfig(), m_pTest);
}
