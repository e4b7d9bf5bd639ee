/*
 * Paints, sizes and handles input for a window that shows a glyph with a caption beside it. The
 * mouse and key handlers keep the pressed and hover state, ask for a repaint and call OnClicked();
 * none of them sets m_nCheck itself, which comes in through SetCheck(). OnPaint turns that state
 * into flags, fits the window to its caption, and then draws glyph, caption and focus frame.
 * Colours come from the custom style if there is one, otherwise from the system.
 */
#include "screens/ui/ChoiceWindow.h"

#include "screens/StyleData.h"
#include "screens/TSYCtrlChoiceBase.h"
#include "screens/ui/ScreenCrtrMeasure.h"

#include "platform/ui/wx/DefaultAttributesOnce.h"
#include "platform/win32/SysColor.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {
constexpr int kGap = 4;  // between the glyph and the caption
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER;
}  // namespace

CChoiceWindow::CChoiceWindow(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), wxBORDER_NONE),
      m_strCaption(spec.strText)
{
    // Nothing is erased: the canvas shows through around the glyph and the caption.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWidgets tries handlers bound later first, so any further mouse handler belongs here, ahead
    // of the design forwarding.
    Bind(wxEVT_PAINT, &CChoiceWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CChoiceWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CChoiceWindow::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CChoiceWindow::OnLeftDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &CChoiceWindow::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CChoiceWindow::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CChoiceWindow::OnFocus, this);
    Bind(wxEVT_ENTER_WINDOW, &CChoiceWindow::OnHover, this);
    Bind(wxEVT_LEAVE_WINDOW, &CChoiceWindow::OnHover, this);
    // Bound last, so that design mode sees the mouse first.
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

// Only stores and repaints; OnClicked() is not called. Any value other than zero is shown as
// checked.
void CChoiceWindow::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
    Refresh();
}

void CChoiceWindow::SetText(const CString& strText)
{
    m_strCaption = strText;
    Refresh();
}

void CChoiceWindow::SetUseTheme(bool bUseTheme)
{
    m_bUseTheme = bUseTheme;
    Refresh();
}

void CChoiceWindow::PostClick()
{
    // Runs later from the event loop, so IsLive() is asked at that moment and not when the click
    // is posted.
    CallAfter([this] {
        if (IsLive())
            OnClicked();
    });
}

SChoiceGlyphColors CChoiceWindow::GetGlyphColors() const
{
    const CStyleData* pColors = GetCustomColors();
    // Takes the member from the custom style, or the system colour of the given index when there
    // is no such style.
    auto pick = [pColors](COLORREF CStyleData::*pMember, int nSystem) {
        return ToWxColour(pColors ? pColors->*pMember : GetSysColor(nSystem));
    };
    SChoiceGlyphColors colors;
    colors.fill = pick(&CStyleData::m_CBG, COLOR_WINDOW);
    colors.mark = pick(&CStyleData::m_CTEXT, COLOR_WINDOWTEXT);
    colors.highlight = pick(&CStyleData::m_C3DHLT, COLOR_BTNHIGHLIGHT);
    colors.light = pick(&CStyleData::m_C3DLIT, COLOR_BTNFACE);
    colors.shadow = pick(&CStyleData::m_C3DSH, COLOR_BTNSHADOW);
    colors.darkShadow = pick(&CStyleData::m_C3DSHDK, COLOR_3DDKSHADOW);
    return colors;
}

int CChoiceWindow::GetThemeFlags() const
{
    int nFlags = m_nCheck ? static_cast<int>(wxCONTROL_CHECKED) : 0;
    if (!IsEnabled())
        nFlags |= wxCONTROL_DISABLED;
    if (m_bPressed)
        nFlags |= wxCONTROL_PRESSED;
    if (m_bHover)
        nFlags |= wxCONTROL_CURRENT;
    return nFlags;
}

wxColour CChoiceWindow::GetCaptionColour() const
{
    const CStyleData* pColors = GetCustomColors();
    if (!IsEnabled())
        return ToWxColour(pColors ? pColors->m_CDISTXT : GetSysColor(COLOR_GRAYTEXT));
    return ToWxColour(pColors ? pColors->m_BDYTXT : GetSysColor(COLOR_WINDOWTEXT));
}

void CChoiceWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    // Comes before the client rectangle is read, because it may change the window's width.
    FitToCaption(dc);
    const wxRect client = GetClientRect();
    const wxRect box = CChoiceGlyph::GetBoxRect(client);
    DrawGlyph(dc, box, GetThemeFlags());
    // GetRight() and GetBottom() name the last pixel inside, while a CRect ends one past it, hence
    // the + 1. With the box at x 0, the caption starts at 12 + 1 + 4 = 17.
    const CRect rcCaption(box.GetRight() + 1 + kGap, client.y, client.GetRight() + 1, client.GetBottom() + 1);
    dc.SetTextForeground(GetCaptionColour());
    CScreenCrtrMeasure::DrawText(dc, m_strCaption, rcCaption, kCaptionFormat);
    if (HasFocus())
        wxRendererNative::Get().DrawFocusRect(
            this, dc, wxRect(rcCaption.left - 1, rcCaption.top, rcCaption.Width() + 1, rcCaption.Height()));
}

void CChoiceWindow::FitToCaption(wxDC& dc)
{
    CRect rcText(0, 0, 0, 0);
    CScreenCrtrMeasure::CalcText(dc, m_strCaption, rcText, kCaptionFormat);
    int nWidth = CChoiceGlyph::kSize + kGap + rcText.Width() + 1;
    // A width that comes within 2 pixels of the limit, or exceeds it, becomes the limit itself: a
    // text of 60 needs 13 + 4 + 60 + 1 = 78, and in an area of 79 that gives 79. An empty area
    // sets no limit.
    if (!m_ControlArea.IsRectEmpty() && nWidth > m_ControlArea.Width() - 2)
        nWidth = m_ControlArea.Width();
    // Gives null when the model is of another type, and then no width limit of its own applies.
    const auto* pChoice = dynamic_cast<const CTSYCtrlChoiceBase*>(GetModel());
    if (pChoice && pChoice->m_bWidthLimit && nWidth > pChoice->m_nWidthLimit - 2)
        nWidth = pChoice->m_nWidthLimit;
    // Resizing only on a real change matters because this runs on each paint.
    if (nWidth != GetSize().GetWidth())
        SetSize(nWidth, -1);  // the height never changes
}

void CChoiceWindow::OnLeftDown(wxMouseEvent& event)
{
    m_bPressed = true;
    SetFocus();
    Refresh();
    event.Skip();
}

void CChoiceWindow::OnLeftUp(wxMouseEvent& event)
{
    // A click needs both the press and the release inside this window; sliding off before letting
    // go cancels it.
    const bool bClicked = m_bPressed && GetClientRect().Contains(event.GetPosition());
    m_bPressed = false;
    Refresh();
    if (bClicked)
        OnClicked();
}

// The second click of a double click is a click of its own.
void CChoiceWindow::OnLeftDoubleClick(wxMouseEvent&)
{
    // m_bPressed stays false here, so the release that follows does not count as a third click.
    OnClicked();
}

void CChoiceWindow::OnKeyDown(wxKeyEvent& event)
{
    // Tab is offered to PassTab first; a key it takes goes no further.
    if (PassTab(event))
        return;
    if (event.GetKeyCode() == WXK_SPACE) {
        OnClicked();
        return;
    }
    event.Skip();
}

// Serves both gaining and losing focus, since the focus frame is drawn only while the window has
// it.
void CChoiceWindow::OnFocus(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}

void CChoiceWindow::OnHover(wxMouseEvent& event)
{
    m_bHover = event.GetEventType() == wxEVT_ENTER_WINDOW;
    Refresh();
    event.Skip();
}

wxVisualAttributes CChoiceWindow::GetDefaultAttributes() const
{
    // The base class is named explicitly, as a plain call would end up in this override again.
    return DefaultAttributesOnce<CChoiceWindow>([this] { return CCtrlWindowBase<wxControl>::GetDefaultAttributes(); });
}
