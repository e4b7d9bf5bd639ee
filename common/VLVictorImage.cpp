#include "common/VLVictorImage.h"

#include "common/VictorImageFunctions.h"
#include "platform/mfc/NativePath.h"

#include <filesystem>

namespace {

constexpr int kNothingLoaded = 1;
constexpr int kUnsupportedType = 2;
constexpr int kNoCanvas = 3;

}  // namespace

CVLVictorImage::EType CVLVictorImage::TypeOfPath(const CString& strPath)
{
    const int nDot = strPath.ReverseFind('.');
    if (nDot < 0)
        return TYPE_NONE;
    CString strExtension = strPath.Mid(nDot + 1);
    strExtension.MakeUpper();
    if (strExtension == "BMP")
        return TYPE_BMP;
    return strExtension == "JPG" || strExtension == "JPEG" ? TYPE_JPEG : TYPE_NONE;
}

void CVLVictorImage::TakeSize()
{
    m_nWidth = m_image.GetWidth();
    m_nHeight = m_image.GetHeight();
    m_nBitsPerPixel = static_cast<int>(m_image.GetBitDepth());
}

int CVLVictorImage::LoadFile(const char* pszPath)
{
    FreeImage();
    const CString strPath(pszPath ? pszPath : "");
    std::error_code ec;
    if (strPath.IsEmpty() || !std::filesystem::is_regular_file(ToNativePath(strPath.Str()), ec))
        return kNothingLoaded;
    const EType type = TypeOfPath(strPath);
    if (type == TYPE_NONE)
        return kUnsupportedType;
    const int nCode = type == TYPE_BMP ? LoadBmpImage(strPath, m_image) : LoadJpegImage(strPath, m_image);
    if (nCode) {
        FreeImage();
        return nCode;
    }
    m_bLoaded = true;
    m_nType = type;
    TakeSize();
    return 0;
}

int CVLVictorImage::FreeImage()
{
    m_image.Free();
    m_bLoaded = false;
    m_nType = TYPE_NONE;
    m_nWidth = m_nHeight = m_nBitsPerPixel = 0;
    return 0;
}

int CVLVictorImage::Draw(IImageCanvas* pCanvas, int x, int y, int xSource, int ySource) const
{
    if (!m_bLoaded)
        return kNothingLoaded;
    if (!pCanvas)
        return kNoCanvas;
    if (xSource == 0 && ySource == 0)
        return -static_cast<int>(m_image.Draw(pCanvas, CPoint(x, y)));
    CISImageEx part;
    if (const UINT nCode = part.CopyFrom(m_image))
        return -static_cast<int>(nCode);
    if (const UINT nCode = part.Crop(CRect(xSource, ySource, m_nWidth, m_nHeight)))
        return -static_cast<int>(nCode);
    return -static_cast<int>(part.Draw(pCanvas, CPoint(x, y)));
}

int CVLVictorImage::Resize(int nWidth, int nHeight)
{
    if (!m_bLoaded)
        return kNothingLoaded;
    if (nWidth == m_nWidth && nHeight == m_nHeight)
        return 0;
    if (const int nCode = ResizeImageTo(m_image, nWidth, nHeight))
        return nCode;
    TakeSize();
    return 0;
}

int CVLVictorImage::ReduceTo8Bit()
{
    if (!m_bLoaded)
        return kNothingLoaded;
    if (const int nCode = ConvertImageToPalette(m_image, 1))
        return nCode;
    TakeSize();
    return 0;
}
