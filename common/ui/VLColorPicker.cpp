#include "common/ui/VLColorPicker.h"

CVLColorPicker::CVLColorPicker(wxWindow* pParent, wxWindowID nId, COLORREF color)
    : wxColourPickerCtrl(pParent, nId, ToWxColour(color))
{
}

void CVLColorPicker::SetColor(COLORREF color)
{
    SetColour(ToWxColour(color));
}

COLORREF CVLColorPicker::GetColor() const
{
    return FromWxColour(GetColour());
}

wxColour CVLColorPicker::ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF CVLColorPicker::FromWxColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
