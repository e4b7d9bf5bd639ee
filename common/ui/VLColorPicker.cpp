/*
 * Wraps the wx colour picker so that callers deal in COLORREF alone. SetColor just changes the
 * colour shown, while ChooseDefaultColor, which the context menu runs, also tells the owner.
 */
#include "common/ui/VLColorPicker.h"

#include <wx/menu.h>

CVLColorPicker::CVLColorPicker(wxWindow* pParent, wxWindowID nId, COLORREF color)
    : wxColourPickerCtrl(pParent, nId, ToWxColour(color))
{
    Bind(wxEVT_CONTEXT_MENU, &CVLColorPicker::OnContextMenu, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ChooseDefaultColor(); }, ID_DEFAULT_COLOR);
}

void CVLColorPicker::SetColor(COLORREF color)
{
    SetColour(ToWxColour(color));
}

COLORREF CVLColorPicker::GetColor() const
{
    return FromWxColour(GetColour());
}

void CVLColorPicker::ChooseDefaultColor()
{
    SetColor(m_DefaultColor);
    // Setting the colour from code sends no event, so one is made here, carrying the new colour.
    wxColourPickerEvent event(this, GetId(), GetColour());
    ProcessWindowEvent(event);
}

std::unique_ptr<wxMenu> CVLColorPicker::BuildContextMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->Append(ID_DEFAULT_COLOR, kDefaultColorLabel);
    return pMenu;
}

void CVLColorPicker::OnContextMenu(wxContextMenuEvent&)
{
    // PopupMenu does not take ownership; the menu must live until the call returns.
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    PopupMenu(pMenu.get());
}

wxColour CVLColorPicker::ToWxColour(COLORREF color)
{
    // A COLORREF keeps red in its lowest byte: 0x0000FF is pure red.
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF CVLColorPicker::FromWxColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
