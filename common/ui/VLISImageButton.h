#pragma once
// An image button drawn from four state pictures (normal, hover, pressed, disabled) over the background
// beneath it; hovering is followed by a poll timer. A click released over the button sends wxEVT_BUTTON.

#include "common/ISImageEx.h"

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/timer.h>

enum ImageButtonState : int {
    IMAGEBUTTON_NORMAL = 0,
    IMAGEBUTTON_HOVER = 1,
    IMAGEBUTTON_PRESSED = 2,
    IMAGEBUTTON_DISABLED = 3,
};

class CVLISImageButton : public wxControl {
public:
    static constexpr int kPollMilliseconds = 30;

    CVLISImageButton(wxWindow* pParent, wxWindowID nId, const wxPoint& position = wxDefaultPosition);
    wxVisualAttributes GetDefaultAttributes() const override;

    CISImageEx m_Normal;
    CISImageEx m_Hover;
    CISImageEx m_Pressed;
    CISImageEx m_Disabled;
    /// The owner's picture of the parent's background (parent client coordinates); may be null.
    CISImageEx* m_pBackground = nullptr;

    /// The owner sets the pictures, then calls this: the button takes the normal picture's size.
    void PicturesChanged();
    void SetState(ImageButtonState nState);
    ImageButtonState GetState() const { return m_nState; }
    bool IsPollRunning() const { return m_PollTimer.IsRunning(); }
    /// What the button shows now: the background with the picture of its state over it.
    wxBitmap RenderFace();

private:
    enum { ID_POLL_TIMER = 1 };

    const CISImageEx& StatePicture() const;
    void CaptureBackground();
    bool IsCursorOver() const;

    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnPollTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    ImageButtonState m_nState = IMAGEBUTTON_NORMAL;
    wxTimer m_PollTimer;
    wxBitmap m_Background;
};
