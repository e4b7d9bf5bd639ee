#pragma once
// The window of a group-box control: the toolkit's group box, in the system colours. In the editor a
// click on it reaches the canvas; on the preview it takes its own mouse input.

#include "screens/ui/CtrlWindowBase.h"

#include <wx/statbox.h>

class CVLGroupBox : public CCtrlWindowBase<wxStaticBox> {
public:
    CVLGroupBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
        : CCtrlWindowBase(spec, pCanvas, spec.nID, ToWx(spec.strText), wxPoint(spec.rect.left, spec.rect.top),
                          wxSize(spec.rect.Width(), spec.rect.Height()))
    {
        BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
    }
};
