/*
 * Shows a scaled picture of one screen at a time, captured on first use and cached. ShowScreen
 * defers the work to a queued event, while ShowScreenNow presents and paints within the call. Both
 * go through Present, which points m_pCurrent at an entry owned by m_Cache or sets it to null;
 * Draw then places, scales and paints that entry. A cached picture stays as captured until
 * RemoveCurrent or ClearCache drops it.
 */
#include "screendesign/ui/ScreenPreviewWindow.h"

#include "platform/ui/wx/PaintNow.h"
#include "screendesign/ScreenPreviewFit.h"
#include "screendesign/ui/GetScreenShotInvisible.h"

#include <wx/dcbuffer.h>
#include <wx/region.h>
#include <wx/settings.h>

#include <algorithm>
#include <utility>

wxDEFINE_EVENT(EVT_SHOW_SCREEN_PREVIEW, wxCommandEvent);

namespace {
// Mode 6 of the imaging kit's resampling: a smooth reduction.
constexpr int kResizeMode = 6;
}  // namespace

CScreenPreviewWindow::CScreenPreviewWindow(wxWindow* pParent, wxWindowID nId, const wxPoint& position,
                                           const wxSize& size)
    : wxWindow(pParent, nId, position, size, wxBORDER_NONE)
{
    // The toolkit no longer erases the background, so Draw has to cover the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(EVT_SHOW_SCREEN_PREVIEW, &CScreenPreviewWindow::OnShowScreen, this);
    Bind(wxEVT_PAINT, &CScreenPreviewWindow::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

void CScreenPreviewWindow::ShowScreen(CTSYScreenBase* pScreen)
{
    // Requests collapse into one event: asking for A and then B before the event is handled
    // presents B only, and A is never captured.
    m_pRequested = pScreen;
    if (m_bRequestPosted)
        return;
    m_bRequestPosted = true;
    GetEventHandler()->QueueEvent(new wxCommandEvent(EVT_SHOW_SCREEN_PREVIEW, GetId()));
}

void CScreenPreviewWindow::RemoveCurrent()
{
    if (!m_pCurrent)
        return;
    // The predicate reads m_pCurrent, so the pointer is reset only after the erase, which frees
    // the entry it points to.
    std::erase_if(m_Cache, [this](const auto& pData) { return pData.get() == m_pCurrent; });
    m_pCurrent = nullptr;
    Refresh();
}

void CScreenPreviewWindow::ClearCache()
{
    m_Cache.clear();
    m_pCurrent = nullptr;
}

void CScreenPreviewWindow::ShowScreenNow(CTSYScreenBase* pScreen)
{
    Present(pScreen);
    PaintNow(*this, [this](wxDC& dc) { Draw(dc); });
}

void CScreenPreviewWindow::OnShowScreen(wxCommandEvent&)
{
    // Cleared before Present, so that a request arriving during the capture posts an event of its
    // own.
    m_bRequestPosted = false;
    Present(std::exchange(m_pRequested, nullptr));
}

void CScreenPreviewWindow::Present(CTSYScreenBase* pScreen)
{
    m_pCurrent = nullptr;
    if (pScreen) {
        // The address alone is the key. An entry has to be dropped before its screen is destroyed,
        // or a new screen at the same address would get the old picture.
        const auto it = std::find_if(m_Cache.begin(), m_Cache.end(),
                                     [pScreen](const auto& pData) { return pData->m_pScreen == pScreen; });
        if (it != m_Cache.end()) {
            m_pCurrent = it->get();
        } else {
            auto pData = std::make_unique<CScreenPreviewData>(pScreen);
            CGetScreenShotInvisible::Capture(this, pScreen, pData->m_Picture);
            // A failed capture is not cached, so the next request for the screen tries again and
            // the window stays empty until then.
            if (pData->m_Picture.HasImage()) {
                pData->m_nWidth = pData->m_Picture.GetWidth();
                pData->m_nHeight = pData->m_Picture.GetHeight();
                // Moving the unique_ptr into the cache leaves the object where it is, so this
                // pointer stays valid.
                m_pCurrent = pData.get();
                m_Cache.push_back(std::move(pData));
            }
        }
    }
    Refresh();
}

// Needs a current entry; Draw calls it only for a nonempty picture rectangle, which implies one.
// The scaled copy is made again only when the size differs.
const CRgbSurface* CScreenPreviewWindow::GetScaled(const wxSize& size)
{
    CScreenPreviewData& data = *m_pCurrent;
    if (!data.m_Scaled.IsOk() || data.m_Scaled.GetSize() != size) {
        CISImageEx scaled;
        // Scaling starts from the full-size picture each time, so repeated resizing does not add
        // up losses.
        if (scaled.ResizeFrom(data.m_Picture, size.GetWidth(), size.GetHeight(), kResizeMode) == 0 &&
            scaled.GetBitDepth() == 24)
            data.m_Scaled.Assign(scaled.GetImageBits(), size.GetWidth(), size.GetHeight());
        else
            data.m_Scaled.Assign(nullptr, 0, 0);
    }
    return data.m_Scaled.IsOk() ? &data.m_Scaled : nullptr;
}

void CScreenPreviewWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

wxRect CScreenPreviewWindow::GetPictureRect(const wxRect& client) const
{
    if (!m_pCurrent)
        return {};
    const CRect rcClient(0, 0, client.GetWidth(), client.GetHeight());
    CRect rcArea(rcClient);
    rcArea.DeflateRect(CScreenPreviewFit::kMargin, CScreenPreviewFit::kMargin);
    const CSize picture(m_pCurrent->m_nWidth, m_pCurrent->m_nHeight);
    const int nPercent = CScreenPreviewFit::GetFitPercent(CRect(0, 0, picture.cx, picture.cy), rcArea);
    const CSize drawn = CScreenPreviewFit::GetDrawSize(picture, nPercent);
    // A very small window can leave no room for the picture; the empty rectangle makes Draw skip
    // it.
    if (drawn.cx <= 0 || drawn.cy <= 0)
        return {};
    const CPoint origin = CScreenPreviewFit::GetDrawOrigin(rcClient, drawn);
    return {origin.x, origin.y, drawn.cx, drawn.cy};
}

void CScreenPreviewWindow::Draw(wxDC& dc)
{
    const wxRect client = GetClientRect();
    wxRect picture = GetPictureRect(client);
    const CRgbSurface* pScaled = picture.IsEmpty() ? nullptr : GetScaled(picture.GetSize());
    // Without a scaled copy the rectangle is emptied too, so the fill covers the whole client area
    // and the last step never uses the null pointer.
    if (!pScaled)
        picture = wxRect();
    // Only around the picture: drawn straight onto the display, a fill under it would show first.
    wxRegion around(client);
    if (!picture.IsEmpty())
        around.Subtract(picture);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    for (wxRegionIterator part(around); part; ++part)
        dc.DrawRectangle(part.GetRect());
    // The sunken edge: shadow top and left, highlight bottom and right.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    // DrawLine leaves out its end point, so each line starts on the corner the one before it
    // omitted. In a 100 by 80 client the last line runs from x 99 to -1 and so still colours x 0.
    dc.DrawLine(client.GetLeft(), client.GetBottom(), client.GetLeft(), client.GetTop());
    dc.DrawLine(client.GetLeft(), client.GetTop(), client.GetRight(), client.GetTop());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawLine(client.GetRight(), client.GetTop(), client.GetRight(), client.GetBottom());
    dc.DrawLine(client.GetRight(), client.GetBottom(), client.GetLeft() - 1, client.GetBottom());
    if (!picture.IsEmpty())
        pScaled->Draw(dc, picture.GetPosition());
}
