/*
 * Checks that MakeWxFont gives equal fonts for equal descriptions and different fonts for
 * different ones. It also checks that a caller who alters the font it got does not alter what the
 * next call with the same description returns.
 */
#include "common/ui/WxVLFont.h"

#include "common/VLFont.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include <functional>
#include <string>
#include <vector>

TEST(WxVLFontTest, EachDescriptionGivesItsOwnFontAndTheSameOneAgain)
{
    CVLFont base;
    base.m_FaceName = "Sans";
    base.m_Height = -13;
    struct SChange {
        const char* pszField;
        std::function<void(CVLFont&)> change;
    };
    const std::vector<SChange> changes = {
        {"face", [](CVLFont& f) { f.m_FaceName = "Serif"; }}, {"height", [](CVLFont& f) { f.m_Height = -20; }},
        {"weight", [](CVLFont& f) { f.m_Weight = 700; }},     {"italic", [](CVLFont& f) { f.m_Italic = 1; }},
        {"underline", [](CVLFont& f) { f.m_Underline = 1; }}, {"strike-out", [](CVLFont& f) { f.m_StrikeOut = 1; }},
    };
    const wxFont made = MakeWxFont(base);
    EXPECT_EQ(MakeWxFont(base), made);
    // Each row changes one field of a fresh copy of base, so a field that MakeWxFont ignored would
    // give a font equal to made and fail under that field's name.
    for (const SChange& c : changes) {
        SCOPED_TRACE(c.pszField);
        CVLFont changed = base;
        c.change(changed);
        const wxFont other = MakeWxFont(changed);
        EXPECT_NE(other, made);
        EXPECT_EQ(MakeWxFont(changed), other);
    }
}

TEST(WxVLFontTest, AFontChangedByItsTakerLeavesTheNextOneAsDescribed)
{
    CVLFont description;
    description.m_FaceName = "MS Shell Dlg";
    description.m_Height = -11;
    wxFont taken = MakeWxFont(description);
    // This dialog face name is expected to resolve to the face of the system's default GUI font.
    EXPECT_EQ(taken.GetFaceName(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName());
    const int nPoints = taken.GetPointSize();
    // Both changes go to the taken font only; if it shared its state with a kept one, again would
    // come back ten points larger and bold.
    taken.SetPointSize(nPoints + 10);
    taken.MakeBold();
    const wxFont again = MakeWxFont(description);
    EXPECT_EQ(again.GetPointSize(), nPoints);
    EXPECT_NE(again.GetWeight(), wxFONTWEIGHT_BOLD);
}
