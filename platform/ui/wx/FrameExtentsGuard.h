#pragma once
// A window that the window manager lets go of (hidden or closed) is given frame extents of nought, and wx
// takes the extents any window reports for the frame of every window: after a dialog closed, the next new
// window was sized and placed as if it had no frame, and its first showing, held back until the window
// manager names the frame, lost the place the program gave it (a sheet opened over a window came up at the
// screen's corner). While the guard lives, a top-level window that is not mapped is not heard on its
// property changes; mapped again, it is.

class CFrameExtentsGuard {
public:
    /// Watches every top-level window of the program for the guard's lifetime.
    CFrameExtentsGuard();
    ~CFrameExtentsGuard();
    CFrameExtentsGuard(const CFrameExtentsGuard&) = delete;
    CFrameExtentsGuard& operator=(const CFrameExtentsGuard&) = delete;

private:
    unsigned long m_nUnmapHook = 0;
    unsigned long m_nMapHook = 0;
};
