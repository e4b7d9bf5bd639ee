#pragma once
// The theme's push buttons, check boxes and radio buttons as the toolkit's renderer draws them. The
// renderer builds a style for each part it draws (a tenth of a millisecond a part), and the screens draw
// the same few parts at the same sizes on every paint and capture: each look is drawn once into a
// transparent picture and copied after, until the theme changes.

class wxDC;
class wxRect;
class wxWindow;

enum class EThemedPart { PushButton, CheckBox, Radio };

/// Draws the part in the rectangle with the renderer's wxCONTROL_* flags.
void DrawThemedPart(EThemedPart part, wxWindow* pWindow, wxDC& dc, const wxRect& rect, int nFlags);
