#pragma once
// A window that shows a picture file at its own client size, as the wizards' header and side pictures
// are drawn; the scaled copy is made again only when the size changed. Without a picture it draws nothing.

#include "platform/mfc/String.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

class wxPaintEvent;

class CScaledPictureWnd : public wxWindow {
public:
    CScaledPictureWnd(wxWindow* pParent, wxWindowID nId, const wxSize& size = wxDefaultSize);

    /// Loads the picture through the image object; false, and no picture, when it does not load.
    bool LoadPicture(const CString& strPath);
    bool HasPicture() const { return m_Picture.IsOk(); }
    /// A picture is no control: Tab passes it by, to the page's first control.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    wxImage m_Picture;
    wxBitmap m_Scaled;  // the picture at the window's size
};
