#pragma once
// The drawing library's context behind a toolkit device context, and a picture of the library painted
// through it: pictures kept in the library's own form are drawn with no conversion.

class wxDC;
class wxRect;
struct _cairo;
struct _cairo_surface;

/// Null when the device context draws through no context of the library.
_cairo* CairoContextOf(wxDC& dc);
/// Paints the surface with its top left corner at the rectangle's, within the rectangle only.
void PaintSurface(_cairo* pContext, _cairo_surface* pSurface, const wxRect& rect);
