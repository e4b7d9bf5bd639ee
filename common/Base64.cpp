#include "common/Base64.h"

#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kOutsideAlphabet = 255;

int ValueOf(char ch)
{
    const char* p = ch ? std::strchr(kAlphabet, ch) : nullptr;
    return p ? static_cast<int>(p - kAlphabet) : kOutsideAlphabet;
}

// Writes the groups and a terminator; false when a group or the terminator does not fit.
bool Encode(const BYTE* pData, int nLength, char* pszOut, int nOutSize)
{
    if (!pszOut || nOutSize < 1)
        return false;
    int nOut = 0;
    for (int i = 0; i < nLength; i += 3) {
        if (nOutSize - nOut < 4)
            return false;
        int nGroup = nLength - i < 3 ? nLength - i : 3;
        DWORD v = static_cast<DWORD>(pData[i]) << 16;
        if (nGroup > 1)
            v |= static_cast<DWORD>(pData[i + 1]) << 8;
        if (nGroup > 2)
            v |= pData[i + 2];
        pszOut[nOut++] = kAlphabet[(v >> 18) & 0x3F];
        pszOut[nOut++] = kAlphabet[(v >> 12) & 0x3F];
        pszOut[nOut++] = nGroup > 1 ? kAlphabet[(v >> 6) & 0x3F] : '=';
        pszOut[nOut++] = nGroup > 2 ? kAlphabet[v & 0x3F] : '=';
    }
    if (nOut >= nOutSize)
        return false;
    pszOut[nOut] = '\0';
    return true;
}

// Decodes into pOut (nRoom bytes, nReserve of them kept back for a terminator); the decoded length or -1.
int Decode(const char* pszText, BYTE* pOut, int nRoom, int nReserve)
{
    const int nLength = static_cast<int>(std::strlen(pszText));
    int nOut = 0;
    for (int i = 0; i < nLength; i += 4) {
        int nChars = nLength - i < 4 ? nLength - i : 4;
        const char* g = pszText + i;
        int nBytes = nChars - 1;  // an incomplete group holds one byte fewer than its characters
        if (nChars >= 3 && g[2] == '=')
            nBytes = 1;
        else if (nChars == 4 && g[3] == '=')
            nBytes = 2;
        if (nBytes <= 0)
            break;
        if (nRoom - nOut < nBytes + nReserve)
            return -1;
        int v0 = ValueOf(g[0]), v1 = ValueOf(g[1]);
        int v2 = nBytes > 1 ? ValueOf(g[2]) : 0, v3 = nBytes > 2 ? ValueOf(g[3]) : 0;
        pOut[nOut++] = static_cast<BYTE>((v0 << 2) | (v1 >> 4));
        if (nBytes > 1)
            pOut[nOut++] = static_cast<BYTE>((v1 << 4) | (v2 >> 2));
        if (nBytes > 2)
            pOut[nOut++] = static_cast<BYTE>((v2 << 6) | v3);
    }
    return nOut;
}

}  // namespace

BOOL CBase64::EncodeString(const char* pszText, char* pszOut, int nOutSize)
{
    if (!pszText || !*pszText)
        return FALSE;
    return Encode(reinterpret_cast<const BYTE*>(pszText), static_cast<int>(std::strlen(pszText)), pszOut, nOutSize);
}

BOOL CBase64::EncodeBuffer(const BYTE* pData, int nLength, char* pszOut, int nOutSize)
{
    if (!pData && nLength > 0)
        return FALSE;
    return Encode(pData, nLength < 0 ? 0 : nLength, pszOut, nOutSize);
}

BOOL CBase64::DecodeString(const char* pszText, char* pszOut, int nOutSize)
{
    if (!pszText || !*pszText || !pszOut || nOutSize < 1)
        return FALSE;
    int nOut = Decode(pszText, reinterpret_cast<BYTE*>(pszOut), nOutSize, 1);
    if (nOut < 0)
        return FALSE;
    pszOut[nOut] = '\0';
    return TRUE;
}

BOOL CBase64::DecodeBuffer(const char* pszText, BYTE* pOut, int& nSize)
{
    if (!pszText || (!pOut && nSize > 0))
        return FALSE;
    int nOut = Decode(pszText, pOut, nSize, 0);
    if (nOut < 0)
        return FALSE;
    nSize = nOut;
    return TRUE;
}
