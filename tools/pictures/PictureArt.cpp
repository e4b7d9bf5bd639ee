#include "tools/pictures/PictureArt.h"

#include <array>
#include <cstring>

namespace {

constexpr SPictureArt Bitmap(int nId, const char* pszDrawings)
{
    return {PICTURE_BITMAP, nId, nullptr, pszDrawings};
}

constexpr SPictureArt Icon(int nId, const char* pszDrawing)
{
    return {PICTURE_ICON, nId, nullptr, pszDrawing};
}

constexpr SPictureArt File(const char* pszFile, const char* pszDrawing)
{
    return {PICTURE_FILE, 0, pszFile, pszDrawing};
}

constexpr std::array kArt = {
    Bitmap(BITMAP_SCRIBWELL_CODE_LIST, "action constant variable"),
    Bitmap(BITMAP_SCRIBWELL_ACTION_TABS, "actionlist sliders"),
    Bitmap(BITMAP_CODE_LIST, "action constant variable"),
    Bitmap(BITMAP_CHECK_BOXES, "- check-off check-on check-mixed check-third"),
    Bitmap(BITMAP_PACKAGE_TREE, "package packageopen file"),
    Bitmap(BITMAP_SAVE, "save"),
    Bitmap(BITMAP_LOAD, "load"),
    Bitmap(BITMAP_PRINT, "print"),
    Bitmap(BITMAP_REMOVE, "remove"),
    Bitmap(BITMAP_PROPERTIES, "properties"),
    Bitmap(BITMAP_INSERT, "add"),
    Bitmap(BITMAP_PROJECT_SETTINGS_TABS, "percent monitorbg checklist lines gear"),
    Bitmap(BITMAP_FILTERS_TABS, "funnel"),
    Bitmap(BITMAP_IMPORT, "import"),
    Bitmap(BITMAP_PACKAGES_TABS, "package"),
    Bitmap(BITMAP_PACKAGE_IMAGES, "file folder category package"),
    Bitmap(BITMAP_SCREEN_TABS, "window buttons palette action"),
    Bitmap(BITMAP_PREVIEW, "preview"),
    Bitmap(BITMAP_BROWSE, "browse"),
    Bitmap(BITMAP_PROJECT_FILE_TABS, "about chart"),
    Bitmap(BITMAP_UNINSTALL_TABS, "uninstall monitorbg controlpanel shortcut lines"),
    Bitmap(BITMAP_DEPENDENCY_TABS, "about find install copy"),
    Icon(ICON_PROGRAM, "app"),
    Icon(ICON_REGISTRY_IMPORT, "registry"),
    Icon(ICON_SCREEN_PICTURE, "camera"),
    Icon(ICON_DEPENDENCY_SCANNER, "scanner"),
    Icon(ICON_FILE_CRC, "crc"),
    Icon(ICON_PROJECT_FILES, "projectfind"),
    Icon(ICON_PROJECT_REPORT, "report"),
    Icon(ICON_SCREEN_GALLERY, "gallery"),
    Icon(ICON_PLUGIN, "plugin"),
    Icon(ICON_PRIMER_FILE, "primer"),
    Icon(ICON_DIALOG, "dialog"),
    Icon(ICON_OWN_WINDOW, "monitor"),
    Icon(ICON_BACKGROUND_WINDOW, "monitorbg"),
    Icon(ICON_ACTION_WIZARD, "wizard"),
    Icon(ICON_ADVANCED, "gear"),
    Icon(ICON_BOOKMARKS, "bookmark"),
    Icon(ICON_MACROS, "macro"),
    Icon(ICON_ACTION_HELP, "help"),
    Icon(ICON_ACTION_PROPERTIES, "actionsheet"),
    Icon(ICON_EDIT_ACTION, "editaction"),
    Icon(ICON_CODE_TEMPLATES, "templates"),
    Icon(ICON_REMOVE, "remove"),
    Icon(ICON_PROPERTIES, "properties"),
    Icon(ICON_COPY, "copy"),
    Icon(ICON_ADD, "add"),
    Icon(ICON_MOVE_UP, "up"),
    Icon(ICON_MOVE_DOWN, "down"),
    Icon(ICON_MAKE_DEFAULT, "makedefault"),
    Icon(ICON_BROWSE, "browse"),
    Icon(ICON_FONT, "font"),
    Icon(ICON_RESCAN, "rescan"),
    Icon(ICON_ABOUT, "about"),
    Icon(ICON_WEB, "web"),
    File("aw.jpi", "aw"),
    File("pw.jpi", "pw"),
    File("err_dlg.jpi", "err_dlg"),
};

}  // namespace

const SPictureArt* CPictureArt::Find(const SProgramPicture& picture)
{
    for (const SPictureArt& art : kArt) {
        if (art.nKind != picture.nKind)
            continue;
        const bool bSame =
            picture.nKind == PICTURE_FILE ? std::strcmp(art.pszFile, picture.pszFile) == 0 : art.nId == picture.nId;
        if (bSame)
            return &art;
    }
    return nullptr;
}
