#pragma once
// The font services of the GUI: the font dialog over the main window and the screen's resolution.

#include "common/FontServices.h"

class CWxFontServices : public IFontServices {
public:
    bool ChooseFont(SFontDialogRequest& request) override;
    int GetScreenPixelsPerInch() override;
};
