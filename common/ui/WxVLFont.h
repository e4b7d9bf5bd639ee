#pragma once
// A font description of the installer's texts as a wx font. The system's dialog face ("MS Shell Dlg")
// stands for the toolkit's default GUI face; heights are in pixels as the description gives them.

#include <wx/font.h>

class CVLFont;

wxFont MakeWxFont(const CVLFont& font);
