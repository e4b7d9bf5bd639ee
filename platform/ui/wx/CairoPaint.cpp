/*
 * Reaches the cairo context beneath a wxDC and fills a rectangle of it from a surface.
 */
#include "platform/ui/wx/CairoPaint.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cairo.h>

_cairo* CairoContextOf(wxDC& dc)
{
    wxGraphicsContext* pGraphics = dc.GetGraphicsContext();
    return pGraphics ? static_cast<cairo_t*>(pGraphics->GetNativeContext()) : nullptr;
}

void PaintSurface(_cairo* pContext, _cairo_surface* pSurface, const wxRect& rect)
{
    // Save and restore keep the surface from staying the source of the caller's later drawing.
    cairo_save(pContext);
    cairo_set_source_surface(pContext, pSurface, rect.x, rect.y);
    cairo_rectangle(pContext, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(pContext);
    cairo_restore(pContext);
}
