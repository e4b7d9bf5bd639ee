/*
 * Moves one state value between normal, hover and pressed from mouse events and a poll timer, and
 * repaints with the picture that belongs to it. The first motion over a normal button enters hover
 * and starts the timer; its ticks then notice a held left button or a cursor that has gone.
 * Painting goes through RenderFace, which captures the background when first needed and keeps it
 * until PicturesChanged drops it. The handlers here never leave the disabled state; that takes a
 * SetState call from outside.
 */
#include "common/ui/VLISImageButton.h"

#include "common/ui/WxImageConversion.h"
#include "platform/ui/wx/DefaultAttributesOnce.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

CVLISImageButton::CVLISImageButton(wxWindow* pParent, wxWindowID nId, const wxPoint& position)
    : wxControl(pParent, nId, position, wxSize(16, 16), wxBORDER_NONE),
      m_PollTimer(this, ID_POLL_TIMER)
{
    // wxAutoBufferedPaintDC requires this style: OnPaint covers the whole area and no separate
    // erase runs first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CVLISImageButton::OnPaint, this);
    Bind(wxEVT_MOTION, &CVLISImageButton::OnMouseMove, this);
    Bind(wxEVT_TIMER, &CVLISImageButton::OnPollTimer, this, ID_POLL_TIMER);
    Bind(wxEVT_LEFT_DOWN, &CVLISImageButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CVLISImageButton::OnLeftUp, this);
    Bind(wxEVT_SET_CURSOR, &CVLISImageButton::OnSetCursor, this);
}

void CVLISImageButton::PicturesChanged()
{
    const wxSize picture(m_Normal.GetWidth(), m_Normal.GetHeight());
    if (m_Normal.HasImage() && GetSize() != picture) {
        SetMinSize(picture);  // so that a sizer keeps the picture's size too
        SetSize(picture);  // the position is kept
    }
    // Dropping the copy makes the next RenderFace capture again, for the place and size the button
    // has now.
    m_Background = wxBitmap();
    Refresh();
}

void CVLISImageButton::SetState(ImageButtonState nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    Refresh();
}

const CISImageEx& CVLISImageButton::StatePicture() const
{
    switch (m_nState) {
    case IMAGEBUTTON_HOVER:
        return m_Hover;
    case IMAGEBUTTON_PRESSED:
        return m_Pressed;
    case IMAGEBUTTON_DISABLED:
        return m_Disabled;
    default:
        return m_Normal;
    }
}

void CVLISImageButton::CaptureBackground()
{
    const wxRect rect = GetRect();
    if (m_pBackground && m_pBackground->HasImage()) {
        // A button that reaches past the picture gets a smaller bitmap: at x 90 with width 16 over
        // a picture 100 wide, 10 columns are cut out and RenderFace leaves the other 6 white.
        const wxRect inside = rect.Intersect(wxRect(0, 0, m_pBackground->GetWidth(), m_pBackground->GetHeight()));
        if (!inside.IsEmpty()) {
            m_Background = wxBitmap(ToWxImage(*m_pBackground).GetSubImage(inside));
            return;
        }
    }
    // Without the owner's picture the parent's own background colour stands for it.
    m_Background = wxBitmap(rect.width, rect.height, 24);
    wxMemoryDC dc(m_Background);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
}

wxBitmap CVLISImageButton::RenderFace()
{
    if (!m_Background.IsOk())
        CaptureBackground();
    const wxSize size = GetSize();
    wxBitmap face(size.x, size.y, 24);
    wxMemoryDC dc(face);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.DrawBitmap(m_Background, 0, 0);
    const CISImageEx& picture = StatePicture();
    if (picture.HasImage())
        dc.DrawBitmap(wxBitmap(ToWxImage(picture)), 0, 0);
    // The bitmap must leave the memory DC before it is returned, or the caller could not reliably
    // draw it through another DC.
    dc.SelectObject(wxNullBitmap);
    return face;
}

bool CVLISImageButton::IsCursorOver() const
{
    return GetScreenRect().Contains(wxGetMousePosition());
}

void CVLISImageButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.DrawBitmap(RenderFace(), 0, 0);
}

void CVLISImageButton::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (m_nState != IMAGEBUTTON_NORMAL)
        return;
    SetState(IMAGEBUTTON_HOVER);
    m_PollTimer.Start(kPollMilliseconds);
}

void CVLISImageButton::OnPollTimer(wxTimerEvent&)
{
    if (m_nState == IMAGEBUTTON_DISABLED)
        return;
    // Leaving the button ends a press as well as hover, so a button held down and dragged out
    // returns to normal, and polling rests until the next motion over it.
    if (!IsCursorOver()) {
        m_PollTimer.Stop();
        SetState(IMAGEBUTTON_NORMAL);
    } else if (wxGetMouseState().LeftIsDown()) {
        SetState(IMAGEBUTTON_PRESSED);
    }
}

void CVLISImageButton::OnLeftDown(wxMouseEvent&)
{
    // No skip: the press is tracked here, not by the system.
    if (m_nState != IMAGEBUTTON_PRESSED && m_nState != IMAGEBUTTON_DISABLED)
        SetState(IMAGEBUTTON_PRESSED);
}

void CVLISImageButton::OnLeftUp(wxMouseEvent& event)
{
    if (m_nState == IMAGEBUTTON_DISABLED)
        return;
    // The state changes before the event goes out, so a click handler sees the button already
    // normal and may disable it without being overruled here.
    SetState(IMAGEBUTTON_NORMAL);
    if (!wxRect(GetSize()).Contains(event.GetPosition()))
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

void CVLISImageButton::OnSetCursor(wxSetCursorEvent& event)
{
    if (m_nState == IMAGEBUTTON_DISABLED) {
        event.Skip();
        return;
    }
    event.SetCursor(wxCursor(wxCURSOR_HAND));
}

wxVisualAttributes CVLISImageButton::GetDefaultAttributes() const
{
    return DefaultAttributesOnce<CVLISImageButton>([this] { return wxControl::GetDefaultAttributes(); });
}
