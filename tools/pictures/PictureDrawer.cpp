#include "tools/pictures/PictureDrawer.h"

#include "common/ISImageEx.h"
#include "common/PathHelpers.h"
#include "shell/ProgramPictures.h"
#include "tools/pictures/IconFileWriter.h"
#include "tools/pictures/PictureArt.h"

#include <Magick++.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

constexpr uint8_t kDrawnFrom = 128;  // a strip's pixel below this alpha takes the mask colour
// The renderer puts a one-pixel stroke across two pixel rows at the drawing's own size: drawn larger and
// averaged down, lines stay sharp.
constexpr unsigned kSupersample = 4;

std::vector<std::string> SplitDrawings(const char* pszDrawings)
{
    std::istringstream words(pszDrawings);
    std::vector<std::string> drawings;
    for (std::string strWord; words >> strWord;)
        drawings.push_back(strWord);
    return drawings;
}

uint8_t ToByte(Magick::Quantum nValue)
{
    return static_cast<uint8_t>((static_cast<unsigned>(nValue) * 255u + MaxRGB / 2) / MaxRGB);
}

bool Fail(const CString& strWhat, const char* pszReason)
{
    std::fprintf(stderr, "%s: %s\n", strWhat.GetString(), pszReason);
    return false;
}

// The picture's pixel (x, y) of a 24-bit image: red, green, blue, top row first.
uint8_t* PixelAt(CISImageEx& picture, int x, int y)
{
    return picture.GetImageBits() + static_cast<size_t>(y) * picture.GetRowBytes() + static_cast<size_t>(x) * 3;
}

bool SavePicture(const CISImageEx& picture, const CString& strPath, ISImageFormat nFormat)
{
    const UINT nResult = picture.SaveFile(strPath, nFormat);
    return nResult == 0 || Fail(strPath, CISImageEx::GetErrorText(nResult));
}

}  // namespace

CPictureDrawer::CPictureDrawer(const CString& strArtFolder, const CString& strDataFolder)
    : m_strArtFolder(strArtFolder),
      m_strDataFolder(strDataFolder)
{}

bool CPictureDrawer::DrawAll() const
{
    std::error_code error;
    std::filesystem::create_directories(JoinPath(m_strDataFolder, CProgramPictures::kFolder).GetString(), error);
    bool bAll = true;
    for (const SProgramPicture& picture : CProgramPictures::GetAll()) {
        const SPictureArt* pArt = CPictureArt::Find(picture);
        if (!pArt)
            continue;
        const CString strPath = JoinPath(m_strDataFolder, CProgramPictures::GetDataPath(picture));
        switch (picture.nKind) {
        case PICTURE_BITMAP:
            bAll &= DrawStrip(picture, *pArt, strPath);
            break;
        case PICTURE_ICON:
            bAll &= DrawIcon(*pArt, strPath);
            break;
        case PICTURE_FILE:
            bAll &= DrawFile(picture, *pArt, strPath);
            break;
        }
    }
    return bAll;
}

bool CPictureDrawer::DrawStrip(const SProgramPicture& picture, const SPictureArt& art, const CString& strPath) const
{
    const std::vector<std::string> drawings = SplitDrawings(art.pszDrawings);
    if (static_cast<int>(drawings.size()) != picture.nImages)
        return Fail(strPath, "the art does not give one drawing per image");
    CISImageEx strip;
    if (strip.Create(picture.nWidth, picture.nHeight, 24) != 0)
        return Fail(strPath, "no memory for the strip");
    const int nSide = picture.nWidth / picture.nImages;
    for (int i = 0; i < picture.nImages; ++i) {
        SRgbaImage image;
        if (!Render(drawings[i], nSide, picture.nHeight, image))
            return false;
        for (int y = 0; y < picture.nHeight; ++y)
            for (int x = 0; x < nSide; ++x) {
                const uint8_t* pFrom = &image.pixels[(static_cast<size_t>(y) * nSide + x) * 4];
                uint8_t* pTo = PixelAt(strip, i * nSide + x, y);
                const bool bDrawn = pFrom[3] >= kDrawnFrom;
                pTo[0] = bDrawn ? pFrom[0] : GetRValue(picture.nMask);
                pTo[1] = bDrawn ? pFrom[1] : GetGValue(picture.nMask);
                pTo[2] = bDrawn ? pFrom[2] : GetBValue(picture.nMask);
            }
    }
    return SavePicture(strip, strPath, ISFMT_BMP);
}

bool CPictureDrawer::DrawIcon(const SPictureArt& art, const CString& strPath) const
{
    std::vector<SRgbaImage> images(2);
    return Render(art.pszDrawings, CProgramPictures::kSmallIconSize, CProgramPictures::kSmallIconSize, images[0]) &&
        Render(art.pszDrawings, CProgramPictures::kLargeIconSize, CProgramPictures::kLargeIconSize, images[1]) &&
        CIconFileWriter::Write(strPath, images);
}

// JPEG has no transparency: the drawing is laid on white.
bool CPictureDrawer::DrawFile(const SProgramPicture& picture, const SPictureArt& art, const CString& strPath) const
{
    SRgbaImage image;
    CISImageEx flat;
    if (!Render(art.pszDrawings, picture.nWidth, picture.nHeight, image))
        return false;
    if (flat.Create(picture.nWidth, picture.nHeight, 24) != 0)
        return Fail(strPath, "no memory for the picture");
    for (int y = 0; y < picture.nHeight; ++y)
        for (int x = 0; x < picture.nWidth; ++x) {
            const uint8_t* pFrom = &image.pixels[(static_cast<size_t>(y) * picture.nWidth + x) * 4];
            uint8_t* pTo = PixelAt(flat, x, y);
            for (int c = 0; c < 3; ++c)
                pTo[c] = static_cast<uint8_t>((pFrom[c] * pFrom[3] + 255 * (255 - pFrom[3]) + 127) / 255);
        }
    return SavePicture(flat, strPath, ISFMT_JPEG);
}

bool CPictureDrawer::Render(const std::string& strDrawing, int nWidth, int nHeight, SRgbaImage& image) const
{
    image = {nWidth, nHeight, std::vector<uint8_t>(static_cast<size_t>(nWidth) * nHeight * 4, 0)};
    if (strDrawing == CPictureArt::kEmpty)
        return true;
    const CString strSource = JoinPath(m_strArtFolder, (strDrawing + ".svg").c_str());
    Magick::Image drawn;
    const Magick::Geometry size(static_cast<unsigned>(nWidth), static_cast<unsigned>(nHeight));
    try {
        drawn.backgroundColor(Magick::Color(0, 0, 0, MaxRGB));
        drawn.size(Magick::Geometry(size.width() * kSupersample, size.height() * kSupersample));
        drawn.read(strSource.GetString());
        drawn.scale(size);
    } catch (const std::exception& error) {
        return Fail(strSource, error.what());
    }
    if (static_cast<int>(drawn.columns()) != nWidth || static_cast<int>(drawn.rows()) != nHeight)
        return Fail(strSource, "the drawing is not of the picture's size");
    const Magick::PixelPacket* pPixels = drawn.getConstPixels(0, 0, drawn.columns(), drawn.rows());
    for (size_t i = 0; i < static_cast<size_t>(nWidth) * nHeight; ++i) {
        uint8_t* pTo = &image.pixels[i * 4];
        pTo[0] = ToByte(pPixels[i].red);
        pTo[1] = ToByte(pPixels[i].green);
        pTo[2] = ToByte(pPixels[i].blue);
        pTo[3] = static_cast<uint8_t>(255 - ToByte(pPixels[i].opacity));
    }
    return true;
}
