#pragma once
// The picture of a screen as the preview shows it, made without showing anything on the visible desktop:
// a copy of the screen is laid out on the preview's canvas in a window moved off the desktop, and the
// canvas with its control windows draws itself into memory (the same drawing as on screen). The project's
// own screen is never touched.

class CISImageEx;
class CTSYScreenBase;
class wxWindow;

class CGetScreenShotInvisible {
public:
    /// Stores the picture (24 bits per pixel) in the image; the image stays empty when the screen could
    /// not be made or drawn. Needs the current document.
    static void Capture(wxWindow* pParent, CTSYScreenBase* pScreen, CISImageEx& image);
};
