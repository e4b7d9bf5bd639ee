#pragma once
// A scrollable canvas larger than a window's client area. The window (created with wxHSCROLL | wxVSCROLL)
// owns the scroller and forwards its scroll, wheel and size events; the scroller keeps both scroll bars,
// the scroll position and the window's contents in step, moving the contents with the window's scroll
// function, so the window paints in client coordinates offset by the scroll position.

#include <wx/event.h>
#include <wx/gdicmn.h>

class wxWindow;

class CCanvasScroller {
public:
    /// Pixels per line step of the arrows and of one wheel line.
    static constexpr int kLineStep = 60;
    /// Wheel lines that mean "one page" (the system's page setting).
    static constexpr int kWheelPage = -1;

    CCanvasScroller() = default;
    ~CCanvasScroller() { DetachWnd(); }
    CCanvasScroller(const CCanvasScroller&) = delete;
    CCanvasScroller& operator=(const CCanvasScroller&) = delete;

    void AttachWnd(wxWindow* pWindow) { m_pWindow = pWindow; }
    void DetachWnd() { m_pWindow = nullptr; }

    /// The canvas size in pixels; the bars follow when a window is attached.
    void SetDisplaySize(int nWidth, int nHeight);
    void OnSize() { UpdateScrollBars(); }
    /// A scroll event of either bar (line, page, thumb track and thumb release; others do nothing).
    void OnScroll(const wxScrollWinEvent& event);
    void OnHScroll(wxEventType code, int nTrackPosition) { Scroll(wxHORIZONTAL, code, nTrackPosition); }
    void OnVScroll(wxEventType code, int nTrackPosition) { Scroll(wxVERTICAL, code, nTrackPosition); }
    /// False, scrolling nothing, without a window or when the canvas fits vertically.
    bool OnMouseWheel(const wxMouseEvent& event);
    /// nLines: the system's wheel lines per notch, or kWheelPage; delta 120 per notch, above 0 up.
    bool OnMouseWheel(int nDelta, int nLines);
    /// Fits page sizes and positions to the client area and the canvas, and moves the contents by what
    /// the positions changed.
    void UpdateScrollBars();
    /// Back to position 0 in the directions asked, the contents moved back with it.
    void ScrollToOrigin(bool bHorizontal, bool bVertical);

    wxSize& PageSize() { return m_PageSize; }
    wxSize& DisplaySize() { return m_DisplaySize; }
    wxPoint& ScrollPosition() { return m_ScrollPosition; }

private:
    void Scroll(int nOrient, wxEventType code, int nTrackPosition);
    void ScrollBy(int nOrient, int nStep);
    wxSize ClientSizeWithoutBars() const;
    static int& Along(wxSize& size, int nOrient) { return nOrient == wxHORIZONTAL ? size.x : size.y; }
    static int& Along(wxPoint& point, int nOrient) { return nOrient == wxHORIZONTAL ? point.x : point.y; }
    int FitDirection(int nOrient, int nClient);

    wxWindow* m_pWindow = nullptr;
    wxSize m_PageSize{0, 0};
    wxSize m_DisplaySize{0, 0};
    wxPoint m_ScrollPosition{0, 0};
};
