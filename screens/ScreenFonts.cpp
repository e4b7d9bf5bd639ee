#include "screens/ScreenFonts.h"

#include "screens/StyleData.h"

namespace {
constexpr int kHeadingPoints = 14;
constexpr int kWeightBold = 700;
}  // namespace

const CVLFont& GetDefaultGuiFont()
{
    static const CVLFont font = [] {
        CVLFont gui;
        gui.m_FaceName = "MS Shell Dlg";
        gui.m_Height = -11;
        gui.m_Weight = 400;
        return gui;
    }();
    return font;
}

CVLFont MakeCtrlFont(const CStyleData* pStyle)
{
    if (pStyle && pStyle->m_CstFnts)
        return pStyle->m_Fonts[STYLE_FONT_CONTROLS];
    return GetDefaultGuiFont();
}

CVLFont MakeTextFont(const CStyleData* pStyle, int nStyleFont, bool bHeading)
{
    if (pStyle && pStyle->m_CstFnts)
        return pStyle->m_Fonts[nStyleFont];
    CVLFont font = GetDefaultGuiFont();
    if (bHeading) {
        font.m_Weight = kWeightBold;
        font.m_Height = CVLFont::PointSizeToHeight(kHeadingPoints);
    }
    return font;
}
