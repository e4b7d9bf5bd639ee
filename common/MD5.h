#pragma once
// The MD5 digest of one zero-terminated text, kept with the text it was computed from.

#include "platform/base/WinTypes.h"

#include <array>

class CMD5 {
public:
    CMD5() = default;
    /// Hashes pszText at once.
    explicit CMD5(const char* pszText) { (void)SetString(pszText); }
    virtual ~CMD5() = default;

    /// Hashes the text's bytes (without the terminator); FALSE for null.
    [[nodiscard]] BOOL SetString(const char* pszText);
    /// 32 lower-case hexadecimal characters, or null before a digest was computed.
    const char* GetHexDigest() const { return m_bValid ? m_szHexDigest.data() : nullptr; }
    const BYTE* GetDigest() const { return m_bValid ? m_Digest.data() : nullptr; }

private:
    bool m_bValid = false;
    std::array<BYTE, 16> m_Digest{};
    std::array<char, 33> m_szHexDigest{};
};
