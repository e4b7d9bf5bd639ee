#pragma once
// Constants and code tables of the PKWARE data compression library's implode format. A stream starts with
// two bytes (literal mode, dictionary size in bits: 4, 5 or 6), then a bit stream read least significant bit
// first: 0 + a literal, or 1 + a length code (+ extra bits) + a distance code + the distance's low bits.
// Length 519 ends the stream.

#include "platform/base/WinTypes.h"

#include <array>

// Literal modes and result codes, with the library's values.
enum EPkwareMode : unsigned { CMP_BINARY = 0, CMP_ASCII = 1 };
enum EPkwareResult : unsigned {
    CMP_NO_ERROR = 0,
    CMP_INVALID_DICTSIZE = 1,
    CMP_INVALID_MODE = 2,
    CMP_BAD_DATA = 3,
    CMP_ABORT = 4,
};

// Work buffer sizes callers allocate for the library's calls.
constexpr unsigned CMP_BUFFER_SIZE = 36312;
constexpr unsigned EXP_BUFFER_SIZE = 12596;

/// Reads up to *pSize bytes into pBuf; returns the number read (0 at the end of the input).
using PkwareReadFn = unsigned (*)(char* pBuf, unsigned* pSize, void* pParam);
/// Takes every one of the *pSize bytes of pBuf.
using PkwareWriteFn = void (*)(char* pBuf, unsigned* pSize, void* pParam);

class CPkwareFormat {
public:
    static constexpr int kMinMatch = 2;
    static constexpr int kMaxMatch = 518;
    static constexpr int kEndOfStream = 519;

    static const std::array<BYTE, 64> kDistBits;
    static const std::array<BYTE, 64> kDistCode;
    static const std::array<BYTE, 16> kLenBits;
    static const std::array<BYTE, 16> kLenCode;
    static const std::array<BYTE, 16> kExLenBits;
    static const std::array<WORD, 16> kLenBase;
    static const std::array<BYTE, 256> kChBitsAsc;
    static const std::array<WORD, 256> kChCodeAsc;

    /// The length code index of a match length (2..519).
    static int LengthIndex(int nLength);
    /// The dictionary size in bits for 1024, 2048 or 4096 bytes; 0 for any other size.
    static int DictionaryBits(unsigned nDictSize);
};
