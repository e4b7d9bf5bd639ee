#pragma once
// The small live picture of a screen that the screen pages show: a request is posted and rendered when it
// arrives, and a newer request replaces one not yet arrived; one picture per screen is kept, so going back
// to a screen costs nothing; the picture is scaled down to fit and centred in a sunken frame.

#include "screendesign/ui/ScreenPreviewData.h"

#include <wx/window.h>

#include <memory>
#include <vector>

/// Shows the newest requested screen.
wxDECLARE_EVENT(EVT_SHOW_SCREEN_PREVIEW, wxCommandEvent);

class CScreenPreviewWindow : public wxWindow {
public:
    CScreenPreviewWindow(wxWindow* pParent, wxWindowID nId, const wxPoint& position, const wxSize& size);

    /// Posts the request; returns at once. Null shows nothing.
    void ShowScreen(CTSYScreenBase* pScreen);
    /// Renders the screen (unless its picture is kept) and paints it on the display before returning.
    void ShowScreenNow(CTSYScreenBase* pScreen);
    /// Forgets the current picture (its screen was edited), so the next request renders it anew.
    void RemoveCurrent();
    void ClearCache();
    const CScreenPreviewData* GetCurrent() const { return m_pCurrent; }
    int GetCacheSize() const { return static_cast<int>(m_Cache.size()); }

private:
    void OnShowScreen(wxCommandEvent& event);
    void Present(CTSYScreenBase* pScreen);
    void OnPaint(wxPaintEvent& event);
    void Draw(wxDC& dc);
    /// Where the scaled picture goes in the client rectangle; empty without one.
    wxRect GetPictureRect(const wxRect& client) const;
    /// The current picture's scaled copy at the size, made anew only when the size changed; null when the
    /// picture cannot be scaled.
    const CRgbSurface* GetScaled(const wxSize& size);

    std::vector<std::unique_ptr<CScreenPreviewData>> m_Cache;  // newest last
    CScreenPreviewData* m_pCurrent = nullptr;
    // Read when the posted request arrives, so a screen deleted and followed by a newer request is never read.
    CTSYScreenBase* m_pRequested = nullptr;
    bool m_bRequestPosted = false;
};
