#include "platform/ui/wx/ThemedLook.h"

#include "platform/ui/wx/CairoPaint.h"

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

// Enough for every look of every screen a session shows; past it the looks are drawn anew.
constexpr size_t kMaxLooks = 512;
// The theme draws shadows and outlines past the rectangle, and a part larger than its box over it: each
// look keeps this much room on every side.
constexpr int kOverflow = 8;

using CLook = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CLookKey = std::tuple<EThemedPart, int, int, int>;

void Render(EThemedPart part, wxWindow* pWindow, wxDC& dc, const wxRect& rect, int nFlags)
{
    wxRendererNative& renderer = wxRendererNative::Get();
    switch (part) {
    case EThemedPart::PushButton:
        renderer.DrawPushButton(pWindow, dc, rect, nFlags);
        break;
    case EThemedPart::CheckBox:
        renderer.DrawCheckBox(pWindow, dc, rect, nFlags);
        break;
    case EThemedPart::Radio:
        renderer.DrawRadioBitmap(pWindow, dc, rect, nFlags);
        break;
    }
}

// Drawn onto transparent pixels of cairo's own premultiplied kind: a toolkit bitmap would round its soft
// edges and faint shadows on the way in and out.
CLook MakeLook(EThemedPart part, wxWindow* pWindow, const wxSize& size, int nFlags)
{
    CLook look(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x + 2 * kOverflow, size.y + 2 * kOverflow),
               cairo_surface_destroy);
    cairo_t* pContext = cairo_create(look.get());
    {
        wxGCDC dc(wxGraphicsRenderer::GetDefaultRenderer()->CreateContextFromNativeContext(pContext));
        Render(part, pWindow, dc, wxRect(wxPoint(kOverflow, kOverflow), size), nFlags);
    }
    cairo_destroy(pContext);
    cairo_surface_flush(look.get());
    return look;
}

// The looks drawn for the theme now in use: another theme draws them anew.
std::map<CLookKey, CLook>& LooksOfTheme()
{
    static std::map<CLookKey, CLook> s_Looks;
    static std::string s_strTheme;
    gchar* pszTheme = nullptr;
    gboolean bDark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &pszTheme, "gtk-application-prefer-dark-theme", &bDark,
                 nullptr);
    std::string strTheme = (pszTheme ? pszTheme : "") + std::string(bDark ? "/dark" : "");
    g_free(pszTheme);
    if (strTheme != s_strTheme || s_Looks.size() >= kMaxLooks) {
        s_Looks.clear();
        s_strTheme = std::move(strTheme);
    }
    return s_Looks;
}

}  // namespace

void DrawThemedPart(EThemedPart part, wxWindow* pWindow, wxDC& dc, const wxRect& rect, int nFlags)
{
    cairo_t* pContext = CairoContextOf(dc);
    // Mirrored or scaled drawing is left to the renderer.
    if (!pContext || rect.IsEmpty() || dc.GetContentScaleFactor() != 1.0 ||
        dc.GetLayoutDirection() == wxLayout_RightToLeft) {
        Render(part, pWindow, dc, rect, nFlags);
        return;
    }
    auto& looks = LooksOfTheme();
    const CLookKey key{part, rect.width, rect.height, nFlags};
    auto it = looks.find(key);
    if (it == looks.end())
        it = looks.emplace(key, MakeLook(part, pWindow, rect.GetSize(), nFlags)).first;
    // The look's room for shadows is painted with it.
    PaintSurface(pContext, it->second.get(), wxRect(rect).Inflate(kOverflow));
}
