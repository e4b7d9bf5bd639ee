#include "common/ui/VLPropertyGridItemColor.h"

#include "common/ui/CustomItemColorPopup.h"
#include "common/ui/tests/PropertyGridItemFixture.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

class PropertyGridItemColorTest : public CPropertyGridItemFixture {
protected:
    void SetUp() override
    {
        m_pItem = new CVLPropertyGridItemColor("Text colour", RGB(255, 128, 64), &m_Bound);
        ShowGrid("colour items", m_pItem);
    }

    // Types the text into the item's in-place edit and leaves it, as the user does.
    void Type(const wxString& strText)
    {
        ASSERT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
        auto* pEdit = wxDynamicCast(m_pGrid->GetEditorControl(), wxTextCtrl);
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetValue(strText);
        m_pGrid->CommitChangesFromEditor();
    }

    CCustomItemColorPopup* FindPopup() const
    {
        for (wxWindow* pChild : m_pGrid->GetChildren())
            if (auto* pPopup = dynamic_cast<CCustomItemColorPopup*>(pChild); pPopup && pPopup->IsShown())
                return pPopup;
        return nullptr;
    }

    CVLPropertyGridItemColor* m_pItem = nullptr;
    COLORREF m_Bound = 0;
};

}  // namespace

TEST_F(PropertyGridItemColorTest, ShowsTheColourAsHexTextAndWritesTheBoundVariable)
{
    EXPECT_EQ(m_Bound, RGB(255, 128, 64));
    EXPECT_EQ(m_pItem->GetValueAsString(), "#FF8040");

    m_pItem->SetColor(RGB(1, 2, 254));
    EXPECT_EQ(m_Bound, RGB(1, 2, 254));
    EXPECT_EQ(m_pGrid->GetPropertyValueAsString(m_pItem), "#0102FE");
}

TEST_F(PropertyGridItemColorTest, UnboundItemKeepsItsColourUntilBound)
{
    CVLPropertyGridItemColor item("Loose", RGB(10, 20, 30));
    item.SetColor(RGB(40, 50, 60));
    COLORREF bound = RGB(1, 1, 1);
    item.BindToColor(&bound);
    EXPECT_EQ(bound, RGB(40, 50, 60));
    item.BindToColor(nullptr);
    item.SetColor(RGB(7, 7, 7));
    EXPECT_EQ(bound, RGB(40, 50, 60));
}

TEST_F(PropertyGridItemColorTest, TypedTextBecomesTheColour)
{
    struct {
        const char* pszTyped;
        COLORREF color;
        const char* pszShown;
    } const rows[] = {
        {"#0000FF", RGB(0, 0, 255), "#0000FF"},
        {" ff8041 ", RGB(255, 128, 65), "#FF8041"},
        {"nothing", RGB(0, 0, 0), "#000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        const int nChangedBefore = m_nChanged;
        Type(row.pszTyped);
        EXPECT_EQ(m_Bound, row.color);
        EXPECT_EQ(m_pItem->GetColor(), row.color);
        EXPECT_EQ(m_pItem->GetValueAsString(), row.pszShown);
        EXPECT_EQ(m_nChanged, nChangedBefore + 1);
    }
}

TEST_F(PropertyGridItemColorTest, VetoedChangeLeavesTheBoundColour)
{
    m_bVeto = true;
    Type("#0000FF");
    EXPECT_EQ(m_Bound, RGB(255, 128, 64));
    EXPECT_EQ(m_pItem->GetColor(), RGB(255, 128, 64));
    EXPECT_EQ(m_nChanged, 0);
}

TEST_F(PropertyGridItemColorTest, InPlaceButtonOpensThePopupWhosePickChangesTheColour)
{
    ASSERT_NO_FATAL_FAILURE(PressButton(m_pItem));
    CCustomItemColorPopup* pPopup = FindPopup();
    ASSERT_NE(pPopup, nullptr);
    pPopup->PickColor(RGB(0, 128, 0));
    EXPECT_EQ(m_Bound, RGB(0, 128, 0));
    EXPECT_EQ(m_pItem->GetValueAsString(), "#008000");
    EXPECT_EQ(m_nChanged, 1);
    EXPECT_EQ(FindPopup(), nullptr);
}

TEST_F(PropertyGridItemColorTest, PickingTheCurrentColourOrAVetoedOneChangesNothing)
{
    auto* pSame = new CCustomItemColorPopup(m_pGrid, m_pItem);
    pSame->PickColor(RGB(255, 128, 64));
    EXPECT_EQ(m_nChanged, 0);

    m_bVeto = true;
    auto* pVetoed = new CCustomItemColorPopup(m_pGrid, m_pItem);
    pVetoed->PickColor(RGB(0, 0, 255));
    EXPECT_EQ(m_Bound, RGB(255, 128, 64));
    EXPECT_EQ(m_nChanged, 0);
}

TEST(CustomItemColorPopupTest, PaletteCellsMapToTheirColours)
{
    constexpr int kCell = CCustomItemColorPopup::kCellSize;
    const int nMargin = (CCustomItemColorPopup::kWidth - CCustomItemColorPopup::kColumns * kCell) / 2;
    COLORREF color = 1;
    ASSERT_TRUE(CCustomItemColorPopup::ColorAt(wxPoint(nMargin + 1, nMargin + 1), color));
    EXPECT_EQ(color, RGB(0, 0, 0));
    ASSERT_TRUE(CCustomItemColorPopup::ColorAt(wxPoint(nMargin + 7 * kCell + 2, nMargin + 4 * kCell + 2), color));
    EXPECT_EQ(color, RGB(255, 255, 255));
    EXPECT_FALSE(CCustomItemColorPopup::ColorAt(wxPoint(nMargin + 8 * kCell + 1, nMargin + 1), color));
    EXPECT_FALSE(CCustomItemColorPopup::ColorAt(wxPoint(nMargin + 1, nMargin + 5 * kCell + 1), color));
    EXPECT_FALSE(CCustomItemColorPopup::ColorAt(wxPoint(0, 0), color));
}
