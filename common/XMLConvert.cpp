/*
 * Converts text between encodings, decoding UTF-8 strictly and putting a question mark where a
 * character fails. The CString functions go through UTF-16 and the code page helper, and hand pure
 * ASCII text back as it is. The buffer functions work one code point at a time and only measure
 * when the buffer is null. Both readers of UTF-8 share DecodeUtf8, which consumes at least one
 * byte per call, so their loops end.
 */
#include "common/XMLConvert.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <string>

namespace {

// Beyond the Unicode range, so it cannot be mistaken for a decoded character, not even a genuine
// U+FFFD.
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at s[i] and moves i past it: over the lead byte and the continuation bytes
// that fit when the sequence is broken.
char32_t DecodeUtf8(const unsigned char* s, size_t n, size_t& i)
{
    unsigned char c = s[i++];
    if (c < 0x80)
        return c;
    int nMore = 0;
    char32_t cp = 0;
    char32_t nMin = 0;
    if ((c & 0xE0) == 0xC0) {
        nMore = 1, cp = c & 0x1F, nMin = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        nMore = 2, cp = c & 0x0F, nMin = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        nMore = 3, cp = c & 0x07, nMin = 0x10000;
    } else {
        return kInvalid;
    }
    for (int k = 0; k < nMore; ++k, ++i) {
        // The byte that breaks the sequence is not consumed: E2 41 gives one invalid result, and
        // the next call reads the "A".
        if (i >= n || (s[i] & 0xC0) != 0x80)
            return kInvalid;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence
    // must reach. F4 90 80 80 gives 0x110000, past the last code point.
    if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kInvalid;
    return cp;
}

bool IsAscii(const std::string& str)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass
    // as ASCII.
    return std::all_of(str.begin(), str.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

bool IsSurrogate(char32_t cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// The caller provides room for four bytes and gets back the number used; U+20AC becomes E2 82 AC,
// so 3.
int AppendUtf8(char32_t cp, char* pOut)
{
    if (cp < 0x80) {
        pOut[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        pOut[0] = static_cast<char>(0xC0 | (cp >> 6));
        pOut[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        pOut[0] = static_cast<char>(0xE0 | (cp >> 12));
        pOut[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        pOut[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    pOut[0] = static_cast<char>(0xF0 | (cp >> 18));
    pOut[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    pOut[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    pOut[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

CString XMLUtf8ToCodePage(const CString& strUtf8, int* pnUnconverted)
{
    const std::string& in = strUtf8.Str();
    if (IsAscii(in))
        return strUtf8;
    std::u16string wide;
    wide.reserve(in.size());
    int nBad = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    for (size_t i = 0; i < in.size();) {
        char32_t cp = DecodeUtf8(s, in.size(), i);
        // A four-byte character is consumed whole, so it leaves one mark and counts once, not once
        // per byte.
        if (cp == kInvalid || cp > 0xFFFF) {
            wide += u'?';
            ++nBad;
        } else {
            wide += static_cast<char16_t>(cp);
        }
    }
    CString strOut(CCodePage::FromUtf16(wide, &nBad));
    // Added, not assigned: a caller can total several calls, and must set the counter before the
    // first.
    if (pnUnconverted)
        *pnUnconverted += nBad;
    return strOut;
}

CString XMLCodePageToUtf8(const CString& strText)
{
    if (IsAscii(strText.Str()))
        return strText;
    std::u16string wide = CCodePage::ToUtf16(strText.Str());
    std::replace(wide.begin(), wide.end(), static_cast<char16_t>(kReplacement), u'?');
    return CString(CCodePage::Utf16ToUtf8(wide));
}

int XMLUtf8ToUtf16(const char* pszUtf8, int nLength, WCHAR* pBuffer, int nBufferLength)
{
    if (!pszUtf8)
        return 0;
    size_t n = nLength < 0 ? std::char_traits<char>::length(pszUtf8) : static_cast<size_t>(nLength);
    const auto* s = reinterpret_cast<const unsigned char*>(pszUtf8);
    int nOut = 0;
    for (size_t i = 0; i < n;) {
        char32_t cp = DecodeUtf8(s, n, i);
        if (cp == kInvalid)
            cp = '?';
        int nUnits = cp > 0xFFFF ? 2 : 1;
        if (pBuffer) {
            // Tested for the whole character, so a surrogate pair is never split at the end of the
            // buffer. No terminating NUL is added.
            if (nOut + nUnits > nBufferLength)
                break;
            if (nUnits == 2) {
                // U+1F600 less 0x10000 is 0xF600: the upper ten bits give D83D, the lower ten
                // DE00.
                pBuffer[nOut] = static_cast<WCHAR>(0xD800 + ((cp - 0x10000) >> 10));
                pBuffer[nOut + 1] = static_cast<WCHAR>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                pBuffer[nOut] = static_cast<WCHAR>(cp);
            }
        }
        nOut += nUnits;
    }
    return nOut;
}

int XMLUtf16ToUtf8(const WCHAR* pszUtf16, int nLength, char* pBuffer, int nBufferLength)
{
    if (!pszUtf16)
        return 0;
    size_t n = nLength < 0 ? std::char_traits<char16_t>::length(pszUtf16) : static_cast<size_t>(nLength);
    int nOut = 0;
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = pszUtf16[i];
        // A high surrogate counts as a pair only if its low half lies within the given length; at
        // the very end it is a lone one.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && pszUtf16[i + 1] >= 0xDC00 && pszUtf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (pszUtf16[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(cp)) {
            cp = '?';
        }
        char bytes[4];
        int nBytes = AppendUtf8(cp, bytes);
        if (pBuffer) {
            // Stops before a character that does not fit whole, so the output never ends in a
            // partial sequence.
            if (nOut + nBytes > nBufferLength)
                break;
            std::copy(bytes, bytes + nBytes, pBuffer + nOut);
        }
        nOut += nBytes;
    }
    return nOut;
}
