#pragma once
// The window of a plain list-box control.

#include "screens/ui/ListWindowBase.h"

#include <wx/listbox.h>

class CTSYListBox : public CListWindowBase<wxListBox> {
public:
    CTSYListBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec) : CListWindowBase(pCanvas, spec) {}
};
