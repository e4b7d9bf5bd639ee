/*
 * Paints a push button by hand and turns mouse and key input into one click message for the
 * control's model. The event handlers only change the pressed, hover, default and theme flags and
 * ask for a repaint; OnPaint reads them all and picks the look. Mouse release, keys and PostClick
 * all end in Click, which is the single place that sends the message. Custom colours take
 * precedence over the theme.
 */
#include "screens/ui/TSYButton.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/StyleData.h"
#include "screens/ui/ScreenCrtrMeasure.h"

#include "platform/ui/wx/DefaultAttributesOnce.h"
#include "platform/ui/wx/ThemedLook.h"
#include "platform/win32/SysColor.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}

CTSYButton::CTSYButton(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), wxBORDER_NONE),
      m_strCaption(spec.strText)
{
    // The toolkit then erases nothing beforehand, so OnPaint has to cover the whole client area
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CTSYButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CTSYButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click instead of a press; without this
    // binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &CTSYButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CTSYButton::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CTSYButton::OnKeyDown, this);
    Bind(wxEVT_ENTER_WINDOW, &CTSYButton::OnHover, this);
    Bind(wxEVT_LEAVE_WINDOW, &CTSYButton::OnHover, this);
    Bind(wxEVT_SET_FOCUS, &CTSYButton::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CTSYButton::OnFocus, this);
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

void CTSYButton::SetText(const CString& strText)
{
    m_strCaption = strText;
    Refresh();
}

void CTSYButton::SetUseTheme(bool bUseTheme)
{
    m_bUseTheme = bUseTheme;
    Refresh();
}

void CTSYButton::SetDefaultButtonStyle(bool bDefault)
{
    m_bDefault = bDefault;
    Refresh();
}

void CTSYButton::PostClick()
{
    // The click runs from the event loop after the current handler has returned, so whether the
    // button is still live is asked then, not now.
    CallAfter([this] {
        if (IsLive())
            Click();
    });
}

void CTSYButton::Click()
{
    // Without a model there is nobody to tell, and the click is dropped.
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendClick(*pModel);
}

void CTSYButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect rect = GetClientRect();
    const CStyleData* pColors = GetCustomColors();
    if (m_bUseTheme && !pColors)
        DrawThemed(dc, rect);
    else
        DrawInColors(dc, rect);
    dc.SetFont(GetFont());
    COLORREF text = pColors ? pColors->m_CBTNTXT : GetSysColor(COLOR_BTNTEXT);
    // The grey of a disabled button overrides the screen's own caption colour as well.
    if (!IsEnabled())
        text = GetSysColor(COLOR_GRAYTEXT);
    dc.SetTextForeground(ToWxColour(text));
    // wxRect's right and bottom are the last pixels inside, CRect's lie one past them: a width of
    // 75 from 0 gives GetRight() 74 and a right edge of 75.
    CRect rcCaption(rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1);
    if (m_bPressed)
        rcCaption.OffsetRect(1, 1);
    CScreenCrtrMeasure::DrawText(dc, m_strCaption, rcCaption, kCaptionFormat);
    // The inset is made on a copy, since Deflate with one argument changes the rectangle it is
    // called on.
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(rect).Deflate(4));
}

// The defaulted look also goes to a focused button that the mouse is not over, pressed or not.
void CTSYButton::DrawThemed(wxDC& dc, const wxRect& rect)
{
    int nFlags = 0;
    if (m_bDefault || (HasFocus() && !m_bHover))
        nFlags |= wxCONTROL_ISDEFAULT;
    if (m_bHover)
        nFlags |= wxCONTROL_CURRENT;
    if (m_bPressed)
        nFlags |= wxCONTROL_PRESSED;
    if (!IsEnabled())
        nFlags |= wxCONTROL_DISABLED;
    DrawThemedPart(EThemedPart::PushButton, this, dc, rect, nFlags);
}

// The face is filled first and the border drawn over it: a single shadow frame when pressed,
// otherwise a bevel two pixels wide, light at the top left and dark at the bottom right.
void CTSYButton::DrawInColors(wxDC& dc, const wxRect& rect)
{
    const CStyleData* pColors = GetCustomColors();
    // Takes the screen's colour through the member pointer, or the system colour when the screen
    // has none.
    auto pick = [pColors](COLORREF CStyleData::*pMember, int nSystem) {
        return wxPen(ToWxColour(pColors ? pColors->*pMember : GetSysColor(nSystem)));
    };
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(pColors ? pColors->m_C3DFACE : GetSysColor(COLOR_BTNFACE))));
    dc.DrawRectangle(rect);
    const int l = rect.x, t = rect.y, r = rect.GetRight(), b = rect.GetBottom();
    if (m_bPressed) {
        dc.SetPen(pick(&CStyleData::m_C3DSH, COLOR_BTNSHADOW));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rect);
        return;
    }
    dc.SetPen(pick(&CStyleData::m_C3DHLT, COLOR_BTNHIGHLIGHT));
    dc.DrawLine(l, b - 1, l, t);
    // DrawLine leaves out its end point, so the top line stops one pixel before the right edge and
    // leaves that corner to the dark line.
    dc.DrawLine(l, t, r, t);
    dc.SetPen(pick(&CStyleData::m_C3DLIT, COLOR_BTNFACE));
    dc.DrawLine(l + 1, b - 1, l + 1, t + 1);
    dc.DrawLine(l + 1, t + 1, r, t + 1);
    dc.SetPen(pick(&CStyleData::m_C3DSHDK, COLOR_3DDKSHADOW));
    dc.DrawLine(l, b, r, b);
    // Ending at b + 1 includes the bottom right corner: with b = 22 the line covers rows t to 22.
    dc.DrawLine(r, t, r, b + 1);
    // Drawn after the light inner lines, so the shadow wins the two corners they share.
    dc.SetPen(pick(&CStyleData::m_C3DSH, COLOR_BTNSHADOW));
    dc.DrawLine(l + 1, b - 1, r - 1, b - 1);
    dc.DrawLine(r - 1, t + 1, r - 1, b);
}

void CTSYButton::OnLeftDown(wxMouseEvent&)
{
    m_bPressed = true;
    SetFocus();
    // With the mouse captured, the release arrives here even when the pointer has left the button.
    CaptureMouse();
    Refresh();
}

void CTSYButton::OnLeftUp(wxMouseEvent& event)
{
    // ReleaseMouse may be called only by the window that holds the capture.
    if (HasCapture())
        ReleaseMouse();
    // Counts only if the press began on this button and the release is inside it, so dragging off
    // cancels. It is worked out before the pressed flag is cleared.
    const bool bClicked = m_bPressed && GetClientRect().Contains(event.GetPosition());
    m_bPressed = false;
    Refresh();
    // The message goes out last, when the button's own state is already settled.
    if (bClicked)
        Click();
}

void CTSYButton::OnKeyDown(wxKeyEvent& event)
{
    // Tab is offered first; if PassTab takes the key, nothing else happens to it.
    if (PassTab(event))
        return;
    if (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        Click();
        return;
    }
    event.Skip();
}

void CTSYButton::OnHover(wxMouseEvent& event)
{
    // One handler serves both entering and leaving, told apart by the event type.
    m_bHover = event.GetEventType() == wxEVT_ENTER_WINDOW;
    Refresh();
    event.Skip();
}

void CTSYButton::OnFocus(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}

wxVisualAttributes CTSYButton::GetDefaultAttributes() const
{
    // The base class is named explicitly, because a plain call would come straight back into this
    // override.
    return DefaultAttributesOnce<CTSYButton>([this] { return CCtrlWindowBase<wxControl>::GetDefaultAttributes(); });
}
