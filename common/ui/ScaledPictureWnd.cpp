/*
 * Keeps the loaded picture at its original size and paints it stretched to the client area.
 * LoadPicture drops the old picture and its scaled copy together, so the next paint builds a new
 * copy from the new picture.
 */
#include "common/ui/ScaledPictureWnd.h"

#include "common/ISImageEx.h"
#include "common/ui/WxImageConversion.h"

#include <wx/dcclient.h>

CScaledPictureWnd::CScaledPictureWnd(wxWindow* pParent, wxWindowID nId, const wxSize& size)
    : wxWindow(pParent, nId, wxDefaultPosition, size)
{
    Bind(wxEVT_PAINT, &CScaledPictureWnd::OnPaint, this);
}

bool CScaledPictureWnd::LoadPicture(const CString& strPath)
{
    CISImageEx picture;
    m_Picture = wxImage();
    m_Scaled = wxBitmap();
    if (!strPath.IsEmpty() && picture.LoadFile(strPath) == 0 && picture.HasImage())
        m_Picture = ToWxImage(picture);
    Refresh();
    return m_Picture.IsOk();
}

void CScaledPictureWnd::OnPaint(wxPaintEvent&)
{
    // The paint DC is needed even when nothing is drawn: on Windows, a paint handler without one
    // leaves the area invalid and paint events keep coming.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (!m_Picture.IsOk() || size.x <= 0 || size.y <= 0)
        return;
    // Scaling starts from the original each time, so repeated resizing does not add up losses.
    if (!m_Scaled.IsOk() || m_Scaled.GetSize() != size)
        m_Scaled = wxBitmap(m_Picture.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(m_Scaled, 0, 0);
}
