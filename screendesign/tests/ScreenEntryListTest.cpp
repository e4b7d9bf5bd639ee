/*
 * Runs CScreenEntryList against the five list screens of the designer, mostly by looping over one
 * table of rows, so each rule has to hold for every kind. Each pass builds a CKindSetup: a kind, a
 * screen with two language tables and the list on top. The test calls Use to put numbers on the
 * screen and load them into the list, then acts on the list. Results are read from the list, from
 * the screen and from the tables, because an operation may have to reach all three. List calls
 * take row indexes while the screen knows numbers, and the two differ as soon as there are gaps or
 * moves.
 */
#include "screendesign/ScreenEntryList.h"

#include "screendesign/ButtonEntryKind.h"
#include "screendesign/CheckBoxEntryKind.h"
#include "screendesign/ComboBoxEntryKind.h"
#include "screendesign/EditFieldEntryKind.h"
#include "screendesign/RadioButtonEntryKind.h"
#include "screens/KindControls.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenButtons.h"
#include "screens/TSYScreenCheckBoxes.h"
#include "screens/TSYScreenComboBoxes.h"
#include "screens/TSYScreenEditFields.h"
#include "screens/TSYScreenRadioButtons.h"
#include "screens/tests/ScreenFixture.h"

#include "project/TSYLanguageMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both go to MakeTable as the primary language; English is also set in m_Current, which makes its
// table the one the list works on.
constexpr int kEnglish = 9;
constexpr int kGerman = 7;

// One row per list screen: its kind, a new screen of it, the first ID of its main control and numbers
// that fit on it.
struct SKindRow {
    const char* pszName;
    // Factories instead of objects, so that each setup owns a fresh kind and screen. The test that
    // pastes between screens builds two setups from one row.
    std::function<std::unique_ptr<CScreenEntryKind>()> makeKind;
    std::function<std::unique_ptr<CTSYScreenItemsBase>()> makeScreen;
    int nFirstID;
    // In ascending order, so the display order equals the number order after loading.
    std::vector<int> gapped;  // used numbers with 1 free
};

// The concrete types are fixed here and hidden behind the base class pointers, so the tests need
// no templates. The lambdas capture nothing and can be called repeatedly.
template <typename TKind, typename TScreen>
SKindRow Row(const char* pszName, int nFirstID, std::vector<int> gapped)
{
    return {pszName, [] { return std::make_unique<TKind>(); }, [] { return std::make_unique<TScreen>(); }, nFirstID,
            std::move(gapped)};
}

// The order matters: two tests pick their kind by index, 2 for combo boxes and 3 for edit fields.
// Combo boxes use {0, 2, 3} because their screen holds four entries, numbers 0 to 3, so a 5 would
// not fit.
std::vector<SKindRow> KindRows()
{
    return {Row<CButtonEntryKind, CTSYScreenButtons>("buttons", 121, {0, 2, 5}),
            Row<CCheckBoxEntryKind, CTSYScreenCheckBoxes>("check boxes", 1300, {0, 2, 5}),
            Row<CComboBoxEntryKind, CTSYScreenComboBoxes>("combo boxes", 502, {0, 2, 3}),
            Row<CEditFieldEntryKind, CTSYScreenEditFields>("edit fields", 821, {0, 2, 5}),
            Row<CRadioButtonEntryKind, CTSYScreenRadioButtons>("radio buttons", 604, {0, 2, 5})};
}

// A screen of the row's kind with an English and a German table, and its entry list.
class CKindSetup {
public:
    explicit CKindSetup(const SKindRow& row) : m_pKind(row.makeKind()), m_pScreen(row.makeScreen())
    {
        // English goes in first and as the default, so Table(0) is English and Table(1) is German
        // throughout the tests.
        for (auto [nPrimary, bDefault] : {std::pair{kEnglish, TRUE}, std::pair{kGerman, FALSE}}) {
            CTSYLanguageFile* pTable = MakeTable(nPrimary, bDefault);
            m_pScreen->SetDefaultMessages(*pTable);
            m_pScreen->GetLanguageFiles().AddTail(pTable);
        }
        // The manager gets the address of the screen's own list, so a text set through the manager
        // can be checked directly in Table().
        m_pScreen->GetLanguageManager().SetLanguageFiles(&m_pScreen->GetLanguageFiles());
        // Set before the list is built from m_Current, so that SelectCurrentLanguage has English
        // to select.
        m_Current.m_Primary = kEnglish;
        m_pList = std::make_unique<CScreenEntryList>(*m_pKind, *m_pScreen, m_Current);
        m_pList->SelectCurrentLanguage();
    }

    // Brings screen, list and undo to a common start. The numbers must be on the screen before
    // LoadFromScreen, and StartUndo comes last so that the loaded state is the starting point and
    // CanUndo is false until something changes.
    void Use(const std::vector<int>& numbers)
    {
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only Use; the test
        // itself goes on.
        for (int n : numbers)
            ASSERT_TRUE(m_pScreen->AddItemIndex(n));
        m_pList->LoadFromScreen();
        m_pList->StartUndo();
    }
    // The entry numbers in display order, row by row. The screen's own order is
    // GetItems().GetUsed(), which follows a move only after SaveToScreen.
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (int nRow = 0; nRow < m_pList->GetCount(); ++nRow)
            numbers.push_back(m_pKind->GetNumber(*m_pList->GetAt(nRow)));
        return numbers;
    }
    // Tables in the order the constructor added them; nIndex must be 0 or 1, as the position found
    // is used without a check.
    CTSYLanguageFile& Table(int nIndex) const
    {
        return *static_cast<CTSYLanguageFile*>(
            m_pScreen->GetLanguageFiles().GetAt(m_pScreen->GetLanguageFiles().FindIndex(nIndex)));
    }
    /// The first pasted pattern formatted with the number + 1.
    CString FirstID(int nNumber) const { return FormatKindID(m_pKind->GetParams().pastePatterns.front(), nNumber + 1); }

    // m_pList is declared last and so is destroyed before the kind, the screen and the language it
    // was built from.
    std::unique_ptr<CScreenEntryKind> m_pKind;
    std::unique_ptr<CTSYScreenItemsBase> m_pScreen;
    CTSYLanguageMap m_Current;
    std::unique_ptr<CScreenEntryList> m_pList;
};

}  // namespace

// With {0, 2, 5} the lowest gap is 1, so the new entry gets number 1 although it is appended as
// the fourth row.
TEST(ScreenEntryListTest, TheLowestFreeNumberIsTheNextEntrysAndNamesItsConstant)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        setup.Use(row.gapped);
        EXPECT_EQ(setup.Numbers(), row.gapped);
        EXPECT_EQ(setup.m_pList->GetFreeNumber(), 1);
        std::unique_ptr<CObject> pNew = setup.m_pList->PrepareNewEntry();
        ASSERT_NE(pNew, nullptr);
        EXPECT_EQ(setup.m_pKind->GetNumber(*pNew), 1);
        // Row 1 holds number 2 in every kind, and its constant ends in number + 1, so _03. A
        // suffix taken from the row would be _02.
        const CString strID = setup.m_pKind->GetCellText(*setup.m_pList->GetAt(1), "ID", nullptr);
        EXPECT_EQ(std::string(strID.Right(3)), "_03");
        // The list takes over the entry. The result is its row: three rows were there, so it is 3.
        EXPECT_EQ(setup.m_pList->AddEntry(std::move(pNew)), 3);
        EXPECT_TRUE(setup.m_pScreen->IsItemUsed(1));
        // {0, 2, 5} plus 1 leaves 3 as the lowest gap. For combo boxes {0, 2, 3} plus 1 uses up
        // all four numbers, so there is no free slot left.
        EXPECT_EQ(setup.m_pList->GetFreeNumber(), row.gapped.back() == 3 ? kEmptySlot : 3);
    }
}

// Numbers 0 and 1 are copied while still in use on the same screen, so the pasted entries must
// move to 3 and 4 and their texts must follow to the new IDs.
TEST(ScreenEntryListTest, PastingIntoTheSameScreenTakesFreeNumbersAndCopiesTheTextsInEveryLanguage)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        setup.Use({0, 1, 2});
        // Four different texts, "en a", "en b", "de a" and "de b", so that a mix-up of language or
        // entry shows. The cast to char is needed because 'a' + n is an int.
        for (int nTable : {0, 1})
            for (int n : {0, 1})
                CTSYScreenBase::SetTableMessage(setup.Table(nTable), setup.FirstID(n),
                                                CString(nTable ? "de " : "en ") + char('a' + n));
        const CString strText = setup.m_pList->BuildCopyText({0, 1});
        ASSERT_FALSE(strText.IsEmpty());
        // The row count as position means behind the last row.
        const std::vector<int> rows = setup.m_pList->Paste(strText, setup.m_pList->GetCount());
        // A combo box screen has room for one more only.
        const bool bFour = setup.m_pKind->GetParams().nMaxCount == 4;
        // With three of four places taken, the first copied entry is pasted and the second is
        // dropped; the paste as a whole is not refused.
        const std::vector<int> pastedRows = bFour ? std::vector<int>{3} : std::vector<int>{3, 4};
        const std::vector<int> numbers = bFour ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 1, 2, 3, 4};
        EXPECT_EQ(rows, pastedRows);
        EXPECT_EQ(setup.Numbers(), numbers);
        for (int nTable : {0, 1}) {
            EXPECT_EQ(TableText(setup.Table(nTable), setup.FirstID(3)), nTable ? "de a" : "en a");
            if (!bFour) {
                EXPECT_EQ(TableText(setup.Table(nTable), setup.FirstID(4)), nTable ? "de b" : "en b");
            }
        }
        EXPECT_TRUE(setup.m_pScreen->IsItemUsed(3));
        EXPECT_TRUE(setup.m_pList->CanUndo());
    }
}

// The source rows 0 and 1 carry the numbers 2 and 3. Both are free on the target, so they are
// kept, and pasting before row 1 of {0, 1} gives {0, 2, 3, 1}. Four entries also just fit on a
// combo box screen.
TEST(ScreenEntryListTest, PastedEntriesLandBeforeTheRowAndKeepFreeNumbersOnAnotherScreen)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup source(row);
        source.Use({2, 3});
        CKindSetup target(row);
        target.Use({0, 1});
        const std::vector<int> rows = target.m_pList->Paste(source.m_pList->BuildCopyText({0, 1}), 1);
        EXPECT_EQ(rows, (std::vector<int>{1, 2}));
        EXPECT_EQ(target.Numbers(), (std::vector<int>{0, 2, 3, 1}));
    }
}

TEST(ScreenEntryListTest, AFullListRefusesAddInsertAndPaste)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        std::vector<int> all;
        for (int n = 0; n < setup.m_pKind->GetParams().nMaxCount; ++n)
            all.push_back(n);
        setup.Use(all);
        // Taken from a real entry, so the paste below is refused for lack of room and not for lack
        // of content.
        const CString strText = setup.m_pList->BuildCopyText({0});
        EXPECT_FALSE(setup.m_pList->CanAdd());
        EXPECT_EQ(setup.m_pList->PrepareNewEntry(), nullptr);
        EXPECT_TRUE(setup.m_pList->Paste(strText, 0).empty());
        EXPECT_EQ(setup.m_pList->GetCount(), static_cast<int>(all.size()));
        // A refused paste must not leave an undo step behind.
        EXPECT_FALSE(setup.m_pList->CanUndo());
    }
}

TEST(ScreenEntryListTest, UndoAfterRemoveBringsTheEntryAndItsNumberBack)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        setup.Use({0, 1, 2});
        // Row 1, which is also number 1 here. The number becomes free on the screen at once,
        // without SaveToScreen.
        ASSERT_EQ(setup.m_pList->Remove({1}), 1);
        EXPECT_FALSE(setup.m_pScreen->IsItemUsed(1));
        EXPECT_EQ(setup.m_pList->GetFreeNumber(), 1);
        // Undo has to restore both sides: the rows of the list and the used numbers of the screen,
        // each in the old order.
        ASSERT_TRUE(setup.m_pList->UndoStep());
        EXPECT_EQ(setup.Numbers(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(setup.m_pScreen->GetItems().GetUsed(), (std::vector<int>{0, 1, 2}));
        // The tables were read back: the accessor is on the current language's table again.
        EXPECT_EQ(setup.m_pScreen->GetLanguageManager().GetCurrentLanguageFile(), &setup.Table(0));
        ASSERT_TRUE(setup.m_pList->RedoStep());
        EXPECT_EQ(setup.Numbers(), (std::vector<int>{0, 2}));
        EXPECT_FALSE(setup.m_pScreen->IsItemUsed(1));
    }
}

TEST(ScreenEntryListTest, MovingAndSavingMakesTheDisplayOrderTheScreensOrder)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        setup.Use({0, 1, 2});
        // Move returns the new row. Row 1 goes up to 0, giving {1, 0, 2}; the top row cannot go
        // further up, so the second call returns -1 and changes nothing.
        EXPECT_EQ(setup.m_pList->Move(1, -1), 0);
        EXPECT_EQ(setup.m_pList->Move(0, -1), -1);
        setup.m_pList->SaveToScreen();
        EXPECT_EQ(setup.m_pScreen->GetItems().GetUsed(), (std::vector<int>{1, 0, 2}));
    }
}

TEST(ScreenEntryListTest, ACancelledEditPutsTheTextsBack)
{
    for (const SKindRow& row : KindRows()) {
        SCOPED_TRACE(row.pszName);
        CKindSetup setup(row);
        setup.Use({0});
        // A copy of the text as a string, so the edit below cannot change it.
        const std::string strBefore = TableText(setup.Table(0), setup.FirstID(0));
        ASSERT_TRUE(setup.m_pList->BeginEdit());
        // Written through the manager, as typing would be, so it lands in the current language's
        // table. After the cancel, both the table and the manager must give the old text.
        setup.m_pScreen->GetLanguageManager().SetMessageText(setup.FirstID(0), "typed");
        setup.m_pList->CancelEdit();
        EXPECT_EQ(TableText(setup.Table(0), setup.FirstID(0)), strBefore);
        EXPECT_EQ(setup.m_pScreen->GetLanguageManager().GetMessageText(setup.FirstID(0)), CString(strBefore.c_str()));
    }
}

TEST(ScreenEntryListTest, AnEditFieldsButtonShowsOnlyBesideAShownFieldThatAsksForIt)
{
    CKindSetup setup(KindRows()[3]);
    setup.Use({0, 1});
    struct {
        BYTE bVisible;
        BYTE bShowButton;
        BOOL bButtonShown;
    } const rows[] = {{1, 1, TRUE}, {1, 0, FALSE}, {0, 1, FALSE}};
    for (const auto& row : rows) {
        // Fetched anew in each pass, because the pass before reloaded the list.
        auto& entry = static_cast<CEditElement&>(*setup.m_pList->GetAt(0));
        entry.m_Visible = row.bVisible;
        entry.m_ShowButton = row.bShowButton;
        entry.m_InputStyle = 1;
        setup.m_pList->SaveToScreen();
        EXPECT_EQ(setup.m_pScreen->FindControlByID(CTSYScreenEditFields::kFirstButtonID)->m_Visible, row.bButtonShown);
        setup.m_pList->LoadFromScreen();
        const auto& loaded = static_cast<CEditElement&>(*setup.m_pList->GetAt(0));
        // A hidden field that asks for a button comes back with the flag at 0: the flag is read
        // from the button's visibility, so the wish is lost on saving.
        EXPECT_EQ(loaded.m_ShowButton, row.bButtonShown ? 1 : 0);
        EXPECT_EQ(loaded.m_InputStyle, 1);
        EXPECT_EQ(loaded.m_Mask, "IDS_CTRL_EDIT_MASK_01");
    }
}

TEST(ScreenEntryListTest, APastedNumberOutsideTheScreensNumbersGetsAFreeOne)
{
    CKindSetup setup(KindRows()[2]);
    setup.Use({0});
    // Number 40 lies outside the four a combo box screen has, and the second entry names no
    // number. Both get the lowest free ones, 1 and 2, as 0 is in use.
    const std::vector<int> rows = setup.m_pList->Paste(
        "<TSY7_CB_COMBO_BOXES><ComboBox><ID>40</ID></ComboBox><ComboBox></ComboBox></TSY7_CB_COMBO_BOXES>", 1);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(setup.Numbers(), (std::vector<int>{0, 1, 2}));
}
