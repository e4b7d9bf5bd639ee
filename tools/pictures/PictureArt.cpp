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
    Bitmap(138, "action constant variable"),
    Bitmap(140, "actionlist sliders"),
    Bitmap(171, "action constant variable"),
    Bitmap(219, "- check-off check-on check-mixed check-third"),
    Bitmap(226, "package packageopen file"),
    Bitmap(297, "save"),
    Bitmap(298, "load"),
    Bitmap(299, "print"),
    Bitmap(547, "remove"),
    Bitmap(549, "properties"),
    Bitmap(554, "add"),
    Bitmap(568, "percent monitorbg checklist lines gear"),
    Bitmap(569, "funnel"),
    Bitmap(595, "import"),
    Bitmap(598, "package"),
    Bitmap(608, "file folder category package"),
    Bitmap(636, "window buttons palette action"),
    Bitmap(659, "browse"),
    Bitmap(667, "about chart"),
    Bitmap(669, "uninstall monitorbg controlpanel shortcut lines"),
    Bitmap(671, "about find install copy"),
    Icon(128, "app"),
    Icon(143, "registry"),
    Icon(188, "camera"),
    Icon(189, "scanner"),
    Icon(190, "crc"),
    Icon(192, "report"),
    Icon(194, "gallery"),
    Icon(195, "plugin"),
    Icon(196, "primer"),
    Icon(197, "dialog"),
    Icon(203, "monitor"),
    Icon(204, "monitorbg"),
    Icon(296, "wizard"),
    Icon(300, "gear"),
    Icon(301, "bookmark"),
    Icon(302, "macro"),
    Icon(362, "help"),
    Icon(364, "actionsheet"),
    Icon(365, "editaction"),
    Icon(371, "templates"),
    Icon(547, "remove"),
    Icon(549, "properties"),
    Icon(553, "copy"),
    Icon(554, "add"),
    Icon(594, "up"),
    Icon(595, "down"),
    Icon(659, "browse"),
    Icon(668, "font"),
    Icon(672, "rescan"),
    Icon(674, "about"),
    Icon(675, "web"),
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
        const bool bSame = picture.nKind == PICTURE_FILE ? std::strcmp(art.pszFile, picture.pszFile) == 0
                                                          : art.nId == picture.nId;
        if (bSame)
            return &art;
    }
    return nullptr;
}
