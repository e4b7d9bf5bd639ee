#pragma once
// The pictures that screens draw, by file and size, kept for the program's run: every preview capture makes
// its canvas anew, and loading and scaling a banner cost more than the rest of the screen's drawing. A file
// whose size or time changed on disk is loaded again.

#include "platform/mfc/String.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class CScreenImageCache {
public:
    /// The picture of the file scaled to the size; null when the size is empty or the file is no picture.
    static const wxBitmap* Get(const CString& strPath, const wxSize& size);
};
