/*
 * Draws a themed push button with image, label and arrow, and turns mouse and key input into
 * wxEVT_BUTTON. A left press sets the pushed state and captures the mouse; the release clears both
 * and, if it lands inside, goes through OnClicked to SendClick. The pushed state also feeds the
 * painting, so each change of it is followed by a Refresh.
 */
#include "common/ui/VLXTPopupButton.h"

#include "platform/ui/wx/AccessibleButton.h"
#include "platform/ui/wx/DefaultAttributesOnce.h"
#include "platform/ui/wx/ThemedLook.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

constexpr int kImageLayoutHeight = 16;  // the image height the layout assumes
constexpr int kImageLeft = 5;
constexpr int kTextGap = 10;

}  // namespace

CVLXTPopupButton::CVLXTPopupButton(wxWindow* pParent, wxWindowID nId, const wxString& strLabel, const wxBitmap& image)
    : wxControl(pParent, nId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS),
      m_Image(image)
{
    SetLabel(strLabel);
    ExposeAsPushButton(*this, GetLabelText());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Needs the label set above, as the best size is measured from it. During construction this
    // class's own DoGetBestClientSize answers, not an override in a derived class.
    SetInitialSize();
    Bind(wxEVT_PAINT, &CVLXTPopupButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CVLXTPopupButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CVLXTPopupButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVLXTPopupButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_UP, &CVLXTPopupButton::OnKeyUp, this);
}

void CVLXTPopupButton::SetDownArrow(bool bDown)
{
    m_bDownArrow = bDown;
    Refresh();
}

std::vector<SArrowLine> CVLXTPopupButton::ArrowLines() const
{
    const wxSize size = GetClientSize();
    return CPopupArrow::Lines(CRect(0, 0, size.x, size.y), m_nArrowWidth, m_bDownArrow, m_bPushed);
}

wxSize CVLXTPopupButton::DoGetBestClientSize() const
{
    const wxSize text = GetTextExtent(GetLabelText());
    const int nImage = m_Image.IsOk() ? m_Image.GetWidth() : 0;
    // A 16 pixel wide image and a text of 60 x 15 give 16 + 10 + 60 + 10 = 96 plus the arrow's
    // width, and a height of 16 + 12 = 28.
    return wxSize(nImage + kTextGap + text.x + kTextGap + m_nArrowWidth, std::max(text.y, kImageLayoutHeight) + 12);
}

void CVLXTPopupButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    // The parent's colour shows wherever the themed button leaves its rectangle uncovered.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    int nFlags = m_bPushed ? static_cast<int>(wxCONTROL_PRESSED) : 0;
    if (!IsEnabled())
        nFlags |= wxCONTROL_DISABLED;
    if (HasFocus())
        nFlags |= wxCONTROL_FOCUSED;
    DrawThemedPart(EThemedPart::PushButton, this, dc, rect, nFlags);
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    DrawContent(dc, rect);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    for (const SArrowLine& line : ArrowLines())
        dc.DrawLine(line.nLeft, line.nY, line.nRight, line.nY);
}

void CVLXTPopupButton::DrawContent(wxDC& dc, const wxRect& rect)
{
    // A fixed sample sets the text height, so the baseline does not depend on the label. In a
    // height of 28 with a text height of 15, the text starts at 6 + 1 = 7 and the image at 6 + 2 =
    // 8.
    const int nTextHeight = dc.GetTextExtent("ABC123").y;
    const int nImageWidth = m_Image.IsOk() ? m_Image.GetWidth() : 0;
    if (m_Image.IsOk())
        dc.DrawBitmap(m_Image, kImageLeft, (rect.height - kImageLayoutHeight) / 2 + 2, true);
    dc.DrawText(GetLabelText(), nImageWidth + kTextGap, (rect.height - nTextHeight) / 2 + 1);
}

void CVLXTPopupButton::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    SetFocus();
    m_bPushed = true;
    if (IsShownOnScreen() && !HasCapture())  // a hidden window cannot take the mouse
        CaptureMouse();
    Refresh();
    event.Skip();
}

void CVLXTPopupButton::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // A release without a press on this button, or after the capture was lost, is no click.
    if (!m_bPushed)
        return;
    // The pushed state and the capture are given up before OnClicked, because the owner's handler
    // may open a menu and must not run while this button holds the mouse.
    m_bPushed = false;
    if (HasCapture())
        ReleaseMouse();
    Refresh();
    if (wxRect(GetClientSize()).Contains(event.GetPosition()))
        OnClicked(event.GetPosition());
}

void CVLXTPopupButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The press is dropped without a click; wxWidgets requires a window that captures the mouse to
    // handle this event.
    m_bPushed = false;
    Refresh();
}

void CVLXTPopupButton::OnKeyUp(wxKeyEvent& event)
{
    // Keys click on release and go straight to SendClick, so an override of OnClicked, which
    // expects a mouse position, is not called for them.
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_RETURN)
        SendClick();
    else
        event.Skip();
}

void CVLXTPopupButton::OnClicked(const wxPoint&)
{
    SendClick();
}

void CVLXTPopupButton::SendClick()
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}

wxVisualAttributes CVLXTPopupButton::GetDefaultAttributes() const
{
    return DefaultAttributesOnce<CVLXTPopupButton>([this] { return wxControl::GetDefaultAttributes(); });
}
