#pragma once
// The program pictures of the data folder as wx pictures: bitmap strips, icons and the buttons' pictures.
// A picture that is missing or does not load gives a picture that is not Ok, and the window shows none.

#include "platform/base/WinTypes.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>

class wxImageList;

class CProgramPictureLoader {
public:
    /// The bitmap resource as it is stored, its mask colour still in it (for image lists that mask it).
    static wxBitmap LoadBitmap(int nId);
    /// The colour a bitmap resource is drawn with where it is transparent.
    static COLORREF GetMaskColor(int nId);
    /// The bitmap resource with its own mask colour transparent.
    static wxBitmap LoadMaskedBitmap(int nId);
    /// Image nIndex of a strip, transparent where the strip has its mask colour.
    static wxBitmap LoadStripImage(int nId, int nIndex);
    /// An image list of the strip's images, side by side; maskColor is transparent. Null when the strip
    /// does not load; the caller owns it.
    static wxImageList* CreateImageList(int nId, COLORREF maskColor);
    /// The icon resource's image of that side (16 or 32).
    static wxIcon LoadIcon(int nId, int nSize);
    /// Both images of the icon resource, for a window's caption.
    static wxIconBundle LoadIcons(int nId);
    /// The icon resource as a button's picture.
    static wxBitmapBundle LoadIconPicture(int nId);
};
