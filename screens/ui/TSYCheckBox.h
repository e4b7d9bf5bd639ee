#pragma once
// The window of a check box control: a click flips its state, stores it in the model and tells the screen
// (110 with Checked). On its way out it leaves its state in the model.

#include "screens/ui/ChoiceWindow.h"

class CTSYCheckBox : public CChoiceWindow {
public:
    CTSYCheckBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec) : CChoiceWindow(pCanvas, spec) {}

    void OnClicked() override;

private:
    void DrawGlyph(wxDC& dc, const wxRect& box, int nThemeFlags) override;
    void OnDestroyWindow() override;
};
