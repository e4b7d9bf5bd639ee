#include "common/ui/VLFontDialog.h"

#include "common/ui/tests/ScriptedFontServices.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

class FontDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(m_Initial.lfFaceName, "DejaVu Sans");
        m_Initial.lfHeight = -16;
        m_Initial.lfWeight = FW_NORMAL;
        m_Initial.lfCharSet = ANSI_CHARSET;
        m_Initial.lfQuality = CLEARTYPE_QUALITY;
    }

    template <class T>
    T* Control(wxDialog& dialog, int nId)
    {
        return wxDynamicCast(dialog.FindWindow(nId), T);
    }

    CScriptedFontServices m_Services;
    LOGFONT m_Initial{};
};

}  // namespace

TEST_F(FontDialogTest, ShowsTheFontAndTheAntiAliasState)
{
    m_Initial.lfWeight = FW_BOLD;
    m_Initial.lfUnderline = 1;
    CVLFontDialog dialog(nullptr, m_Initial, CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY);
    dialog.m_nAntiAliasCheck = BST_UNCHECKED;
    ASSERT_TRUE(dialog.TransferDataToWindow());

    EXPECT_EQ(Control<wxListBox>(dialog, CVLFontDialog::ID_FACE_LIST)->GetStringSelection(), "DejaVu Sans");
    EXPECT_EQ(Control<wxSpinCtrl>(dialog, CVLFontDialog::ID_SIZE_SPIN)->GetValue(), 12);
    EXPECT_TRUE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_BOLD_CHECK)->GetValue());
    EXPECT_TRUE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_UNDERLINE_CHECK)->IsShown());
    EXPECT_TRUE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_UNDERLINE_CHECK)->GetValue());
    auto* pAntiAlias = Control<wxCheckBox>(dialog, CVLFontDialog::ID_ANTIALIAS_CHECK);
    EXPECT_TRUE(pAntiAlias->IsShown());
    EXPECT_FALSE(pAntiAlias->GetValue());
}

TEST_F(FontDialogTest, AntiAliasBoxCanBeHiddenAndEffectsNeedTheirFlag)
{
    CVLFontDialog dialog(nullptr, m_Initial, CF_SCREENFONTS);
    dialog.m_bShowAntiAlias = false;
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_FALSE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_ANTIALIAS_CHECK)->IsShown());
    EXPECT_FALSE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_UNDERLINE_CHECK)->IsShown());
    EXPECT_FALSE(Control<wxCheckBox>(dialog, CVLFontDialog::ID_STRIKEOUT_CHECK)->IsShown());
}

TEST_F(FontDialogTest, ChoicesComeBackInTheLogicalFontAndTheState)
{
    CVLFontDialog dialog(nullptr, m_Initial, CF_SCREENFONTS | CF_EFFECTS);
    ASSERT_TRUE(dialog.TransferDataToWindow());
    Control<wxSpinCtrl>(dialog, CVLFontDialog::ID_SIZE_SPIN)->SetValue(20);
    Control<wxCheckBox>(dialog, CVLFontDialog::ID_ITALIC_CHECK)->SetValue(true);
    Control<wxCheckBox>(dialog, CVLFontDialog::ID_STRIKEOUT_CHECK)->SetValue(true);
    Control<wxCheckBox>(dialog, CVLFontDialog::ID_ANTIALIAS_CHECK)->SetValue(false);
    ASSERT_TRUE(dialog.TransferDataFromWindow());

    const LOGFONT& chosen = dialog.GetLogFont();
    EXPECT_STREQ(chosen.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(chosen.lfHeight, -27);
    EXPECT_EQ(chosen.lfWeight, FW_NORMAL);
    EXPECT_EQ(chosen.lfItalic, 1);
    EXPECT_EQ(chosen.lfStrikeOut, 1);
    EXPECT_EQ(chosen.lfQuality, CLEARTYPE_QUALITY);
    EXPECT_EQ(dialog.m_nAntiAliasCheck, BST_UNCHECKED);
}

TEST_F(FontDialogTest, UntouchedSizeAndWeightKeepTheirExactValues)
{
    m_Initial.lfHeight = 19;  // a cell height
    m_Initial.lfWeight = 600;
    CVLFontDialog dialog(nullptr, m_Initial, CF_SCREENFONTS);
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(Control<wxSpinCtrl>(dialog, CVLFontDialog::ID_SIZE_SPIN)->GetValue(), 14);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetLogFont().lfHeight, 19);
    EXPECT_EQ(dialog.GetLogFont().lfWeight, 600);
}

TEST_F(FontDialogTest, FaceMissingFromTheSystemStaysChoosable)
{
    std::strcpy(m_Initial.lfFaceName, "No Such Face 123");
    CVLFontDialog dialog(nullptr, m_Initial, CF_SCREENFONTS | CF_TTONLY);
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(Control<wxListBox>(dialog, CVLFontDialog::ID_FACE_LIST)->GetStringSelection(), "No Such Face 123");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_STREQ(dialog.GetLogFont().lfFaceName, "No Such Face 123");
}
