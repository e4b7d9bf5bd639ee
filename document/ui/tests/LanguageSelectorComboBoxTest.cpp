/*
 * Checks how the language selector picks its first entry, finds a language by its ids and makes
 * the chosen one the document's current language. The fixture replaces the document's languages
 * with four known ones and records the notifications that reach the frame. A combo reads the
 * languages, their default flags and the current language while it is constructed, so each test
 * sets these up first and then calls Create. User choices are imitated by setting the selection
 * and sending the combo the matching event.
 */
#include "document/ui/LanguageSelectorComboBox.h"

#include "common/ObjectListFunctions.h"
#include "document/DesignDoc.h"
#include "platform/tests/TempTree.h"
#include "project/TSYLanguageMap.h"
#include "shell/DirectoryManager.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Replaces the ids and does not add to them; an empty list leaves the array empty.
void SetIds(CByteArray& ids, std::initializer_list<BYTE> values)
{
    ids.RemoveAll();
    for (BYTE nId : values)
        ids.Add(nId);
}

class LanguageSelectorComboBoxTest : public testing::Test {
protected:
    LanguageSelectorComboBoxTest()
    {
        // With the document's own languages gone, index n of m_Languages is also entry n of a
        // combo.
        DeleteAllObjects(m_Doc.m_Parts.m_Languages);
        AddLanguage("English", 9, {1});
        // Both German entries share primary id 7, so only their secondary ids, {1} against {2, 3},
        // tell them apart. French has no secondary ids at all.
        AddLanguage("German", 7, {1});
        AddLanguage("German (Swiss)", 7, {2, 3});
        AddLanguage("French", 12, {});
        // Bound before any combo exists, so a notification sent during a combo's construction
        // would be recorded too.
        m_pFrame->Bind(WM_LANGSEL_CHANGED, [this](wxCommandEvent& event) { Record(m_Changed, event); });
        m_pFrame->Bind(WM_LANGSEL_DROPDOWN, [this](wxCommandEvent& event) { Record(m_DroppedDown, event); });
    }
    ~LanguageSelectorComboBoxTest() override { m_pFrame->Destroy(); }

    // The language goes into the document, which owns it, and its pointer into m_Languages. Once a
    // test deletes the document's languages, those pointers must not be used.
    CTSYLanguageMap* AddLanguage(const char* pszName, int nPrimary, std::initializer_list<BYTE> secondary)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        SetIds(pLanguage->m_Secondary, secondary);
        m_Doc.m_Parts.m_Languages.AddTail(pLanguage);
        m_Languages.push_back(pLanguage);
        return pLanguage;
    }
    CTSYLanguageMap* Language(int nIndex) { return m_Languages[nIndex]; }
    // The combo is a child of the frame and is deleted with it, so tests may create several and
    // never delete one.
    CLanguageSelectorComboBox* Create() { return new CLanguageSelectorComboBox(m_pFrame); }

    static void Record(std::vector<CTSYLanguageMap*>& list, wxCommandEvent& event)
    {
        list.push_back(static_cast<CTSYLanguageMap*>(event.GetClientData()));
    }
    // The handlers run before this returns. The event carries no selection of its own, so a test
    // sets the combo's selection first.
    static void SendUserEvent(CLanguageSelectorComboBox& combo, wxEventType type)
    {
        wxCommandEvent event(type, combo.GetId());
        event.SetEventObject(&combo);
        combo.ProcessWindowEvent(event);
    }

    // Declared in order of need: the tree gives the directories their user folder, and the
    // document is built on the directories.
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
    CDesignDoc m_Doc{m_Dirs};
    std::vector<CTSYLanguageMap*> m_Languages;  // owned by the document
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "languages");
    std::vector<CTSYLanguageMap*> m_Changed;
    std::vector<CTSYLanguageMap*> m_DroppedDown;
};

}  // namespace

TEST_F(LanguageSelectorComboBoxTest, ListsTheProjectLanguagesInTheirOrder)
{
    CLanguageSelectorComboBox* pCombo = Create();
    ASSERT_EQ(pCombo->GetCount(), 4u);
    EXPECT_EQ(pCombo->GetString(2), "German (Swiss)");
    EXPECT_EQ(pCombo->GetClientData(3), Language(3));
}

TEST_F(LanguageSelectorComboBoxTest, WithoutACurrentLanguageTheLastDefaultOneIsSelected)
{
    struct SRow {
        const char* pszName;
        std::vector<int> defaults;
        int nSelected;
    };
    // With defaults at 1 and 3 the later one, 3, wins; with none the first entry is selected.
    const SRow rows[] = {
        {"one default", {2}, 2},
        {"two defaults", {1, 3}, 3},
        {"no default", {}, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        for (CTSYLanguageMap* pLanguage : m_Languages)
            pLanguage->m_Default = FALSE;
        for (int nIndex : row.defaults)
            Language(nIndex)->m_Default = TRUE;
        // The default is looked up during construction, so each row needs a new combo.
        EXPECT_EQ(Create()->GetSelection(), row.nSelected);
    }
    EXPECT_TRUE(m_Changed.empty());
}

TEST_F(LanguageSelectorComboBoxTest, TheCurrentLanguageIsFoundByItsIds)
{
    struct SRow {
        const char* pszName;
        int nPrimary;
        std::initializer_list<BYTE> secondary;
        int nSelected;
    };
    // An entry matches when its primary id is equal and it holds every secondary id asked for. For
    // primary 7 with {1, 2}, German lacks 2 and German (Swiss) lacks 1, so no entry matches and
    // the result is 0, the first entry. A result of 0 therefore does not show that a language was
    // found.
    const SRow rows[] = {
        {"no secondary ids: the first with the primary", 7, {}, 1},
        {"one secondary id", 7, {2}, 2},
        {"every secondary id, any order", 7, {3, 2}, 2},
        {"ids no entry holds together", 7, {1, 2}, 0},
        {"an entry without secondary ids", 12, {}, 3},
        {"a secondary id the entry lacks", 12, {1}, 0},
        {"unknown primary", 99, {}, 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        m_Doc.m_CurrentLanguage.m_Primary = row.nPrimary;
        SetIds(m_Doc.m_CurrentLanguage.m_Secondary, row.secondary);
        CLanguageSelectorComboBox* pCombo = Create();
        EXPECT_EQ(pCombo->GetSelection(), row.nSelected);

        // Clears the selection made by the constructor, so that the checks below depend on
        // SelectLanguageById alone.
        pCombo->SetSelection(wxNOT_FOUND);
        EXPECT_EQ(pCombo->SelectLanguageById(row.nPrimary, m_Doc.m_CurrentLanguage.m_Secondary), row.nSelected);
        EXPECT_EQ(pCombo->GetSelection(), row.nSelected);
    }
}

TEST_F(LanguageSelectorComboBoxTest, ChoosingALanguageMakesItCurrentAndTellsTheParent)
{
    CTSYLanguageMap* pFrench = Language(3);
    pFrench->m_RTL = TRUE;
    pFrench->m_MsgFile = "french.ini";
    // French is the default, yet the current language's primary id 9 selects English: a current
    // language that is found takes precedence over the default flag.
    pFrench->m_Default = TRUE;
    m_Doc.m_CurrentLanguage.m_Primary = 9;
    CLanguageSelectorComboBox* pCombo = Create();
    EXPECT_EQ(pCombo->GetSelection(), 0);

    pCombo->SetSelection(3);
    SendUserEvent(*pCombo, wxEVT_COMBOBOX);
    EXPECT_EQ(m_Changed, std::vector<CTSYLanguageMap*>{pFrench});
    // The choice copies the language's fields into the document's current language, including the
    // empty list of secondary ids.
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    EXPECT_EQ(current.m_Name, "French");
    EXPECT_EQ(current.m_Primary, 12);
    EXPECT_EQ(current.m_Secondary.GetSize(), 0);
    EXPECT_TRUE(current.m_RTL);
    EXPECT_EQ(current.m_MsgFile, "french.ini");
    EXPECT_TRUE(current.m_Default);
}

TEST_F(LanguageSelectorComboBoxTest, TheDropDownSetsTheCurrentLanguageBeforeTheListOpens)
{
    CLanguageSelectorComboBox* pCombo = Create();
    pCombo->SetSelection(2);
    // Opening the list already applies the selected language, here German (Swiss) with its two
    // secondary ids, but it sends the drop-down notification and not the change one.
    SendUserEvent(*pCombo, wxEVT_COMBOBOX_DROPDOWN);
    EXPECT_EQ(m_DroppedDown, std::vector<CTSYLanguageMap*>{Language(2)});
    EXPECT_EQ(m_Doc.m_CurrentLanguage.m_Name, "German (Swiss)");
    EXPECT_EQ(m_Doc.m_CurrentLanguage.m_Secondary.GetSize(), 2);
    EXPECT_TRUE(m_Changed.empty());
}

TEST_F(LanguageSelectorComboBoxTest, AProjectWithoutLanguagesSelectsNothingAndCopiesNothing)
{
    DeleteAllObjects(m_Doc.m_Parts.m_Languages);
    // A marker that would be overwritten if anything were copied into the current language.
    m_Doc.m_CurrentLanguage.m_Name = "Kept";
    CLanguageSelectorComboBox* pCombo = Create();
    CByteArray none;
    // The returned index is 0 even though the list is empty and nothing is selected, so callers
    // cannot take it as proof that an entry exists.
    EXPECT_EQ(pCombo->SelectLanguageById(9, none), 0);
    EXPECT_EQ(pCombo->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(pCombo->ApplySelectedLanguage(), nullptr);
    SendUserEvent(*pCombo, wxEVT_COMBOBOX);
    // The parent is still told of the change, with a null language, so its handler has to accept
    // null.
    EXPECT_EQ(m_Changed, std::vector<CTSYLanguageMap*>{nullptr});
    EXPECT_EQ(m_Doc.m_CurrentLanguage.m_Name, "Kept");
}
