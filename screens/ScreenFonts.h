#pragma once
// The font descriptions screens and controls draw with. A description stands for the system font the
// window layer creates from it.

#include "common/VLFont.h"

class CStyleData;

/// The system's default GUI font (the window layer maps this face to its own default).
const CVLFont& GetDefaultGuiFont();
/// The control font: the style's control font when it has custom fonts, else the default GUI font.
CVLFont MakeCtrlFont(const CStyleData* pStyle);
/// The style's font of that slot when it has custom fonts; else the default GUI font, bold and 14 points
/// high for a heading.
CVLFont MakeTextFont(const CStyleData* pStyle, int nStyleFont, bool bHeading);
