#pragma once
// Every picture the programs' windows show from the program data folder: the bitmap resources (strips
// of images side by side, 24-bit, their transparent parts in the mask colour the caller names), the icon
// resources (a 16 x 16 and a 32 x 32 image with transparency) and the wizards' picture files. A resource
// is a file "Data/Pictures/bmp<id>.bmp" or "Data/Pictures/ico<id>.ico"; tools/pictures draws them all.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <span>

class CDirectoryManager;

enum EProgramPictureKind : int {
    PICTURE_BITMAP = 0,
    PICTURE_ICON = 1,
    PICTURE_FILE = 2,  // a picture file of its own name, read by the image object
};

struct SProgramPicture {
    EProgramPictureKind nKind;
    int nId;        // resource id; 0 for a picture file
    int nWidth;     // of the whole strip; an icon's small image
    int nHeight;
    int nImages;    // images side by side in a strip; 1 otherwise
    COLORREF nMask;       // a bitmap's transparent colour
    const char* pszFile;  // inside the program data folder, for a picture file
};

class CProgramPictures {
public:
    static constexpr int kSmallIconSize = 16;
    static constexpr int kLargeIconSize = 32;
    static constexpr const char* kFolder = "Pictures";
    static constexpr COLORREF kMagenta = RGB(255, 0, 255);
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    /// Every picture, bitmaps first, then icons, then the picture files.
    static std::span<const SProgramPicture> GetAll();
    /// The bitmap or icon resource of that id, or null.
    static const SProgramPicture* Find(EProgramPictureKind nKind, int nId);
    /// The picture's file name inside the program data folder ("Pictures/bmp219.bmp", "aw.jpi").
    static CString GetDataPath(const SProgramPicture& picture);
    /// The picture's full path under the directory manager's data folder.
    static CString GetPath(const CDirectoryManager& dirs, const SProgramPicture& picture);
};
