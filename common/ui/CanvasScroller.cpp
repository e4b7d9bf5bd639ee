/*
 * Scrolls a canvas larger than its window and keeps the window's scroll bars in step with it. Bar
 * events pass through Scroll and wheel events through OnMouseWheel, and both end in ScrollBy,
 * which limits the step, moves the bar and shifts the pixels. SetDisplaySize and UpdateScrollBars
 * instead recompute page, position and bar from the client size. Both paths share m_DisplaySize,
 * m_PageSize and m_ScrollPosition, where Along picks the part for one direction.
 */
#include "common/ui/CanvasScroller.h"

#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWheelNotch = 120;
constexpr int kLinesPerLineStep = 3;  // the wheel lines the desktop sets for one line step

}  // namespace

// Without a window the size is only stored, and no bar is touched.
void CCanvasScroller::SetDisplaySize(int nWidth, int nHeight)
{
    m_DisplaySize = wxSize(nWidth, nHeight);
    if (m_pWindow)
        UpdateScrollBars();
}

void CCanvasScroller::OnScroll(const wxScrollWinEvent& event)
{
    Scroll(event.GetOrientation(), event.GetEventType(), event.GetPosition());
}

// Line and page events are relative, but a thumb event carries an absolute position, so the
// current one is subtracted to get a step. Other events are ignored.
void CCanvasScroller::Scroll(int nOrient, wxEventType code, int nTrackPosition)
{
    if (!m_pWindow)
        return;
    const int nPage = Along(m_PageSize, nOrient);
    int nStep = 0;
    if (code == wxEVT_SCROLLWIN_LINEUP)
        nStep = -kLineStep;
    else if (code == wxEVT_SCROLLWIN_LINEDOWN)
        nStep = kLineStep;
    else if (code == wxEVT_SCROLLWIN_PAGEUP)
        nStep = -nPage;
    else if (code == wxEVT_SCROLLWIN_PAGEDOWN)
        nStep = nPage;
    else if (code == wxEVT_SCROLLWIN_THUMBTRACK || code == wxEVT_SCROLLWIN_THUMBRELEASE)
        nStep = nTrackPosition - Along(m_ScrollPosition, nOrient);
    else
        return;
    ScrollBy(nOrient, nStep);
}

// The step is cut to what is left. With a display of 1000, a page of 300 and position 650, a step
// of 100 becomes 50. The lower limit is applied last, so the position never goes below 0.
void CCanvasScroller::ScrollBy(int nOrient, int nStep)
{
    int& nPosition = Along(m_ScrollPosition, nOrient);
    const int nMaximum = Along(m_DisplaySize, nOrient) - Along(m_PageSize, nOrient);
    if (nPosition + nStep > nMaximum)
        nStep = nMaximum - nPosition;
    if (nPosition + nStep < 0)
        nStep = -nPosition;
    if (nStep == 0)
        return;
    nPosition += nStep;
    // The bar and the pixels move separately. The contents move against the step: scrolling down
    // by 10 shifts them up by 10.
    m_pWindow->SetScrollPos(nOrient, nPosition, true);
    if (nOrient == wxHORIZONTAL)
        m_pWindow->ScrollWindow(-nStep, 0);
    else
        m_pWindow->ScrollWindow(0, -nStep);
}

bool CCanvasScroller::OnMouseWheel(const wxMouseEvent& event)
{
    // Devices report different deltas for one notch, so the rotation is scaled to 120 per notch:
    // 30 of a delta of 30 becomes 120. The fallback also avoids a division by zero.
    const int nWheelDelta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : kWheelNotch;
    const int nLines = event.IsPageScroll() ? kWheelPage : event.GetLinesPerAction();
    return OnMouseWheel(event.GetWheelRotation() * kWheelNotch / nWheelDelta, nLines);
}

// The check for an empty range matters because FitDirection sets the page to 0 when the canvas
// fits, and ScrollBy would then allow steps up to the whole display size. False tells the caller
// that nothing was scrolled.
bool CCanvasScroller::OnMouseWheel(int nDelta, int nLines)
{
    // A bar range of one value or none is an empty range: the canvas fits.
    if (!m_pWindow || m_pWindow->GetScrollRange(wxVERTICAL) <= 1)
        return false;
    const int nDirection = nDelta <= 0 ? 1 : -1;
    if (nLines == kWheelPage) {
        ScrollBy(wxVERTICAL, nDirection * m_PageSize.y);
        return true;
    }
    // Two notches at 3 lines each give 3 * 2 / 3 = 2 line steps. Less than a notch divides to 0
    // and is raised to one step.
    const int nCount = std::max(nLines * (std::abs(nDelta) / kWheelNotch) / kLinesPerLineStep, 1);
    ScrollBy(wxVERTICAL, nDirection * nCount * kLineStep);
    return true;
}

void CCanvasScroller::UpdateScrollBars()
{
    if (!m_pWindow)
        return;
    // Measured once before either bar changes, so that showing or hiding the first bar can't alter
    // the size used for the second.
    const wxSize client = ClientSizeWithoutBars();
    const int nDeltaX = FitDirection(wxHORIZONTAL, client.x);
    const int nDeltaY = FitDirection(wxVERTICAL, client.y);
    if (nDeltaX != 0 || nDeltaY != 0)
        m_pWindow->ScrollWindow(nDeltaX, nDeltaY);
}

// The page, the position and the bar of one direction; returns how far the contents must move.
int CCanvasScroller::FitDirection(int nOrient, int nClient)
{
    const int nDisplay = Along(m_DisplaySize, nOrient);
    int& nPage = Along(m_PageSize, nOrient);
    int& nPosition = Along(m_ScrollPosition, nOrient);
    // Read before SetScrollbar changes it, because it tells where the contents are currently
    // drawn.
    const int nBarPosition = m_pWindow->GetScrollPos(nOrient);
    if (nClient >= nDisplay) {
        nPage = 0;
        nPosition = 0;
        m_pWindow->SetScrollbar(nOrient, 0, 0, 0, true);
        return nBarPosition;
    }
    // Scales the position with the page: position 200 at page 400 becomes 300 when the client
    // grows to 600. nPage must still hold the old size here, and the wider type keeps the product
    // from overflowing.
    if (nPage > 0 && nPosition > 0)
        nPosition = static_cast<int>(static_cast<long long>(nPosition) * nClient / nPage);
    nPage = nClient;
    nPosition = std::min(nPosition, nDisplay - nClient - 1);
    m_pWindow->SetScrollbar(nOrient, nPosition, nPage, nDisplay, true);
    return nBarPosition - nPosition;
}

// The client area as it is without scroll bars: a bar that takes room gives it back.
wxSize CCanvasScroller::ClientSizeWithoutBars() const
{
    wxSize client = m_pWindow->GetClientSize();
    const wxSize window = m_pWindow->GetSize();
    const int nBarWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pWindow);
    const int nBarHeight = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, m_pWindow);
    // A difference smaller than a bar is taken as border and left alone. With a window of 500, a
    // client of 485 and a bar of 15, the result is 500.
    if (nBarWidth > 0 && window.x - client.x >= nBarWidth)
        client.x += nBarWidth;
    if (nBarHeight > 0 && window.y - client.y >= nBarHeight)
        client.y += nBarHeight;
    return client;
}

// A direction that already stands at 0, or has no page because the canvas fits, is skipped and not
// redrawn.
void CCanvasScroller::ScrollToOrigin(bool bHorizontal, bool bVertical)
{
    if (!m_pWindow)
        return;
    for (const int nOrient : {wxHORIZONTAL, wxVERTICAL}) {
        if (!(nOrient == wxHORIZONTAL ? bHorizontal : bVertical))
            continue;
        int& nPosition = Along(m_ScrollPosition, nOrient);
        if (Along(m_DisplaySize, nOrient) <= 0 || Along(m_PageSize, nOrient) <= 0 || nPosition <= 0)
            continue;
        // The old position is kept because it is the distance the contents have to move back,
        // right or down.
        const int nOld = nPosition;
        nPosition = 0;
        m_pWindow->SetScrollPos(nOrient, 0, true);
        if (nOrient == wxHORIZONTAL)
            m_pWindow->ScrollWindow(nOld, 0);
        else
            m_pWindow->ScrollWindow(0, nOld);
    }
}
