#include "common/ui/WxVLFont.h"

#include "common/VLFont.h"
#include "platform/ui/wx/WxText.h"

#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kDialogFace = "MS Shell Dlg";
}

wxFont MakeWxFont(const CVLFont& font)
{
    wxString strFace = ToWx(font.m_FaceName);
    if (font.m_FaceName.CompareNoCase(kDialogFace) == 0 || font.m_FaceName.IsEmpty())
        strFace = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    // A negative height is the character height, a positive one the cell height: both are taken as the
    // pixel size, which is near enough for faces the toolkit substitutes anyway.
    const int nPixels = std::max(1, std::abs(font.m_Height));
    wxFontInfo info(wxSize(0, nPixels));
    info.FaceName(strFace)
        .Italic(font.m_Italic != 0)
        .Underlined(font.m_Underline != 0)
        .Strikethrough(font.m_StrikeOut != 0);
    wxFont result(info);
    result.SetNumericWeight(font.m_Weight > 0 ? font.m_Weight : wxFONTWEIGHT_NORMAL);
    return result;
}
