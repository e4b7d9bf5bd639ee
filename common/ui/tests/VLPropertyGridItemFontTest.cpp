#include "common/ui/VLPropertyGridItemFont.h"

#include "common/ui/tests/PropertyGridItemFixture.h"
#include "common/ui/tests/ScriptedFontServices.h"

#include <gtest/gtest.h>

namespace {

class PropertyGridItemFontTest : public CPropertyGridItemFixture {
protected:
    void SetUp() override
    {
        m_pItem = new CVLPropertyGridItemFont("Heading font", &m_Font);
        ShowGrid("font items", m_pItem);
    }

    void PressButton() { CPropertyGridItemFixture::PressButton(m_pItem); }

    CScriptedFontServices m_Services;
    CVLFont m_Font;
    CVLPropertyGridItemFont* m_pItem = nullptr;
};

}  // namespace

TEST_F(PropertyGridItemFontTest, ShowsFaceAndPointSize)
{
    EXPECT_EQ(m_pItem->GetValueAsString(), "Arial; 12pt");

    struct {
        int nHeight;
        const char* pszShown;
    } const rows[] = {
        {-13, "Verdana; 10pt"}, {-27, "Verdana; 20pt"}, {16, "Verdana; -12pt"},  // a cell height
    };
    CVLFont font;
    font.m_FaceName = "Verdana";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszShown);
        font.m_Height = row.nHeight;
        m_pItem->SetFont(&font);
        EXPECT_EQ(m_pItem->GetValueAsString(), row.pszShown);
    }
    EXPECT_EQ(m_pItem->GetFont(), &font);
    m_pItem->SetFont(&m_Font);
}

TEST_F(PropertyGridItemFontTest, ButtonOpensTheDialogOnTheFontAndWritesTheChoiceIntoIt)
{
    m_Font.m_AntiAlias = 0;
    m_Services.QueueChoice("DejaVu Sans", -27, FW_BOLD, 1, BST_CHECKED);
    PressButton();

    ASSERT_EQ(m_Services.m_nShown, 1);
    const SFontDialogRequest& request = m_Services.m_LastRequest;
    EXPECT_STREQ(request.logFont.lfFaceName, "Arial");
    EXPECT_EQ(request.logFont.lfHeight, -16);
    EXPECT_EQ(request.nAntiAliasCheck, BST_UNCHECKED);
    EXPECT_EQ(request.dwFlags & (CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY), CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY);

    EXPECT_EQ(m_Font.m_FaceName, "DejaVu Sans");
    EXPECT_EQ(m_Font.m_Height, -27);
    EXPECT_EQ(m_Font.m_Weight, FW_BOLD);
    EXPECT_EQ(m_Font.m_Underline, 1);
    EXPECT_EQ(m_Font.m_AntiAlias, 1);
    EXPECT_EQ(m_pItem->GetValueAsString(), "DejaVu Sans; 20pt");
    EXPECT_EQ(m_nChanged, 1);
}

TEST_F(PropertyGridItemFontTest, ChangeThatKeepsTheShownTextStillReachesTheFont)
{
    m_Services.QueueChoice("Arial", -16, FW_NORMAL, 1, BST_CHECKED);
    PressButton();
    EXPECT_EQ(m_Font.m_Underline, 1);
    EXPECT_EQ(m_nChanged, 1);
}

TEST_F(PropertyGridItemFontTest, CancelOrVetoLeavesTheFont)
{
    const CVLFont before(m_Font);
    PressButton();
    EXPECT_EQ(m_Services.m_nShown, 1);
    EXPECT_TRUE(m_Font == before);

    m_bVeto = true;
    m_Services.QueueChoice("DejaVu Sans", -27, FW_BOLD, 0, BST_UNCHECKED);
    PressButton();
    EXPECT_TRUE(m_Font == before);
    EXPECT_EQ(m_pItem->GetValueAsString(), "Arial; 12pt");
    EXPECT_EQ(m_nChanged, 0);

    // A later accepted change must not bring back the vetoed font.
    m_bVeto = false;
    m_pItem->SetValue("Arial; 12pt");
    EXPECT_TRUE(m_Font == before);
}
