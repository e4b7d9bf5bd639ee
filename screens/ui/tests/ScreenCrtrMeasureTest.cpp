// Texts measured as the system's text drawing measures them, with what each font measured kept: a text
// measured in one font is never given for another, and a width kept is the width measured anew.

#include "screens/ui/ScreenCrtrMeasure.h"

#include "common/VLFont.h"
#include "common/ui/WxVLFont.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/WindowStyles.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

CVLFont FontOfHeight(int nHeight, int nWeight = FW_NORMAL)
{
    CVLFont font;
    font.m_FaceName = "DejaVu Sans";
    font.m_Height = nHeight;
    font.m_Weight = nWeight;
    return font;
}

int WidthOf(wxWindow* pWindow, const CVLFont& font, const CString& strText)
{
    CRect rect(0, 0, 1000, 100);
    CScreenCrtrMeasure::CalcTextRect(pWindow, font, rect, strText, DT_SINGLELINE);
    return rect.Width();
}

}  // namespace

TEST(ScreenCrtrMeasureTest, EachFontGivesItsOwnWidthsAndLineHeight)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "measure");
    const CString strText = "Welcome to the Setup";
    const CVLFont small = FontOfHeight(-11), large = FontOfHeight(-24), bold = FontOfHeight(-11, FW_BOLD);
    const int nSmall = WidthOf(pFrame, small, strText);
    const int nLarge = WidthOf(pFrame, large, strText);
    const int nBold = WidthOf(pFrame, bold, strText);
    EXPECT_GT(nLarge, nSmall);
    EXPECT_GT(nBold, nSmall);
    EXPECT_EQ(WidthOf(pFrame, small, strText), nSmall);
    // A width kept is what the font measures anew, and each font keeps its own line height.
    wxBitmap canvas(10, 10);
    wxMemoryDC dc(canvas);
    for (const CVLFont* pFont : {&small, &large, &bold}) {
        dc.SetFont(MakeWxFont(*pFont));
        EXPECT_EQ(WidthOf(pFrame, *pFont, strText), dc.GetTextExtent(ToWx(strText)).GetWidth());
        CRect rect(0, 0, 1000, 100);
        EXPECT_EQ(CScreenCrtrMeasure::CalcText(dc, "One\nTwo", rect, DT_CALCRECT), 2 * dc.GetCharHeight());
    }
    pFrame->Destroy();
}
