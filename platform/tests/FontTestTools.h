/*
 * Makes altered fonts in memory by patching the bytes of a real one at offsets that CFontFile
 * finds. The helpers that alter a font take it by value and return the copy, so they can be
 * chained and the caller's bytes stay as they were. Table checksums are not recomputed.
 */
#pragma once
// Fonts for the tests: the DejaVu fonts of the system and altered copies of them.

#include "platform/win32/FontFile.h"

#include "PETestTools.h"

#include <algorithm>

namespace fonttest {

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: use it
// directly in the test's body.
#define FONT_SKIP_WITHOUT_DEJAVU()                                                                                     \
    do {                                                                                                               \
        if (!std::filesystem::exists(fonttest::kDejaVuSans))                                                           \
            GTEST_SKIP() << fonttest::kDejaVuSans << " is missing (Debian's fonts-dejavu-core)";                       \
    } while (0)

// Font files store numbers high byte first: 0x0102 is written as 01 02. Both bytes must lie inside
// b, as nothing is checked here.
inline void PutBE16(std::vector<BYTE>& b, size_t at, WORD v)
{
    b[at] = static_cast<BYTE>(v >> 8);
    b[at + 1] = static_cast<BYTE>(v);
}

// The subtraction needs a view into font's own bytes; a view into a copy would give no usable
// offset.
inline size_t TableOffset(const std::vector<BYTE>& font, const char* pszTag)
{
    CFontFile file;
    EXPECT_TRUE(file.Parse(font));
    CByteView table = file.FindTable(pszTag);
    EXPECT_NE(table.GetSize(), 0u) << pszTag;
    return static_cast<size_t>(table.GetData() - font.data());
}

/// Every occurrence of the family, as bytes and as UTF-16BE, replaced by another of the same length.
inline std::vector<BYTE> RenameFamily(std::vector<BYTE> font, const std::string& strFrom, const std::string& strTo)
{
    auto replace = [&](const std::vector<BYTE>& from, const std::vector<BYTE>& to) {
        // std::copy returns the place behind the written bytes, so a new name that contains the
        // old one is not found again.
        for (auto it = font.begin(); (it = std::search(it, font.end(), from.begin(), from.end())) != font.end();)
            it = std::copy(to.begin(), to.end(), it);
    };
    // Puts a zero byte before each character, so "A" becomes 00 41; this is UTF-16BE for ASCII
    // names.
    auto wide = [](const std::string& s) {
        std::vector<BYTE> w;
        for (char c : s)
            w.insert(w.end(), {0, static_cast<BYTE>(c)});
        return w;
    };
    replace({strFrom.begin(), strFrom.end()}, {strTo.begin(), strTo.end()});
    replace(wide(strFrom), wide(strTo));
    return font;
}

inline std::vector<BYTE> WithEmbeddingFlags(std::vector<BYTE> font, WORD nFlags)
{
    // The embedding flags follow four 16-bit fields of the table, hence offset 8.
    PutBE16(font, TableOffset(font, "OS/2") + 8, nFlags);
    return font;
}

/// The Macintosh name records turned into Windows ones: only Windows records are left.
inline std::vector<BYTE> WithoutMacNames(std::vector<BYTE> font)
{
    size_t nName = TableOffset(font, "name");
    WORD nCount = static_cast<WORD>((font[nName + 2] << 8) | font[nName + 3]);
    for (WORD i = 0; i < nCount; ++i) {
        // The table's header takes 6 bytes and each record 12, so record 2 starts at 30. A record
        // begins with its platform number.
        size_t nRecord = nName + 6 + 12 * static_cast<size_t>(i);
        if (font[nRecord] == 0 && font[nRecord + 1] == CFontFile::kPlatformMacintosh)
            PutBE16(font, nRecord, CFontFile::kPlatformWindows);
    }
    return font;
}

}  // namespace fonttest
