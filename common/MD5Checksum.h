#pragma once
// MD5 digests (RFC 1321) of buffers, texts and files, as 32 lower-case hexadecimal characters.

#include "platform/mfc/String.h"

#include <array>

class CFile;

class CMD5Checksum {
public:
    CMD5Checksum() { Reset(); }

    /// Starts a new digest.
    void Reset();
    /// Adds nLength bytes; nothing for null data.
    void Update(const void* pData, size_t nLength);
    /// Finishes, writes the 16 digest bytes and resets; nothing for a null output.
    void Final(BYTE* pDigest);
    /// Finishes and resets; the digest as "%02x" per byte.
    CString FinalHex();

    static CString HashString(const CString& str);
    /// An empty string for null data.
    static CString HashBuffer(const void* pData, size_t nLength);
    /// The digest of an open file's content from its current position; an empty string on a read error.
    static CString HashFile(CFile& file);
    /// The digest of a file's content; an empty string when it cannot be opened or read.
    static CString HashFilePath(const char* pszPath);

private:
    void Transform(const BYTE* pBlock);

    std::array<DWORD, 4> m_State{};
    ULONGLONG m_nBitCount = 0;
    std::array<BYTE, 64> m_Buffer{};
    std::array<BYTE, 16> m_Digest{};
};
