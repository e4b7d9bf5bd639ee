/*
 * Shows the font dialog for a request and reports the screen's vertical resolution.
 */
#include "common/ui/WxFontServices.h"

#include "common/ui/VLFontDialog.h"

#include <wx/app.h>
#include <wx/dcscreen.h>

bool CWxFontServices::ChooseFont(SFontDialogRequest& request)
{
    CVLFontDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, request.logFont, request.dwFlags);
    dialog.m_nAntiAliasCheck = request.nAntiAliasCheck;
    dialog.m_bShowAntiAlias = request.bShowAntiAlias;
    // A cancelled dialog leaves the request as it came.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    request.logFont = dialog.GetLogFont();
    request.nAntiAliasCheck = dialog.m_nAntiAliasCheck;
    return true;
}

int CWxFontServices::GetScreenPixelsPerInch()
{
    const int nPixels = wxScreenDC().GetPPI().y;
    // A screen that reports no resolution gets the default, so callers never receive 0 or less.
    return nPixels > 0 ? nPixels : kDefaultPixelsPerInch;
}
