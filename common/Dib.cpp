#include "common/Dib.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr UINT kMaxColors = 256;
constexpr DWORD kBiRgb = 0;
// Beyond any picture a setup screen shows; the file is read whole.
constexpr size_t kMaxBitmapFileSize = size_t{1} << 30;

struct CDibText {
    UINT nResult;
    const char* pszText;
};
constexpr CDibText kTexts[] = {
    {DIB_OK, ""},
    {DIB_NO_FILE, "The bitmap file cannot be read"},
    {DIB_NOT_BITMAP, "Not a bitmap file"},
    {DIB_BAD_HEADER, "The bitmap file is damaged"},
};

}  // namespace

UINT CDib::ColorCountOf(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed)
        return header.biClrUsed;
    return header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
}

UINT CDib::ImageSizeOf(const BITMAPINFOHEADER& header)
{
    if (header.biSizeImage)
        return header.biSizeImage;
    const unsigned long long nStride =
        (static_cast<unsigned long long>(std::max(header.biWidth, 0)) * header.biBitCount + 31) / 32 * 4;
    const long long nRows = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return static_cast<UINT>(std::min<unsigned long long>(nStride * nRows, 0xFFFFFFFFu));
}

UINT CDib::GetColorCount() const
{
    return IsLoaded() ? ColorCountOf(*GetHeader()) : 0;
}

UINT CDib::GetImageSize() const
{
    return IsLoaded() ? ImageSizeOf(*GetHeader()) : 0;
}

const BITMAPINFOHEADER* CDib::GetHeader() const
{
    return IsLoaded() ? reinterpret_cast<const BITMAPINFOHEADER*>(m_block.data()) : nullptr;
}

CString CDib::GetErrorText(UINT nResult)
{
    for (const auto& entry : kTexts)
        if (entry.nResult == nResult)
            return entry.pszText;
    return "";
}

UINT CDib::Load(const char* pszPath)
{
    m_block.clear();
    CRegularFileReader reader;
    std::vector<BYTE> file;
    if (!pszPath || !*pszPath || !reader.Open(ToNativePath(pszPath).c_str()))
        return DIB_NO_FILE;
    if (!reader.ReadAll(file, kMaxBitmapFileSize))
        return errno == EFBIG || errno == ENOMEM ? DIB_BAD_HEADER : DIB_NO_FILE;
    if (file.size() < kFileHeaderSize || (file[0] | (file[1] << 8)) != kBitmapSignature)
        return DIB_NOT_BITMAP;
    const size_t nBlock = file.size() - kFileHeaderSize;
    BITMAPINFOHEADER header{};
    if (nBlock < sizeof header)
        return DIB_BAD_HEADER;
    std::memcpy(&header, file.data() + kFileHeaderSize, sizeof header);
    // Every size the header claims must lie inside the file.
    const UINT nColors = ColorCountOf(header);
    const bool bRgb = header.biCompression == kBiRgb;
    const unsigned long long nNeeded = static_cast<unsigned long long>(header.biSize) + 4ull * nColors +
        (bRgb ? ImageSizeOf(header) : header.biSizeImage);
    if (header.biSize < sizeof header || nColors > kMaxColors || header.biWidth <= 0 || header.biHeight == 0 ||
        nNeeded > nBlock)
        return DIB_BAD_HEADER;
    file.erase(file.begin(), file.begin() + static_cast<long>(kFileHeaderSize));
    m_block = std::move(file);
    Header()->biSizeImage = ImageSizeOf(*Header());
    Header()->biClrUsed = nColors;
    return DIB_OK;
}

CLogPalette CDib::CreatePalette() const
{
    CLogPalette palette;
    const BYTE* pTable = GetColorTable();
    const UINT nCount = std::min(GetColorCount(), kMaxColors);
    for (UINT i = 0; pTable && i < nCount; ++i)
        palette.palPalEntry[i] = {pTable[4 * i + 2], pTable[4 * i + 1], pTable[4 * i], 0};
    return palette;
}
