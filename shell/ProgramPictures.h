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

/// The bitmap resources by what they show.
enum EProgramBitmap : int {
    BITMAP_SCRIBWELL_CODE_LIST = 138,
    BITMAP_SCRIBWELL_ACTION_TABS = 140,
    BITMAP_CODE_LIST = 171,
    BITMAP_CHECK_BOXES = 219,
    BITMAP_PACKAGE_TREE = 226,
    BITMAP_SAVE = 297,
    BITMAP_LOAD = 298,
    BITMAP_PRINT = 299,
    BITMAP_REMOVE = 547,
    BITMAP_PROPERTIES = 549,
    BITMAP_INSERT = 554,
    BITMAP_PROJECT_SETTINGS_TABS = 568,
    BITMAP_FILTERS_TABS = 569,
    BITMAP_IMPORT = 595,
    BITMAP_PACKAGES_TABS = 598,
    BITMAP_PACKAGE_IMAGES = 608,  // file, folder, category, package
    BITMAP_SCREEN_TABS = 636,
    BITMAP_PREVIEW = 653,
    BITMAP_BROWSE = 659,
    BITMAP_PROJECT_FILE_TABS = 667,
    BITMAP_UNINSTALL_TABS = 669,
    BITMAP_DEPENDENCY_TABS = 671,
};

/// The icon resources by what they show.
enum EProgramIcon : int {
    ICON_PROGRAM = 128,
    ICON_REGISTRY_IMPORT = 143,
    ICON_SCREEN_PICTURE = 188,
    ICON_DEPENDENCY_SCANNER = 189,
    ICON_PROJECT_FILES = 191,  // the Visual Basic scan and the missing files
    ICON_FILE_CRC = 190,
    ICON_PROJECT_REPORT = 192,
    ICON_SCREEN_GALLERY = 194,
    ICON_PLUGIN = 195,
    ICON_PRIMER_FILE = 196,
    ICON_DIALOG = 197,
    ICON_OWN_WINDOW = 203,
    ICON_BACKGROUND_WINDOW = 204,
    ICON_ACTION_WIZARD = 296,
    ICON_ADVANCED = 300,
    ICON_BOOKMARKS = 301,
    ICON_MACROS = 302,
    ICON_ACTION_HELP = 362,
    ICON_ACTION_PROPERTIES = 364,
    ICON_EDIT_ACTION = 365,
    ICON_CODE_TEMPLATES = 371,
    ICON_REMOVE = 547,
    ICON_PROPERTIES = 549,
    ICON_COPY = 553,
    ICON_ADD = 554,
    ICON_MOVE_UP = 594,
    ICON_MOVE_DOWN = 595,
    ICON_MAKE_DEFAULT = 652,
    ICON_BROWSE = 659,
    ICON_FONT = 668,
    ICON_RESCAN = 672,
    ICON_ABOUT = 674,
    ICON_WEB = 675,
};

struct SProgramPicture {
    EProgramPictureKind nKind;
    int nId;  // resource id; 0 for a picture file
    int nWidth;  // of the whole strip; an icon's small image
    int nHeight;
    int nImages;  // images side by side in a strip; 1 otherwise
    COLORREF nMask;  // a bitmap's transparent colour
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
