#pragma once
// The seam between font descriptions and the screen: the font dialog with its anti-alias check box, and
// the screen's resolution. The GUI installs its implementation (the dialog lives under ui/); without one
// the headless answers hold: the dialog is cancelled and the screen has 96 pixels per inch.

#include "platform/win32/LogFont.h"

class CVLFont;

/// What the font dialog shows and, after OK, what was chosen.
struct SFontDialogRequest {
    LOGFONT logFont{};  // in: the font shown; out: the font chosen
    DWORD dwFlags = 0;  // CF_... flags; the dialog adds CF_ENABLETEMPLATE itself
    int nAntiAliasCheck = BST_CHECKED;  // in and out: the anti-alias check box
    bool bShowAntiAlias = true;
};

class IFontServices {
public:
    /// The resolution an unattended run measures with: Windows' standard.
    static constexpr int kDefaultPixelsPerInch = 96;

    virtual ~IFontServices() = default;
    /// Shows the font dialog; true on OK with the request's font and check state updated.
    virtual bool ChooseFont(SFontDialogRequest& request) = 0;
    /// The screen's vertical pixels per inch.
    virtual int GetScreenPixelsPerInch() = 0;
};

/// The installed implementation (the headless one until the GUI installs its own).
IFontServices& GetFontServices();
/// Installs an implementation (null restores the headless one); the caller keeps ownership.
void SetFontServices(IFontServices* pServices);

/// Opens the font dialog on the font with its anti-alias switch preset; on OK copies the chosen face,
/// height, weight, italic, underline and strike-out (as 0 or 1), character set and the switch into the
/// font and returns true. Cancel changes nothing.
bool ChooseFontFor(CVLFont& font, DWORD dwFlags);
