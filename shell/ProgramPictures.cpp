#include "shell/ProgramPictures.h"

#include "common/PathHelpers.h"
#include "shell/DirectoryManager.h"

#include <array>

namespace {

constexpr int kStrip = 16;  // the side of one image of a strip
constexpr int kIcon = CProgramPictures::kSmallIconSize;

constexpr COLORREF kMagenta = CProgramPictures::kMagenta;
constexpr COLORREF kWhite = CProgramPictures::kWhite;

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

constexpr std::array kPictures = {
    Strip(138, 3, kWhite),  // the script editor's code list: action, constant, global variable
    Strip(140, 2),  // the script editor's action sheet: choosing the action, its settings
    Strip(171, 3, kWhite),  // the code list: action, constant, global variable
    SProgramPicture{PICTURE_BITMAP, 219, 75, 15, 5, kMagenta, nullptr},  // check boxes: unused, off, on, mixed, third
    Strip(226, 3),  // package tree: package, open package, file
    Strip(297, 1),  // save to a text file
    Strip(298, 1),  // load from a text file
    Strip(299, 1),  // print
    Strip(547, 1),  // remove
    Strip(549, 1),  // properties
    Strip(554, 1),  // insert
    Strip(568, 5, kWhite),  // Project Settings tabs
    Strip(569, 1, kWhite),  // filters tabs
    Strip(595, 1),  // import text from a file
    Strip(598, 1, kWhite),  // Packages tab
    Strip(608, 4),  // file, folder, category, package
    Strip(636, 4, RGB(0xCC, 0xCC, 0xCC)),  // Screen Properties tabs: settings, attributes, style, actions
    Strip(659, 1),  // browse
    Strip(667, 2),  // Project File Properties tabs
    Strip(669, 5, kWhite),  // Uninstall Settings tabs
    Strip(671, 4, kWhite),  // Dependency Module Properties tabs
    Icon(128),      // the program
    Icon(143),      // the script editor's registry import
    Icon(188),      // screen picture sample
    Icon(189),      // dependency scanner
    Icon(190),      // file CRC
    Icon(192),      // project report
    Icon(194),      // screen gallery
    Icon(195),      // plug-in
    Icon(196),      // primer file
    Icon(197),      // dialog
    Icon(203),      // the setup's own window only
    Icon(204),      // the setup's window over a background window
    Icon(296),      // new action wizard
    Icon(300),      // advanced options
    Icon(301),      // bookmarks
    Icon(302),      // macros
    Icon(362),      // action help
    Icon(364),      // action properties
    Icon(365),      // edit the action
    Icon(371),      // code templates
    Icon(547),      // remove
    Icon(549),      // properties
    Icon(553),      // copy
    Icon(554),      // add
    Icon(594),      // move up
    Icon(595),      // move down
    Icon(659),      // browse
    Icon(668),      // font
    Icon(672),      // scan again
    Icon(674),      // about
    Icon(675),      // on the Web
    File("aw.jpi", 164, 314),      // the action wizard's side picture
    File("pw.jpi", 600, 64),       // the Publish Wizard's header
    File("projw.jpi", 164, 314),   // the Project Wizard's side picture
    File("err_dlg.jpi", 600, 64),  // the error report's header
};

}  // namespace

std::span<const SProgramPicture> CProgramPictures::GetAll()
{
    return kPictures;
}

const SProgramPicture* CProgramPictures::Find(EProgramPictureKind nKind, int nId)
{
    for (const SProgramPicture& picture : kPictures)
        if (picture.nKind == nKind && picture.nId == nId)
            return &picture;
    return nullptr;
}

CString CProgramPictures::GetDataPath(const SProgramPicture& picture)
{
    if (picture.nKind == PICTURE_FILE)
        return picture.pszFile;
    CString strName;
    strName.Format(picture.nKind == PICTURE_BITMAP ? "bmp%d.bmp" : "ico%d.ico", picture.nId);
    return JoinPath(kFolder, strName);
}

CString CProgramPictures::GetPath(const CDirectoryManager& dirs, const SProgramPicture& picture)
{
    return JoinPath(dirs.GetAppFolder(APP_FOLDER_DATA), GetDataPath(picture));
}
