#pragma once
// Base64 (standard alphabet, "=" padding) between texts and caller-supplied buffers.

#include "platform/base/WinTypes.h"

class CBase64 {
public:
    virtual ~CBase64() = default;

    /// Encodes a zero-terminated text into pszOut (nOutSize bytes, terminator included). FALSE for an empty
    /// text, a null or too small buffer.
    [[nodiscard]] static BOOL EncodeString(const char* pszText, char* pszOut, int nOutSize);
    /// Encodes nLength bytes; the output is zero-terminated and the terminator needs its own byte of room.
    [[nodiscard]] static BOOL EncodeBuffer(const BYTE* pData, int nLength, char* pszOut, int nOutSize);
    /// Decodes a text into pszOut and zero-terminates it. FALSE for an empty text, a null or too small buffer.
    [[nodiscard]] static BOOL DecodeString(const char* pszText, char* pszOut, int nOutSize);
    /// Decodes a text into pOut; nSize is the room on entry and the decoded length on success. No terminator.
    /// A last group of two or three characters gives the bytes they hold; a single character gives none.
    [[nodiscard]] static BOOL DecodeBuffer(const char* pszText, BYTE* pOut, int& nSize);
};
