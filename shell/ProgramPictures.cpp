/*
 * Describes each picture in one compile-time table by kind, number, size and mask colour, and
 * turns a row into a file path. Small constexpr helpers build the rows, bar one written out in
 * full, and fill in the fields that follow from the kind. Lookups return pointers into that table,
 * so a picture can be found only once it has a row. No image is opened here: the sizes are stated,
 * not measured, and must match the files.
 */
#include "shell/ProgramPictures.h"

#include "common/PathHelpers.h"
#include "shell/DirectoryManager.h"

#include <array>

namespace {

constexpr int kStrip = 16;  // the side of one image of a strip
constexpr int kIcon = CProgramPictures::kSmallIconSize;

constexpr COLORREF kMagenta = CProgramPictures::kMagenta;
constexpr COLORREF kWhite = CProgramPictures::kWhite;

// The width covers the whole strip, so three images give 48 x 16 pixels.
constexpr SProgramPicture Strip(int nId, int nImages, COLORREF nMask = kMagenta)
{
    return {PICTURE_BITMAP, nId, kStrip * nImages, kStrip, nImages, nMask, nullptr};
}

constexpr SProgramPicture Icon(int nId)
{
    return {PICTURE_ICON, nId, kIcon, kIcon, 1, kMagenta, nullptr};
}

constexpr SProgramPicture File(const char* pszFile, int nWidth, int nHeight)
{
    return {PICTURE_FILE, 0, nWidth, nHeight, 1, kMagenta, pszFile};
}

// Keep the rows grouped as bitmaps, icons and files, the order GetAll promises. The array takes
// its length from the rows, so there is no count to adjust. The check boxes do not use Strip
// because their images are 15 pixels wide: 5 x 15 = 75.
constexpr std::array kPictures = {
    Strip(BITMAP_SCRIBWELL_CODE_LIST, 3, kWhite),
    Strip(BITMAP_SCRIBWELL_ACTION_TABS, 2),
    Strip(BITMAP_CODE_LIST, 3, kWhite),
    SProgramPicture{PICTURE_BITMAP, BITMAP_CHECK_BOXES, 75, 15, 5, kMagenta, nullptr},  // unused, off, on, mixed, third
    Strip(BITMAP_PACKAGE_TREE, 3),
    Strip(BITMAP_SAVE, 1),
    Strip(BITMAP_LOAD, 1),
    Strip(BITMAP_PRINT, 1),
    Strip(BITMAP_REMOVE, 1),
    Strip(BITMAP_PROPERTIES, 1),
    Strip(BITMAP_INSERT, 1),
    Strip(BITMAP_PROJECT_SETTINGS_TABS, 5, kWhite),
    Strip(BITMAP_FILTERS_TABS, 1, kWhite),
    Strip(BITMAP_IMPORT, 1),
    Strip(BITMAP_PACKAGES_TABS, 1, kWhite),
    Strip(BITMAP_PACKAGE_IMAGES, 4),
    Strip(BITMAP_SCREEN_TABS, 4, RGB(0xCC, 0xCC, 0xCC)),  // settings, attributes, style, actions
    Strip(BITMAP_PREVIEW, 1),
    Strip(BITMAP_BROWSE, 1),
    Strip(BITMAP_PROJECT_FILE_TABS, 2),
    Strip(BITMAP_UNINSTALL_TABS, 5, kWhite),
    Strip(BITMAP_DEPENDENCY_TABS, 4, kWhite),
    Icon(ICON_PROGRAM),
    Icon(ICON_REGISTRY_IMPORT),
    Icon(ICON_SCREEN_PICTURE),
    Icon(ICON_DEPENDENCY_SCANNER),
    Icon(ICON_FILE_CRC),
    Icon(ICON_PROJECT_FILES),
    Icon(ICON_PROJECT_REPORT),
    Icon(ICON_SCREEN_GALLERY),
    Icon(ICON_PLUGIN),
    Icon(ICON_PRIMER_FILE),
    Icon(ICON_DIALOG),
    Icon(ICON_OWN_WINDOW),
    Icon(ICON_BACKGROUND_WINDOW),
    Icon(ICON_ACTION_WIZARD),
    Icon(ICON_ADVANCED),
    Icon(ICON_BOOKMARKS),
    Icon(ICON_MACROS),
    Icon(ICON_ACTION_HELP),
    Icon(ICON_ACTION_PROPERTIES),
    Icon(ICON_EDIT_ACTION),
    Icon(ICON_CODE_TEMPLATES),
    Icon(ICON_REMOVE),
    Icon(ICON_PROPERTIES),
    Icon(ICON_COPY),
    Icon(ICON_ADD),
    Icon(ICON_MOVE_UP),
    Icon(ICON_MOVE_DOWN),
    Icon(ICON_MAKE_DEFAULT),
    Icon(ICON_BROWSE),
    Icon(ICON_FONT),
    Icon(ICON_RESCAN),
    Icon(ICON_ABOUT),
    Icon(ICON_WEB),
    File("aw.jpi", 164, 314),  // the action wizard's side picture
    File("pw.jpi", 600, 64),  // the Publish Wizard's header
    File("projw.jpi", 164, 314),  // the Project Wizard's side picture
    File("err_dlg.jpi", 600, 64),  // the error report's header
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const SProgramPicture> CProgramPictures::GetAll()
{
    return kPictures;
}

// The kind is part of the key because numbers repeat between kinds: 547 is both BITMAP_REMOVE and
// ICON_REMOVE. Picture files all have the number 0, so asking for PICTURE_FILE and 0 gives the
// first of them, "aw.jpi".
const SProgramPicture* CProgramPictures::Find(EProgramPictureKind nKind, int nId)
{
    for (const SProgramPicture& picture : kPictures)
        if (picture.nKind == nKind && picture.nId == nId)
            return &picture;
    return nullptr;
}

CString CProgramPictures::GetDataPath(const SProgramPicture& picture)
{
    // Picture files lie directly in the data folder, without kFolder in front.
    if (picture.nKind == PICTURE_FILE)
        return picture.pszFile;
    CString strName;
    // The name follows from kind and number alone: icon 128 becomes "ico128.ico".
    strName.Format(picture.nKind == PICTURE_BITMAP ? "bmp%d.bmp" : "ico%d.ico", picture.nId);
    return JoinPath(kFolder, strName);
}

CString CProgramPictures::GetPath(const CDirectoryManager& dirs, const SProgramPicture& picture)
{
    return JoinPath(dirs.GetAppFolder(APP_FOLDER_DATA), GetDataPath(picture));
}
