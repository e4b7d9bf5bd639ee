#pragma once
// A push button with a small arrow at its right edge (pointing right, or down), for buttons whose owner shows
// a menu when they are clicked. A click sends wxEVT_BUTTON.

#include "common/PopupArrow.h"

#include <wx/bitmap.h>
#include <wx/control.h>

class CVLXTPopupButton : public wxControl {
public:
    CVLXTPopupButton(wxWindow* pParent, wxWindowID nId, const wxString& strLabel, const wxBitmap& image = wxNullBitmap);
    wxVisualAttributes GetDefaultAttributes() const override;

    void SetDownArrow(bool bDown);
    bool IsDownArrow() const { return m_bDownArrow; }
    int GetArrowWidth() const { return m_nArrowWidth; }
    bool IsPushed() const { return m_bPushed; }
    /// The lines of the arrow as the button draws it now.
    std::vector<SArrowLine> ArrowLines() const;

protected:
    /// Image at the left, text beside it.
    virtual void DrawContent(wxDC& dc, const wxRect& rect);
    /// A click released over the button (client coordinates).
    virtual void OnClicked(const wxPoint& point);
    void SendClick();
    const wxBitmap& GetImage() const { return m_Image; }

    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    bool m_bDownArrow = false;
    int m_nArrowWidth = CPopupArrow::kDefaultAreaWidth;
    bool m_bPushed = false;
    wxBitmap m_Image;
};
