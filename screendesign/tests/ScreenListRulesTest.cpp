#include "screendesign/ScreenListRules.h"

#include "common/ClipboardFunctions.h"
#include "common/ListCommands.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "screendesign/ScreenClipboardKind.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"
#include "settings/ListPageStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenListRulesTest : public testing::Test {
protected:
    ~ScreenListRulesTest() override
    {
        while (!m_Screens.IsEmpty())
            delete m_Screens.RemoveHead();
    }

    CTSYScreenBase* Add(const char* pszName, UINT nKind = 100)
    {
        CTSYScreenBase* pScreen = CreateScreenByType(nKind);
        pScreen->m_Name = pszName;
        m_Screens.AddTail(pScreen);
        return pScreen;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto* pScreenBase : ObjectsOf<const CTSYScreenBase>(m_Screens))
            names.emplace_back(pScreenBase->m_Name.GetString());
        return names;
    }
    static CString TextOf(const std::vector<CTSYScreenBase*>& screens)
    {
        return BuildClipboardText(CScreenClipboardKind(), std::vector<const CObject*>(screens.begin(), screens.end()));
    }

    CObList m_Screens;
};

}  // namespace

TEST_F(ScreenListRulesTest, CommandsFollowTheSelectionTheUndoStoreAndTheClipboard)
{
    struct SRow {
        CListPageStates states;  // rows, selected, the one selected row
        int nCommand;
        bool bEnabled;
    };
    const SRow rows[] = {
        {{0, 0, -1}, ID_LIST_ADD, true},
        {{0, 0, -1}, ID_LIST_REMOVE, false},
        {{0, 0, -1}, ID_LIST_PROPERTIES, false},
        {{0, 0, -1}, ID_SCREEN_PREVIEW, true},
        {{0, 0, -1}, ID_LIST_SELECT_ALL, false},
        {{3, 2, -1}, ID_LIST_PROPERTIES, false},
        {{3, 2, -1}, ID_LIST_REMOVE, true},
        {{3, 2, -1}, ID_LIST_MOVE_UP, false},
        {{3, 1, 0}, ID_LIST_MOVE_UP, false},
        {{3, 1, 0}, ID_LIST_MOVE_DOWN, true},
        {{3, 1, 2}, ID_LIST_MOVE_DOWN, false},
        {{3, 1, 2}, ID_LIST_MOVE_UP, true},
        {{1, 1, 0}, ID_LIST_MOVE_UP, false},
        {{1, 1, 0}, ID_LIST_MOVE_DOWN, false},
        {{3, 3, -1}, ID_LIST_SELECT_ALL, false},
        {{3, 1, 1}, ID_LIST_SELECT_NONE, true},
        {{3, 1, 1}, ID_SCREEN_ADD_TO_GALLERY, true},
        {{3, 2, -1}, ID_SCREEN_IMPORT_TEXTS, false},
        {{3, 1, 1}, ID_LIST_COPY, true},
        {{3, 0, -1}, ID_LIST_CUT, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nCommand << " with " << row.states.nSelected << " of "
                                        << row.states.nRows);
        EXPECT_EQ(CScreenListRules::IsCommandEnabled(row.nCommand, row.states, {}), row.bEnabled);
    }
    const CListPageStates none{2, 0, -1};
    EXPECT_FALSE(CScreenListRules::IsCommandEnabled(ID_LIST_UNDO, none, {}));
    EXPECT_TRUE(CScreenListRules::IsCommandEnabled(ID_LIST_UNDO, none, {true, false, false}));
    EXPECT_TRUE(CScreenListRules::IsCommandEnabled(ID_LIST_REDO, none, {false, true, false}));
    EXPECT_FALSE(CScreenListRules::IsCommandEnabled(ID_LIST_PASTE, none, {true, true, false}));
    EXPECT_TRUE(CScreenListRules::IsCommandEnabled(ID_LIST_PASTE, none, {false, false, true}));
}

TEST_F(ScreenListRulesTest, ARowDroppedFurtherDownStandsOneAboveTheDropIndex)
{
    EXPECT_EQ(CScreenListRules::GetDroppedRow(3, 0), 2);  // past two rows
    EXPECT_EQ(CScreenListRules::GetDroppedRow(0, 3), 0);
    EXPECT_EQ(CScreenListRules::GetDroppedRow(2, 2), 2);
}

TEST_F(ScreenListRulesTest, PastedScreensGetFreeNamesWithoutRegardToCase)
{
    Add("Welcome");
    Add("Finished");
    CTSYScreenBase* pCopy = CreateScreenByType(100);
    pCopy->m_Name = "welcome";
    const CString strText = TextOf({pCopy, pCopy});
    delete pCopy;
    ASSERT_EQ(CScreenListRules::PasteScreens(strText, m_Screens, 2), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Welcome", "Finished", "welcome 01", "welcome 02"}));
    Add("Step 07");
    EXPECT_EQ(CScreenListRules::MakeUniqueName("STEP 07", m_Screens), "STEP 08");
    EXPECT_EQ(CScreenListRules::MakeUniqueName("Ready", m_Screens), "Ready");
}

TEST_F(ScreenListRulesTest, APasteGoesBeforeTheIndexInTheTextsOrderKeepingEachKind)
{
    Add("A");
    Add("B");
    CTSYScreenBase* pFolder = CreateScreenByType(110);
    pFolder->m_Name = "Folder";
    CTSYScreenBase* pText = CreateScreenByType(105);
    pText->m_Name = "Notes";
    const CString strText = TextOf({pFolder, pText});
    delete pFolder;
    delete pText;

    ASSERT_EQ(CScreenListRules::PasteScreens(strText, m_Screens, 1), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Folder", "Notes", "B"}));
    EXPECT_EQ(static_cast<CTSYScreenBase*>(m_Screens.GetAt(m_Screens.FindIndex(1)))->GetKindName(),
              std::string("Install Folder"));
    ASSERT_EQ(CScreenListRules::PasteScreens(strText, m_Screens, 99), 2);
    EXPECT_EQ(Names().back(), "Notes 01");
}

TEST_F(ScreenListRulesTest, ForeignTextsAndUnknownKindsPasteNothing)
{
    Add("A");
    struct SRow {
        const char* pszText;
        int nPasted;
    };
    const SRow rows[] = {
        {"not xml at all", 0},
        {"<TSY7_CB_FILES><Screen><Type>100</Type><Name>X</Name></Screen></TSY7_CB_FILES>", 0},
        {"<TSY7_CB_SCREENS><Screen><Type>999</Type><Name>X</Name></Screen></TSY7_CB_SCREENS>", 0},
        {"<TSY7_CB_SCREENS><Screen><Name>NoType</Name></Screen></TSY7_CB_SCREENS>", 0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CScreenListRules::PasteScreens(row.pszText, m_Screens, 0), row.nPasted);
        EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    }
}
