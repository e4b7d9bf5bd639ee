/*
 * Converts between CISImageEx and wxImage: 24-bit pixels are copied as one block, and pictures of
 * other depths are read pixel by pixel as colours. No alpha channel is made in either direction.
 */
#include "common/ui/WxImageConversion.h"

#include "common/ISImageEx.h"
#include "common/RasterOps.h"

#include <cstring>

wxImage ToWxImage(const CISImageEx& picture)
{
    if (!picture.HasImage())
        return wxImage();
    wxImage image(picture.GetWidth(), picture.GetHeight());
    if (picture.GetBitDepth() == 24) {
        // Both hold unpadded rows of red, green and blue bytes, top row first.
        std::memcpy(image.GetData(), picture.GetImageBits(),
                    static_cast<size_t>(picture.GetRowBytes()) * picture.GetHeight());
        return image;
    }
    // The view only points at the picture's bits and palette, so the picture must stay unchanged
    // during the loop.
    const CPixelView view = {picture.GetImageBits(), picture.GetWidth(),
                             picture.GetHeight(),    static_cast<int>(picture.GetBitDepth()),
                             picture.GetPalette(),   static_cast<int>(picture.GetPaletteCount())};
    BYTE rgb[3] = {};
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            CRasterOps::GetColour(view, x, y, rgb);
            image.SetRGB(x, y, rgb[0], rgb[1], rgb[2]);
        }
    return image;
}

bool FromWxImage(const wxImage& image, CISImageEx& picture)
{
    // Emptied first, so that an image that is not Ok leaves no old pixels behind. Create returns 0
    // on success.
    picture.Free();
    if (!image.IsOk() || picture.Create(image.GetWidth(), image.GetHeight(), 24) != 0)
        return false;
    // Both hold unpadded rows of red, green and blue bytes, top row first.
    std::memcpy(picture.GetImageBits(), image.GetData(),
                static_cast<size_t>(picture.GetRowBytes()) * image.GetHeight());
    return true;
}
