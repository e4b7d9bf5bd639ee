// The numeric row with a spin button: typed and spun numbers brought into its range, the bound integer
// following, and the spin button beside the value while the row is selected.

#include "scripting/ui/TSYXTPPropertyGridItemNumberSpin.h"

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

// Puts a row that starts at 3 into a real grid and binds it to m_nBound. The grid owns the row and
// goes with the frame, while the bound integer belongs to the fixture and outlives both.
class TSYXTPPropertyGridItemNumberSpinTest : public testing::Test {
protected:
    TSYXTPPropertyGridItemNumberSpinTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "spin", wxDefaultPosition, wxSize(400, 300));
        m_pGrid = new wxPropertyGrid(m_pFrame, wxID_ANY);
        m_pItem = new CTSYXTPPropertyGridItemNumberSpin("Height", 3, &m_nBound);
        m_pGrid->Append(m_pItem);
        m_pFrame->Show();
    }
    ~TSYXTPPropertyGridItemNumberSpinTest() override
    {
        m_pFrame->Hide();
        delete m_pFrame;
    }

    // The user types into the row's field and leaves it.
    void TypeAndCommit(const char* pszText) const
    {
        ASSERT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
        auto* pField = dynamic_cast<wxTextCtrl*>(m_pGrid->GetEditorControl());
        ASSERT_NE(pField, nullptr);
        // SetValue, unlike ChangeValue, sends the text event that typing would send, so the grid
        // knows there is something to commit.
        pField->SetValue(pszText);
        m_pGrid->CommitChangesFromEditor();
    }
    // Selects the row first, since the spin button exists only then, and sends the event through
    // the button's handler. The commit makes the new number the row's value.
    void Spin(bool bUp) const
    {
        ASSERT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
        wxWindow* pSpin = m_pGrid->GetEditorControlSecondary();
        ASSERT_NE(pSpin, nullptr);
        wxSpinEvent spin(bUp ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, pSpin->GetId());
        spin.SetEventObject(pSpin);
        pSpin->GetEventHandler()->ProcessEvent(spin);
        m_pGrid->CommitChangesFromEditor();
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGrid* m_pGrid = nullptr;
    CTSYXTPPropertyGridItemNumberSpin* m_pItem = nullptr;
    int m_nBound = 0;
};

}  // namespace

TEST_F(TSYXTPPropertyGridItemNumberSpinTest, WithoutARangeEveryNumberIsTakenAndTheIntegerFollows)
{
    // The row already holds 3, but the bound integer is written only when a number is set, not
    // when the row is made.
    EXPECT_EQ(m_nBound, 0);  // nothing set yet
    TypeAndCommit("250");
    EXPECT_EQ(m_pItem->GetNumber(), 250);
    EXPECT_EQ(m_nBound, 250);
    // Reading stops where the number ends, so "-7 px" gives -7, and one step up makes it -6.
    TypeAndCommit("-7 px");
    EXPECT_EQ(m_pItem->GetNumber(), -7);
    Spin(true);
    EXPECT_EQ(m_pItem->GetNumber(), -6);
}

TEST_F(TSYXTPPropertyGridItemNumberSpinTest, InARangeTypingNineShowsFiveAndTheSpinStopsAtTheEnds)
{
    // The 3 the row started with lies within 1 to 5, so setting the range leaves it alone.
    m_pItem->SetRange(1, 5);
    EXPECT_EQ(m_pItem->GetNumber(), 3);
    TypeAndCommit("9");
    EXPECT_EQ(m_pItem->GetNumber(), 5);
    EXPECT_EQ(m_nBound, 5);
    EXPECT_EQ(m_pItem->GetValueAsString(), "5");
    // A step up from 5 would be 6 and is brought back to 5; the step down then counts from 5 and
    // gives 4.
    Spin(true);
    EXPECT_EQ(m_pItem->GetNumber(), 5);
    Spin(false);
    EXPECT_EQ(m_pItem->GetNumber(), 4);
    // A number set from code is limited like a typed one: -3 becomes 1, and the bound integer gets
    // the limited value.
    m_pItem->SetNumber(-3);
    EXPECT_EQ(m_pItem->GetNumber(), 1);
    EXPECT_EQ(m_nBound, 1);
}

TEST_F(TSYXTPPropertyGridItemNumberSpinTest, TheSpinButtonShowsWhileTheRowIsSelected)
{
    ASSERT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
    wxWindow* pSpin = m_pGrid->GetEditorControlSecondary();
    ASSERT_NE(pSpin, nullptr);
    EXPECT_TRUE(pSpin->IsShown());
    m_pGrid->ClearSelection();
    // Not just hidden: without a selected row the grid has no second control at all, so its
    // pointer must not be kept across a change of selection.
    EXPECT_EQ(m_pGrid->GetEditorControlSecondary(), nullptr);
}
