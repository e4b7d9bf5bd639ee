/*
 * Builds an RGB image by asking CRasterOps for the colour of each pixel in turn.
 */
#include "common/ui/PictureImage.h"

#include "common/ISImageEx.h"
#include "common/RasterOps.h"

wxImage ToWxImage(const CISImageEx& picture)
{
    wxImage image(picture.GetWidth(), picture.GetHeight());
    // The view carries bit depth and palette along with the bits, so the loop need not tell
    // formats apart.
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
