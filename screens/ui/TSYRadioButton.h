#pragma once
// The window of a radio button control: a click checks it within its group (the model's StartID to
// EndID) and tells the screen (110 with Checked); the arrow keys move the selection through the screen.

#include "screens/ui/ChoiceWindow.h"

class CTSYRadioButton : public CChoiceWindow {
public:
    CTSYRadioButton(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    void OnClicked() override;
    /// Checks itself and clears the other radio buttons of its group on the canvas.
    void CheckInGroup() override;

private:
    void DrawGlyph(wxDC& dc, const wxRect& box, int nThemeFlags) override;
    void OnArrowKey(wxKeyEvent& event);
};
