#pragma once
// A colour button whose value is a COLORREF: it shows the colour and opens the colour chooser when clicked.

#include "platform/base/WinTypes.h"

#include <wx/clrpicker.h>

class CVLColorPicker : public wxColourPickerCtrl {
public:
    CVLColorPicker(wxWindow* pParent, wxWindowID nId, COLORREF color = 0);

    void SetColor(COLORREF color);
    COLORREF GetColor() const;

    static wxColour ToWxColour(COLORREF color);
    static COLORREF FromWxColour(const wxColour& colour);
};
