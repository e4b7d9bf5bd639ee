#pragma once
// What the desktop's accessibility tree reads of a window's client area, as a screen reader asks for it.

#include <string>

class wxWindow;

struct SAccessibleReading {
    std::string strRole;  // the role's name, "text" for a text
    bool bText = false;  // it offers a text
    std::string text;  // UTF-8, the whole text
    int nCharacters = -1;
    int nCaret = -1;
    bool bMultiLine = false;
};

SAccessibleReading ReadAccessible(wxWindow& window);
/// The characters from the first to before the last, as the text gives them; empty for no text.
std::string ReadAccessibleRange(wxWindow& window, int nFirst, int nLast);
