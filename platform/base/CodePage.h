#pragma once
// The process code page: which bytes lead a double-byte character, casing by the page, and the one place
// where texts convert between the code page, UTF-8 and UTF-16LE (with Windows' rules for what does not fit).

#include "platform/base/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr UINT CP_WINDOWS_1252 = 1252;

class CCodePage {
public:
    /// The process code page (1252 unless a setting chose another).
    static UINT GetACP();
    /// Chooses the process code page; false (nothing changes) when the page is unknown here.
    [[nodiscard]] static bool SetACP(UINT nCodePage);

    static bool IsLeadByte(BYTE ch);
    /// Bytes of the character at p: 2 for a lead byte followed by a trail byte, else 1 (0 at the NUL).
    static int CharLength(const char* p);
    static char ToUpper(char ch);
    static char ToLower(char ch);
    /// Compares without regard to case by the code page; <0, 0, >0.
    static int CompareNoCase(std::string_view a, std::string_view b);
    static void MakeUpper(std::string& str);
    static void MakeLower(std::string& str);

    /// Code page bytes to UTF-16; a byte that maps to nothing becomes U+FFFD.
    static std::u16string ToUtf16(std::string_view text, UINT nCodePage = CP_ACP);
    /// UTF-16 to code page bytes; characters without a mapping become "?" and are counted in *pnUnmapped.
    static std::string FromUtf16(std::u16string_view text, int* pnUnmapped = nullptr, UINT nCodePage = CP_ACP);
    static std::string ToUtf8(std::string_view text, UINT nCodePage = CP_ACP);
    static std::string FromUtf8(std::string_view utf8, int* pnUnmapped = nullptr, UINT nCodePage = CP_ACP);
    /// UTF-8 to UTF-16; invalid sequences become U+FFFD and are counted in *pnInvalid.
    static std::u16string Utf8ToUtf16(std::string_view utf8, int* pnInvalid = nullptr);
    /// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD and is counted in *pnInvalid.
    static std::string Utf16ToUtf8(std::u16string_view utf16, int* pnInvalid = nullptr);

    /// The characters of the text that the process code page cannot hold (what would come back as another
    /// character), each once, in the order they first appear; empty when the whole text fits.
    static std::vector<char32_t> FindUnheld(std::u16string_view text);
    /// A native name (UTF-8, as the file system gives it) in the code page, each character the page cannot
    /// hold spelled "<U+65E5>" and each byte that is no UTF-8 "<0xFF>": a message of the page's bytes
    /// names it readably in any locale.
    static std::string SpellNative(std::string_view utf8);
    /// Code page text in the named character set (an iconv name such as "KOI8-R"); what the set lacks
    /// becomes "?". A set iconv does not know gets UTF-8.
    static std::string ToCharset(std::string_view text, const std::string& strCharset);
};
