/*
 * Builds a two-page property sheet with a banner across its top and checks that the pages start
 * below the banner, move when its height changes, and that the banner is painted white. Both tests
 * get their sheet from one helper and destroy it themselves.
 */
#include "common/ui/VLTopBannerPropSheet.h"

#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/bookctrl.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

// The caller owns the sheet and ends it with Destroy. The start page, index 1, is given before any
// page exists, so it has to be kept until the pages are added.
CVLTopBannerPropSheet* MakeBannerSheet()
{
    auto* pSheet = new CVLTopBannerPropSheet;
    EXPECT_TRUE(pSheet->Create(nullptr, "Banner", 1));
    pSheet->CreateButtons(wxOK | wxCANCEL);
    for (const char* pszTitle : {"General", "Details"}) {
        auto* pPage = new wxPanel(pSheet->GetBookCtrl());
        pPage->SetMinSize(wxSize(300, 160));
        pSheet->GetBookCtrl()->AddPage(pPage, pszTitle);
    }
    pSheet->LayoutDialog();
    return pSheet;
}

}  // namespace

TEST(VLTopBannerPropSheetTest, PagesLieUnderTheBannerAndFollowItsHeight)
{
    CVLTopBannerPropSheet* pSheet = MakeBannerSheet();
    EXPECT_EQ(pSheet->GetBannerHeight(), CVLTopBannerPropSheet::kDefaultBannerHeight);
    EXPECT_GE(pSheet->GetBookCtrl()->GetPosition().y, 60);
    EXPECT_EQ(pSheet->GetBookCtrl()->GetSelection(), 1);
    pSheet->SetBannerHeight(90);
    EXPECT_GE(pSheet->GetBookCtrl()->GetPosition().y, 90);
    pSheet->Destroy();
}

TEST(VLTopBannerPropSheetTest, BannerIsPaintedWhite)
{
    CVLTopBannerPropSheet* pSheet = MakeBannerSheet();
    // A grey sheet makes the white banner tell: without it, a white pixel could come from the
    // ordinary background.
    pSheet->SetBackgroundColour(wxColour(128, 128, 128));
    pSheet->Move(900, 20);  // clear of the other tests' windows
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/top_banner_sheet.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pSheet, strPath));
    wxImage shot(strPath);
    ASSERT_TRUE(shot.IsOk());
    // The snapshot is indexed from the window's outer corner, so the client point is shifted by
    // any frame or title bar before the pixel is read.
    const wxPoint inBanner = pSheet->ClientToScreen(wxPoint(20, 30)) - pSheet->GetScreenPosition();
    const int x = inBanner.x;
    const int y = inBanner.y;
    EXPECT_EQ(wxColour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)), *wxWHITE);
    pSheet->Destroy();
}
