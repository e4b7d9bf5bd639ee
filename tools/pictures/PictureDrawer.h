#pragma once
// Draws the program pictures from the drawings of the art folder into the program data folder: a
// bitmap strip as a 24-bit bitmap whose undrawn pixels take the mask colour, an icon as a 16 x 16 and a
// 32 x 32 image with transparency, a picture file as a JPEG picture on white.

#include "platform/mfc/String.h"

#include <string>

struct SPictureArt;
struct SProgramPicture;
struct SRgbaImage;

class CPictureDrawer {
public:
    CPictureDrawer(const CString& strArtFolder, const CString& strDataFolder);

    /// Every picture that has art of ours; false, each failure said on stderr, when one could not be made.
    [[nodiscard]] bool DrawAll() const;

private:
    bool DrawStrip(const SProgramPicture& picture, const SPictureArt& art, const CString& strPath) const;
    bool DrawIcon(const SPictureArt& art, const CString& strPath) const;
    bool DrawFile(const SProgramPicture& picture, const SPictureArt& art, const CString& strPath) const;
    bool Render(const std::string& strDrawing, int nWidth, int nHeight, SRgbaImage& image) const;

    CString m_strArtFolder;
    CString m_strDataFolder;
};
