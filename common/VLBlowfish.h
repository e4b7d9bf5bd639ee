#pragma once
// The Blowfish block cipher (16 rounds, the standard key schedule) over files and memory buffers, each
// 8-byte block alone (no chaining). A block's two 32-bit halves are read and written least significant
// byte first. Padding bytes each hold the padding count (1 to 8); a file may start with a header:
// "VLBlowfish", then the plain length as 32 bits little-endian, then the blocks. No key is built in:
// every operation that enciphers takes the caller's key.

#include "platform/base/WinTypes.h"

#include <array>

class CAtomicFileWriter;
class CFile;

enum EBlowfishResult : int {
    BF_OK = 0,
    BF_FILE_NOT_FOUND = 1000,
    BF_FILE_ERROR = 1001,
    BF_ACCESS_DENIED = 1004,
    BF_OUT_OF_MEMORY = 1012,
    BF_SHARING_VIOLATION = 1014,
    BF_BAD_PATH = 1019,
    BF_LENGTH_MISMATCH = 34002,  // the header's length does not match the enciphered data
    BF_BAD_PADDING = 34003,  // wrong padding, or a headerless file shorter than 8 bytes
    BF_NO_KEY = 34004,  // an empty key text
};

class CVLBlowfish {
public:
    static constexpr int kHeaderSize = 14;
    static constexpr char kSignature[] = "VLBlowfish";  // 10 bytes in the file, no terminator

    CVLBlowfish();

    /// Runs the key schedule; FALSE (tables reset, nothing keyed) for an empty key.
    BOOL InitKey(const BYTE* pKey, int nKeyLength);
    void EncryptBlock(DWORD& nLeft, DWORD& nRight) const;
    void DecryptBlock(DWORD& nLeft, DWORD& nRight) const;

    /// The length rounded up to whole blocks; with bPad an exact multiple gets one block more.
    static int GetPaddedLength(int nLength, BOOL bPad);
    /// Enciphers nLength bytes (output may be the input) and pads the last block; the output must hold
    /// GetPaddedLength bytes. Returns the padded length.
    int Encrypt(const BYTE* pInput, BYTE* pOutput, int nLength, BOOL bPad) const;
    /// Deciphers ceil(nLength / 8) blocks; both buffers must hold whole blocks.
    void Decrypt(const BYTE* pInput, BYTE* pOutput, int nLength) const;
    /// Keys with the text and enciphers in place with padding (the buffer must hold the padded
    /// length); returns the padded length, or 0 without doing anything when the key is empty.
    int EncryptBuffer(BYTE* pBuffer, int nLength, const char* pszKey);
    /// Keys with the text and deciphers in place; nothing happens when the key is empty.
    void DecryptBuffer(BYTE* pBuffer, int nLength, const char* pszKey);

    /// The padding count when the last byte is 1 to 8 and the bytes it covers hold the same value, else 0.
    static int GetPadCount(const BYTE* pBuffer, int nLength);
    static int GetUnpaddedLength(const BYTE* pBuffer, int nLength);
    /// Checks the padding and zeroes the padding bytes; FALSE when there is none.
    static BOOL StripPadding(BYTE* pBuffer, int nLength);
    static BOOL HasHeader(const BYTE* pBuffer, int nLength);
    /// The stored plain length, or 0 when the buffer is shorter than a header.
    static DWORD GetHeaderLength(const BYTE* pBuffer, int nLength);

    /// Enciphers a file with padding and without header. The target is written only when everything
    /// succeeded (a failure leaves an old target as it was). Returns an EBlowfishResult.
    int EncryptFile(const char* pszSource, const char* pszTarget, const char* pszKey);
    /// Deciphers a file with or without header into the target; a header's length must match the data
    /// (BF_LENGTH_MISMATCH), a headerless file's padding must be sound (BF_BAD_PADDING). No partial
    /// target is ever left. Returns an EBlowfishResult.
    int DecryptFile(const char* pszSource, const char* pszTarget, const char* pszKey);

    /// At least 14 bytes starting with the signature; the file position is restored when not.
    static BOOL FileHasHeader(CFile& file, int& nError);
    /// The length field at offset 10; 0 with nError set when it cannot be read.
    static DWORD ReadHeaderLength(CFile& file, int& nError);
    /// The result for a file exception cause.
    static int MapFileError(int nCause);
    static const char* GetResultText(int nResult);

private:
    DWORD Round(DWORD x) const;
    BOOL InitKeyText(const char* pszKey);
    using FBody = int (CVLBlowfish::*)(CFile& source, CAtomicFileWriter& target);
    int TransformFile(const char* pszSource, const char* pszTarget, const char* pszKey, FBody pfnBody);
    int EncryptFileBody(CFile& source, CAtomicFileWriter& target);
    int DecryptFileBody(CFile& source, CAtomicFileWriter& target);

    std::array<DWORD, 18> m_P{};
    std::array<DWORD, 1024> m_S{};  // the four S-boxes in order
};
