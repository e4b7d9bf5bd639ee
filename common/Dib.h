#pragma once
// CDib: a Windows bitmap file read whole into memory (without its 14-byte file header): the bitmap
// header, the colour table and the pixel bits, as the file holds them. Sizes and counts from the header
// are checked against the file before anything is read.

#include "platform/base/LogPalette.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <vector>

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

enum EDibResult : UINT {
    DIB_OK = 0,
    DIB_NO_FILE,  // the file does not exist or cannot be read
    DIB_NOT_BITMAP,  // no "BM" signature
    DIB_BAD_HEADER,  // the header's sizes or counts do not fit the file
};

class CDib : public CObject {
public:
    CDib() = default;
    ~CDib() override = default;

    /// Replaces what was loaded; on failure nothing stays loaded.
    [[nodiscard]] UINT Load(const char* pszPath);
    static CString GetErrorText(UINT nResult);

    bool IsLoaded() const { return !m_block.empty(); }
    int GetWidth() const { return IsLoaded() ? GetHeader()->biWidth : 0; }
    int GetHeight() const { return IsLoaded() ? GetHeader()->biHeight : 0; }
    /// The used-colour count; when 0, 2 to the bit count up to 8 bits, else 0.
    UINT GetColorCount() const;
    /// The header's image size; when 0, the bytes of the padded rows.
    UINT GetImageSize() const;
    const BITMAPINFOHEADER* GetHeader() const;
    const BYTE* GetBlock() const { return IsLoaded() ? m_block.data() : nullptr; }
    const BYTE* GetColorTable() const { return IsLoaded() ? m_block.data() + GetHeader()->biSize : nullptr; }
    const BYTE* GetBits() const { return IsLoaded() ? GetColorTable() + 4 * size_t{GetColorCount()} : nullptr; }
    /// The first GetColorCount entries from the colour table, the rest zero.
    CLogPalette CreatePalette() const;

private:
    static UINT ColorCountOf(const BITMAPINFOHEADER& header);
    static UINT ImageSizeOf(const BITMAPINFOHEADER& header);
    BITMAPINFOHEADER* Header() { return reinterpret_cast<BITMAPINFOHEADER*>(m_block.data()); }

    std::vector<BYTE> m_block;  // aligned by the allocator, so the header can be read in place
};
