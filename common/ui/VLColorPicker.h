#pragma once
// A colour button whose value is a COLORREF: it shows the colour and opens the colour chooser when clicked.
// The default colour is what a page offers as the button's reset value.

#include "platform/base/WinTypes.h"

#include <wx/clrpicker.h>

class CVLColorPicker : public wxColourPickerCtrl {
public:
    CVLColorPicker(wxWindow* pParent, wxWindowID nId, COLORREF color = 0, COLORREF defaultColor = 0);

    void SetColor(COLORREF color);
    COLORREF GetColor() const;
    void SetDefaultColor(COLORREF color) { m_DefaultColor = color; }
    COLORREF GetDefaultColor() const { return m_DefaultColor; }

    static wxColour ToWxColour(COLORREF color);
    static COLORREF FromWxColour(const wxColour& colour);

private:
    COLORREF m_DefaultColor;
};
