/*
 * Routes font dialog and resolution requests to one installed object, or to a built-in headless
 * one while none is set. ChooseFontFor converts between a font description and the dialog's
 * request.
 */
#include "common/FontServices.h"

#include "common/VLFont.h"

#include <cstring>

namespace {

class CHeadlessFontServices : public IFontServices {
public:
    bool ChooseFont(SFontDialogRequest&) override { return false; }
    int GetScreenPixelsPerInch() override { return kDefaultPixelsPerInch; }
};

CHeadlessFontServices g_headless;
IFontServices* g_pServices = nullptr;

}  // namespace

IFontServices& GetFontServices()
{
    return g_pServices ? *g_pServices : g_headless;
}

void SetFontServices(IFontServices* pServices)
{
    g_pServices = pServices;
}

bool ChooseFontFor(CVLFont& font, DWORD dwFlags)
{
    SFontDialogRequest request;
    font.GetLogFont(&request.logFont);
    request.dwFlags = dwFlags;
    request.nAntiAliasCheck = font.m_AntiAlias ? BST_CHECKED : BST_UNCHECKED;
    // Returning before the first assignment keeps the font unchanged on Cancel.
    if (!GetFontServices().ChooseFont(request))
        return false;
    const LOGFONT& lf = request.logFont;
    // The length is bounded because a face name can fill the array without a terminating zero.
    font.m_FaceName = CString(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, LF_FACESIZE)));
    font.m_Height = lf.lfHeight;
    font.m_Weight = lf.lfWeight;
    font.m_Italic = lf.lfItalic ? 1 : 0;
    font.m_Underline = lf.lfUnderline ? 1 : 0;
    font.m_StrikeOut = lf.lfStrikeOut ? 1 : 0;
    font.m_CharSet = lf.lfCharSet;
    font.m_AntiAlias = request.nAntiAliasCheck == BST_CHECKED ? 1 : 0;
    return true;
}
