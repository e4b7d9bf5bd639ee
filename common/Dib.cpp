#include "common/Dib.h"

#include "platform/mfc/NativePath.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr UINT kMaxColors = 256;
constexpr DWORD kBiRgb = 0;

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
    const unsigned long long nStride = (static_cast<unsigned long long>(std::max(header.biWidth, 0)) * header.biBitCount + 31) / 32 * 4;
    const long long nRows = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    return static_cast<UINT>(std::min<unsigned long long>(nStride * nRows, 0xFFFFFFFFu));
}

UINT CDib::GetColorCount() const { return IsLoaded() ? ColorCountOf(*GetHeader()) : 0; }

UINT CDib::GetImageSize() const { return IsLoaded() ? ImageSizeOf(*GetHeader()) : 0; }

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
    std::ifstream file(ToNativePath(pszPath ? pszPath : ""), std::ios::binary | std::ios::ate);
    if (!pszPath || !*pszPath || !file)
        return DIB_NO_FILE;
    const std::streamoff nLength = file.tellg();
    BYTE fileHeader[kFileHeaderSize] = {};
    file.seekg(0);
    if (nLength < static_cast<std::streamoff>(kFileHeaderSize) || !file.read(reinterpret_cast<char*>(fileHeader), kFileHeaderSize))
        return DIB_NOT_BITMAP;
    if ((fileHeader[0] | (fileHeader[1] << 8)) != kBitmapSignature)
        return DIB_NOT_BITMAP;
    const size_t nBlock = static_cast<size_t>(nLength) - kFileHeaderSize;
    BITMAPINFOHEADER header{};
    if (nBlock < sizeof header || !file.read(reinterpret_cast<char*>(&header), sizeof header))
        return DIB_BAD_HEADER;
    // Every size the header claims must lie inside the file before the block is allocated.
    const UINT nColors = ColorCountOf(header);
    const bool bRgb = header.biCompression == kBiRgb;
    const unsigned long long nNeeded = static_cast<unsigned long long>(header.biSize) + 4ull * nColors +
                                       (bRgb ? ImageSizeOf(header) : header.biSizeImage);
    if (header.biSize < sizeof header || nColors > kMaxColors || header.biWidth <= 0 || header.biHeight == 0 ||
        nNeeded > nBlock)
        return DIB_BAD_HEADER;
    try {
        m_block.resize(nBlock);
    } catch (const std::bad_alloc&) {
        return DIB_BAD_HEADER;
    }
    file.seekg(kFileHeaderSize);
    if (!file.read(reinterpret_cast<char*>(m_block.data()), static_cast<std::streamsize>(nBlock))) {
        m_block.clear();
        return DIB_NO_FILE;
    }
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
