#pragma once
// A picture of red, green and blue bytes held as the drawing library draws it: a toolkit bitmap made from
// the bytes went through two more pictures of fresh memory, and the screens' previews are made anew after
// every edit of a screen.

#include <wx/gdicmn.h>

#include <memory>

class wxDC;
struct _cairo_surface;

class CRgbSurface {
public:
    /// Takes the pixels: rows of red, green and blue bytes, top row first, with no padding. The memory of a
    /// picture of the same size is used again.
    void Assign(const unsigned char* pRGB, int nWidth, int nHeight);
    bool IsOk() const { return m_pSurface != nullptr; }
    wxSize GetSize() const { return m_Size; }
    /// Draws the picture with its top left corner at the point; false when the device context has no
    /// drawing context of the library.
    bool Draw(wxDC& dc, const wxPoint& at) const;

private:
    struct SDestroy {
        void operator()(_cairo_surface* pSurface) const;
    };
    std::unique_ptr<_cairo_surface, SDestroy> m_pSurface;
    wxSize m_Size;
};
