#include "common/VLBlowfish.h"

#include "common/VLBlowfishTables.h"
#include "platform/mfc/File.h"
#include "platform/win32/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kRounds = 16;
constexpr int kBlock = 8;
constexpr UINT kChunk = 32768;
constexpr size_t kSignatureLength = sizeof CVLBlowfish::kSignature - 1;

constexpr std::pair<int, const char*> kResultTexts[] = {
    {BF_OK, "Done"},
    {BF_FILE_NOT_FOUND, "File not found"},
    {BF_FILE_ERROR, "File error"},
    {BF_ACCESS_DENIED, "Access denied"},
    {BF_OUT_OF_MEMORY, "Out of memory"},
    {BF_SHARING_VIOLATION, "Sharing violation"},
    {BF_BAD_PATH, "Bad path"},
    {BF_LENGTH_MISMATCH, "The stored length does not match the enciphered data"},
    {BF_BAD_PADDING, "The padding of the enciphered data is wrong"},
    {BF_NO_KEY, "No key was given"},
};

DWORD ReadLE32(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
        (static_cast<DWORD>(p[3]) << 24);
}

void WriteLE32(BYTE* p, DWORD n)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(n >> (8 * i));
}

int ErrnoResult(int nErrno)
{
    return CVLBlowfish::MapFileError(CFileException::ErrnoToCause(nErrno));
}

// A file's padding: the last byte is the count (0 cuts nothing) and every byte it covers holds it.
int FilePaddingCount(const BYTE* pLast, size_t nLast, size_t& nCount)
{
    if (nLast < kBlock)
        return BF_BAD_PADDING;
    nCount = pLast[nLast - 1];
    if (nCount > nLast)
        return BF_BAD_PADDING;
    for (size_t i = nLast - nCount; i < nLast; ++i)
        if (pLast[i] != nCount)
            return BF_BAD_PADDING;
    return BF_OK;
}

}  // namespace

CVLBlowfish::CVLBlowfish()
{
    m_P = blowfish::kInitialP;
    m_S = blowfish::kInitialS;
}

DWORD CVLBlowfish::Round(DWORD x) const
{
    return ((m_S[x >> 24] + m_S[256 + ((x >> 16) & 0xFF)]) ^ m_S[512 + ((x >> 8) & 0xFF)]) + m_S[768 + (x & 0xFF)];
}

void CVLBlowfish::EncryptBlock(DWORD& nLeft, DWORD& nRight) const
{
    DWORD l = nLeft, r = nRight;
    for (int i = 0; i < kRounds; ++i) {
        l ^= m_P[static_cast<size_t>(i)];
        r ^= Round(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_P[16];
    l ^= m_P[17];
    nLeft = l;
    nRight = r;
}

void CVLBlowfish::DecryptBlock(DWORD& nLeft, DWORD& nRight) const
{
    DWORD l = nLeft, r = nRight;
    for (int i = kRounds + 1; i > 1; --i) {
        l ^= m_P[static_cast<size_t>(i)];
        r ^= Round(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_P[1];
    l ^= m_P[0];
    nLeft = l;
    nRight = r;
}

BOOL CVLBlowfish::InitKey(const BYTE* pKey, int nKeyLength)
{
    m_P = blowfish::kInitialP;
    m_S = blowfish::kInitialS;
    if (!pKey || nKeyLength < 1)
        return FALSE;
    int nAt = 0;
    for (DWORD& p : m_P) {
        DWORD nWord = 0;
        for (int i = 0; i < 4; ++i, nAt = (nAt + 1) % nKeyLength)
            nWord = (nWord << 8) | pKey[nAt];
        p ^= nWord;
    }
    DWORD l = 0, r = 0;
    for (size_t i = 0; i < m_P.size(); i += 2) {
        EncryptBlock(l, r);
        m_P[i] = l;
        m_P[i + 1] = r;
    }
    for (size_t i = 0; i < m_S.size(); i += 2) {
        EncryptBlock(l, r);
        m_S[i] = l;
        m_S[i + 1] = r;
    }
    return TRUE;
}

BOOL CVLBlowfish::InitKeyText(const char* pszKey)
{
    return InitKey(reinterpret_cast<const BYTE*>(pszKey), pszKey ? static_cast<int>(std::strlen(pszKey)) : 0);
}

int CVLBlowfish::GetPaddedLength(int nLength, BOOL bPad)
{
    return bPad ? (nLength / kBlock + 1) * kBlock : (nLength + kBlock - 1) / kBlock * kBlock;
}

int CVLBlowfish::Encrypt(const BYTE* pInput, BYTE* pOutput, int nLength, BOOL bPad) const
{
    int nPadded = GetPaddedLength(nLength, bPad);
    for (int nAt = 0; nAt < nPadded; nAt += kBlock) {
        BYTE block[kBlock];
        int nTake = std::min(kBlock, nLength - nAt);
        if (nTake > 0)
            std::memcpy(block, pInput + nAt, static_cast<size_t>(nTake));
        for (int i = std::max(nTake, 0); i < kBlock; ++i)
            block[i] = static_cast<BYTE>(nPadded - nLength);
        DWORD l = ReadLE32(block), r = ReadLE32(block + 4);
        EncryptBlock(l, r);
        WriteLE32(pOutput + nAt, l);
        WriteLE32(pOutput + nAt + 4, r);
    }
    return nPadded;
}

void CVLBlowfish::Decrypt(const BYTE* pInput, BYTE* pOutput, int nLength) const
{
    for (int nAt = 0; nAt < nLength; nAt += kBlock) {
        DWORD l = ReadLE32(pInput + nAt), r = ReadLE32(pInput + nAt + 4);
        DecryptBlock(l, r);
        WriteLE32(pOutput + nAt, l);
        WriteLE32(pOutput + nAt + 4, r);
    }
}

int CVLBlowfish::EncryptBuffer(BYTE* pBuffer, int nLength, const char* pszKey)
{
    if (!InitKeyText(pszKey))
        return 0;
    return Encrypt(pBuffer, pBuffer, nLength, TRUE);
}

void CVLBlowfish::DecryptBuffer(BYTE* pBuffer, int nLength, const char* pszKey)
{
    if (InitKeyText(pszKey))
        Decrypt(pBuffer, pBuffer, nLength);
}

int CVLBlowfish::GetPadCount(const BYTE* pBuffer, int nLength)
{
    if (!pBuffer || nLength < kBlock)
        return 0;
    int nCount = pBuffer[nLength - 1];
    if (nCount < 1 || nCount > kBlock)
        return 0;
    for (int i = nLength - nCount; i < nLength; ++i)
        if (pBuffer[i] != nCount)
            return 0;
    return nCount;
}

int CVLBlowfish::GetUnpaddedLength(const BYTE* pBuffer, int nLength)
{
    return nLength - GetPadCount(pBuffer, nLength);
}

BOOL CVLBlowfish::StripPadding(BYTE* pBuffer, int nLength)
{
    int nCount = GetPadCount(pBuffer, nLength);
    if (nCount == 0)
        return FALSE;
    std::memset(pBuffer + nLength - nCount, 0, static_cast<size_t>(nCount));
    return TRUE;
}

BOOL CVLBlowfish::HasHeader(const BYTE* pBuffer, int nLength)
{
    return pBuffer && nLength >= kHeaderSize && std::memcmp(pBuffer, kSignature, kSignatureLength) == 0;
}

DWORD CVLBlowfish::GetHeaderLength(const BYTE* pBuffer, int nLength)
{
    return pBuffer && nLength >= kHeaderSize ? ReadLE32(pBuffer + kSignatureLength) : 0;
}

int CVLBlowfish::EncryptFile(const char* pszSource, const char* pszTarget, const char* pszKey)
{
    return TransformFile(pszSource, pszTarget, pszKey, &CVLBlowfish::EncryptFileBody);
}

int CVLBlowfish::DecryptFile(const char* pszSource, const char* pszTarget, const char* pszKey)
{
    return TransformFile(pszSource, pszTarget, pszKey, &CVLBlowfish::DecryptFileBody);
}

// The target is written beside itself and renamed into place only when the body succeeded.
int CVLBlowfish::TransformFile(const char* pszSource, const char* pszTarget, const char* pszKey, FBody pfnBody)
{
    if (!InitKeyText(pszKey))
        return BF_NO_KEY;
    CFile source;
    CFileException error;
    if (!source.Open(pszSource, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error))
        return MapFileError(error.m_cause);
    CAtomicFileWriter target(pszTarget);
    if (!target.Open())
        return ErrnoResult(errno);
    try {
        if (int nResult = (this->*pfnBody)(source, target); nResult != BF_OK)
            return nResult;
    } catch (const CFileException& e) {
        return MapFileError(e.m_cause);
    } catch (const std::bad_alloc&) {
        return BF_OUT_OF_MEMORY;
    }
    return target.Commit() ? BF_OK : ErrnoResult(errno);
}

int CVLBlowfish::EncryptFileBody(CFile& source, CAtomicFileWriter& target)
{
    std::vector<BYTE> buffer(kChunk + kBlock);
    ULONGLONG nLength = source.GetLength(), nDone = 0;
    while (nDone < nLength) {
        UINT nRead = source.Read(buffer.data(), kChunk);
        if (nRead == 0)
            return BF_FILE_ERROR;  // the source became shorter while it was read
        nDone += nRead;
        BOOL bLast = nDone >= nLength;
        int nOut = Encrypt(buffer.data(), buffer.data(), static_cast<int>(nRead), bLast);
        if (!target.Write(buffer.data(), static_cast<size_t>(nOut)))
            return ErrnoResult(errno);
    }
    return BF_OK;
}

// A headered file is cut to its stored length on the way; a headerless one keeps its last block back
// until the end, where the padding is checked and cut.
int CVLBlowfish::DecryptFileBody(CFile& source, CAtomicFileWriter& target)
{
    ULONGLONG nLength = source.GetLength();
    if (nLength == 0)
        return BF_OK;
    int nError = BF_OK;
    BOOL bHeader = FileHasHeader(source, nError);
    if (nError != BF_OK)
        return nError;
    DWORD nStored = 0;
    if (bHeader) {
        nStored = ReadHeaderLength(source, nError);
        if (nError != BF_OK)
            return nError;
        ULONGLONG nData = nLength - kHeaderSize;
        // A partial last block would decipher into garbage: the data must be whole blocks.
        if (nData < nStored || nData > nStored + kBlock || nData % kBlock != 0)
            return BF_LENGTH_MISMATCH;
        source.Seek(kHeaderSize, CFile::begin);
    } else if (nLength % kBlock != 0) {
        return BF_BAD_PADDING;
    }
    std::vector<BYTE> buffer(kBlock + kChunk);
    size_t nHeld = 0;
    ULONGLONG nSum = 0, nWritten = 0;
    for (UINT nRead; (nRead = source.Read(buffer.data() + nHeld, kChunk)) > 0; nSum += nRead) {
        Decrypt(buffer.data() + nHeld, buffer.data() + nHeld, static_cast<int>(nRead));
        size_t nTotal = nHeld + nRead;
        size_t nKeep = bHeader ? 0 : std::min<size_t>(kBlock, nTotal);
        ULONGLONG nOut = nTotal - nKeep;
        if (bHeader)
            nOut = std::min<ULONGLONG>(nOut, nStored - nWritten);
        if (!target.Write(buffer.data(), static_cast<size_t>(nOut)))
            return ErrnoResult(errno);
        nWritten += nOut;
        std::memmove(buffer.data(), buffer.data() + nTotal - nKeep, nKeep);
        nHeld = nKeep;
    }
    if (bHeader)
        return nSum < nStored || nSum > nStored + kBlock ? BF_LENGTH_MISMATCH : BF_OK;
    size_t nCount = 0;
    if (int nResult = FilePaddingCount(buffer.data(), nHeld, nCount); nResult != BF_OK)
        return nResult;
    return target.Write(buffer.data(), nHeld - nCount) ? BF_OK : ErrnoResult(errno);
}

BOOL CVLBlowfish::FileHasHeader(CFile& file, int& nError)
{
    nError = BF_OK;
    try {
        ULONGLONG nPosition = file.GetPosition();
        BYTE header[kHeaderSize];
        file.SeekToBegin();
        BOOL bHeader = file.GetLength() >= kHeaderSize && file.Read(header, kHeaderSize) == kHeaderSize &&
            HasHeader(header, kHeaderSize);
        if (!bHeader)
            file.Seek(static_cast<LONGLONG>(nPosition), CFile::begin);
        return bHeader;
    } catch (const CFileException& e) {
        nError = MapFileError(e.m_cause);
        return FALSE;
    }
}

DWORD CVLBlowfish::ReadHeaderLength(CFile& file, int& nError)
{
    nError = BF_OK;
    try {
        BYTE field[4];
        file.Seek(kSignatureLength, CFile::begin);
        if (file.Read(field, sizeof field) == sizeof field)
            return ReadLE32(field);
        nError = BF_FILE_ERROR;
    } catch (const CFileException& e) {
        nError = MapFileError(e.m_cause);
    }
    return 0;
}

int CVLBlowfish::MapFileError(int nCause)
{
    switch (nCause) {
    case CFileException::fileNotFound:
        return BF_FILE_NOT_FOUND;
    case CFileException::badPath:
        return BF_BAD_PATH;
    case CFileException::accessDenied:
        return BF_ACCESS_DENIED;
    case CFileException::sharingViolation:
        return BF_SHARING_VIOLATION;
    default:
        return BF_FILE_ERROR;
    }
}

const char* CVLBlowfish::GetResultText(int nResult)
{
    for (const auto& [nCode, pszText] : kResultTexts)
        if (nCode == nResult)
            return pszText;
    return "Unknown error";
}
