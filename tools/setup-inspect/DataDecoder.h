#pragma once
// Decodes one stored item of a setup (a header file or an archive file) while it is read, block by block:
// its decoded size, the CRC-32 of the decoded bytes and, when asked for, the bytes themselves.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <cstddef>
#include <functional>
#include <vector>

/// Reads bytes of the item: nSize bytes from nOffset (counted from the item's first byte).
using ReadItemFn = std::function<bool(ULONGLONG nOffset, BYTE* pBuffer, size_t nSize)>;

struct SDecoded {
    ULONGLONG nSize = 0;  // decoded bytes
    DWORD dwCrc = 0;  // CRC-32 of the decoded bytes (0 for none)
};

class CDataDecoder {
public:
    enum EMethod { METHOD_STORED, METHOD_IMPLODE, METHOD_LZMA };

    /// Decoded bytes handed back through pKeep may not exceed this.
    static constexpr ULONGLONG kMaxKept = 0xFFFFFFFEull;

    /// Decodes nItemSize bytes with the method; an item of 0 bytes is empty whatever the method, since
    /// compressing an empty file gives no stream. false with the reason in strError for a stream that is
    /// damaged, cut short or followed by more bytes, or a read that fails.
    [[nodiscard]] static bool Decode(const ReadItemFn& read, ULONGLONG nItemSize, EMethod method, SDecoded& result,
                                     CString& strError, std::vector<BYTE>* pKeep = nullptr);
};
