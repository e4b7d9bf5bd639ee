/*
 * Splits one button into two click targets: OnClicked tests the arrow area first, then opens the
 * menu if one is set, and otherwise sends the plain click.
 */
#include "common/ui/PopupMenuButton.h"

#include <wx/dc.h>
#include <wx/menu.h>

wxDEFINE_EVENT(EVT_POPUPMENUBUTTON_ARROW, wxCommandEvent);

CPopupMenuButton::CPopupMenuButton(wxWindow* pParent, wxWindowID nId, const wxString& strLabel, const wxBitmap& image)
    : CVLXTPopupButton(pParent, nId, strLabel, image)
{}

// Defined here, where wxMenu is a complete type; the header just declares it, and deleting the
// menu needs the full class.
CPopupMenuButton::~CPopupMenuButton() = default;

void CPopupMenuButton::SetMenu(wxMenu* pMenu)
{
    // Deletes the menu held before, so a pointer taken earlier from GetMenu() is no longer valid.
    m_pMenu.reset(pMenu);
}

bool CPopupMenuButton::IsInArrowArea(const wxPoint& point) const
{
    const wxSize size = GetClientSize();
    // The right edge is exclusive: with a width of 100 and an arrow of 16, x from 84 to 99 counts.
    return wxRect(size.x - GetArrowWidth(), 0, GetArrowWidth(), size.y).Contains(point);
}

void CPopupMenuButton::DrawContent(wxDC& dc, const wxRect& rect)
{
    wxRect text = rect;
    text.width -= GetArrowWidth();
    if (GetImage().IsOk())
        dc.DrawBitmap(GetImage(), 5, (rect.height - GetImage().GetHeight()) / 2, true);
    dc.DrawLabel(GetLabelText(), text, wxALIGN_CENTRE);
}

void CPopupMenuButton::OnClicked(const wxPoint& point)
{
    if (IsInArrowArea(point)) {
        wxCommandEvent arrow(EVT_POPUPMENUBUTTON_ARROW, GetId());
        arrow.SetEventObject(this);
        arrow.SetInt(point.x);
        arrow.SetExtraLong(point.y);
        ProcessWindowEvent(arrow);
        return;
    }
    if (m_pMenu) {
        // The client height as y opens the menu directly below the button.
        PopupMenu(m_pMenu.get(), 0, GetClientSize().y);
        return;
    }
    SendClick();
}
