#include "common/ui/WxVLFont.h"

#include "common/VLFont.h"
#include "platform/ui/wx/WxText.h"

#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {

constexpr const char* kDialogFace = "MS Shell Dlg";

using CFontKey = std::tuple<std::string, int, int, BYTE, BYTE, BYTE>;

wxFont MakeNewWxFont(const CVLFont& font)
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

}  // namespace

// A font of a pixel size is found by measuring the face at several point sizes, and a screen asks for the
// same few fonts for each of its controls every time it is laid out, drawn or captured: each is made once
// (fonts share their data, so a copy costs nothing). Only the window thread makes fonts.
wxFont MakeWxFont(const CVLFont& font)
{
    static std::map<CFontKey, wxFont> s_Made;
    const CFontKey key{std::string(font.m_FaceName.GetString()),
                       font.m_Height,
                       font.m_Weight,
                       font.m_Italic,
                       font.m_Underline,
                       font.m_StrikeOut};
    auto it = s_Made.find(key);
    if (it == s_Made.end())
        it = s_Made.emplace(key, MakeNewWxFont(font)).first;
    return it->second;
}
