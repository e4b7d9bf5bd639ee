/*
 * Finds a picture by kind and number, loads its file as a wxImage, and masks or cuts that image
 * before turning it into a bitmap, icon, bundle or image list. Failure travels as an image that is
 * not Ok: the helpers pass it along, and the public methods test it before building their result.
 * No loaded picture is kept, so each call reads its file again.
 */
#include "common/ui/ProgramPictureLoader.h"

#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/vector.h>

namespace {

// An unknown number gives an empty path, which LoadImageFile answers with an image that is not Ok.
wxString PathOf(EProgramPictureKind nKind, int nId)
{
    const SProgramPicture* pPicture = CProgramPictures::Find(nKind, nId);
    if (!pPicture)
        return wxString();
    return wxString::FromUTF8(CProgramPictures::GetPath(CDirectoryManager::Get(), *pPicture).GetString());
}

wxImage LoadImageFile(const wxString& strPath, wxBitmapType nType, int nIndex = -1)
{
    wxImage image;
    if (strPath.IsEmpty() || !wxFileExists(strPath))
        return image;
    wxLogNull quiet;  // a broken file shows no picture, not a box
    // wxImage needs a handler registered for the type; by default it has the one for BMP but not
    // the one for ICO.
    image.LoadFile(strPath, nType, nIndex);
    return image;
}

wxImage MaskedImage(const wxImage& image, COLORREF maskColor)
{
    // An image that failed to load passes through unchanged, so callers can test once, after
    // masking.
    if (!image.IsOk())
        return image;
    wxImage masked = image.Copy();
    masked.SetMaskColour(GetRValue(maskColor), GetGValue(maskColor), GetBValue(maskColor));
    return masked;
}

// The image of the icon file whose side is nSize; not Ok when the file has none.
wxImage IconImage(int nId, int nSize)
{
    const wxString strPath = PathOf(PICTURE_ICON, nId);
    // Loading fails once the index is past the last image, and that ends the search. In a file
    // with sides 16 and 32, asking for 32 returns at index 1, while asking for 48 stops at index 2
    // with an image that is not Ok.
    for (int i = 0;; ++i) {
        const wxImage image = LoadImageFile(strPath, wxBITMAP_TYPE_ICO, i);
        if (!image.IsOk() || image.GetWidth() == nSize)
            return image;
    }
}

}  // namespace

wxBitmap CProgramPictureLoader::LoadBitmap(int nId)
{
    const wxImage image = LoadImageFile(PathOf(PICTURE_BITMAP, nId), wxBITMAP_TYPE_BMP);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

COLORREF CProgramPictureLoader::GetMaskColor(int nId)
{
    const SProgramPicture* pPicture = CProgramPictures::Find(PICTURE_BITMAP, nId);
    // An unknown number falls back to magenta, so callers have a colour to mask with even then.
    return pPicture ? pPicture->nMask : CProgramPictures::kMagenta;
}

wxBitmap CProgramPictureLoader::LoadMaskedBitmap(int nId)
{
    const wxImage image = MaskedImage(LoadImageFile(PathOf(PICTURE_BITMAP, nId), wxBITMAP_TYPE_BMP), GetMaskColor(nId));
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap CProgramPictureLoader::LoadStripImage(int nId, int nIndex)
{
    const wxImage strip = LoadImageFile(PathOf(PICTURE_BITMAP, nId), wxBITMAP_TYPE_BMP);
    const int nSide = strip.IsOk() ? strip.GetHeight() : 0;
    // The images are squares as high as the strip. A strip of 64 by 16 holds four: index 3 ends at
    // 64 and fits, index 4 would end at 80 and gives an empty bitmap.
    if (nSide == 0 || nIndex < 0 || (nIndex + 1) * nSide > strip.GetWidth())
        return wxBitmap();
    return wxBitmap(MaskedImage(strip.GetSubImage(wxRect(nIndex * nSide, 0, nSide, nSide)), GetMaskColor(nId)));
}

// The mask colour is the caller's here, not the one recorded for the picture, which LoadStripImage
// uses.
wxImageList* CProgramPictureLoader::CreateImageList(int nId, COLORREF maskColor)
{
    const wxImage strip = LoadImageFile(PathOf(PICTURE_BITMAP, nId), wxBITMAP_TYPE_BMP);
    if (!strip.IsOk())
        return nullptr;
    const int nSide = strip.GetHeight();
    auto* pList = new wxImageList(nSide, nSide, true, strip.GetWidth() / nSide);
    // Whole squares alone are added: a strip 70 wide and 16 high gives images at 0, 16, 32 and 48,
    // and the last 6 columns are dropped.
    for (int x = 0; x + nSide <= strip.GetWidth(); x += nSide)
        pList->Add(wxBitmap(MaskedImage(strip.GetSubImage(wxRect(x, 0, nSide, nSide)), maskColor)));
    return pList;
}

wxIcon CProgramPictureLoader::LoadIcon(int nId, int nSize)
{
    const wxImage image = IconImage(nId, nSize);
    wxIcon icon;
    if (image.IsOk())
        icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

wxIconBundle CProgramPictureLoader::LoadIcons(int nId)
{
    wxIconBundle icons;
    // A size the file lacks is skipped, so the bundle may hold one icon or none.
    for (int nSize : {CProgramPictures::kSmallIconSize, CProgramPictures::kLargeIconSize})
        if (const wxIcon icon = LoadIcon(nId, nSize); icon.IsOk())
            icons.AddIcon(icon);
    return icons;
}

wxBitmapBundle CProgramPictureLoader::LoadIconPicture(int nId)
{
    wxVector<wxBitmap> pictures;
    for (int nSize : {CProgramPictures::kSmallIconSize, CProgramPictures::kLargeIconSize})
        if (const wxImage image = IconImage(nId, nSize); image.IsOk())
            pictures.push_back(wxBitmap(image));
    // The smaller bitmap sets the bundle's default size, and the larger one serves displays with
    // higher scaling.
    return pictures.empty() ? wxBitmapBundle() : wxBitmapBundle::FromBitmaps(pictures);
}
