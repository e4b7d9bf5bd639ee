/*
 * Converts text between the process code page, other code pages, UTF-8 and UTF-16, mostly with
 * UTF-16 as the middle form, and does casing and comparison by the process page. MakeTables builds
 * the tables of a page; Active hands out those of the process page and TablesFor those of a page
 * asked for by number. Single-byte pages are then served by array lookups, double-byte pages by a
 * CIconv opened for the call. The shared state is g_pActive and g_pOther, which are replaced under
 * g_mutex. Counters passed in by pointer are added to, not set, so a caller starts them at zero.
 */
#include "platform/base/CodePage.h"

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Also marks a byte without a character in toUnicode, which is why the reverse map leaves it out.
constexpr char16_t kReplacement = 0xFFFD;

// Windows-1252 0x80-0x9F; the five holes map to the C1 controls, as Windows does.
constexpr std::array<char16_t, 32> k1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Page 1251 gives "WINDOWS-1251", page 932 gives "CP932".
std::string IconvName(UINT nCodePage)
{
    if (nCodePage >= 1250 && nCodePage <= 1258)
        return "WINDOWS-" + std::to_string(nCodePage);
    return "CP" + std::to_string(nCodePage);
}

bool IsDoubleBytePage(UINT nCodePage)
{
    return nCodePage == 932 || nCodePage == 936 || nCodePage == 949 || nCodePage == 950;
}

// Page 932 has a gap from 0xA0 to 0xDF, where bytes stand alone: 0xB1 is a whole character there
// but a lead byte on 936. On a single-byte page the answer is false for every byte.
bool IsLeadByteOf(UINT nCodePage, BYTE ch)
{
    if (nCodePage == 932)
        return (ch >= 0x81 && ch <= 0x9F) || (ch >= 0xE0 && ch <= 0xFC);
    return IsDoubleBytePage(nCodePage) && ch >= 0x81 && ch <= 0xFE;
}

// Runs iconv over a whole buffer; each input unit that cannot convert is replaced and counted.
class CIconv {
public:
    CIconv(const std::string& strTo, const std::string& strFrom) : m_cd(iconv_open(strTo.c_str(), strFrom.c_str())) {}
    ~CIconv()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    // The destructor closes the handle, so a copy would close it a second time.
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    // iconv_open reports failure as -1 cast to the handle type, not as null. Convert does not test
    // for it, so a caller has to know that the converter is open.
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // nInStep: bytes to skip over a unit that does not convert; replacement: bytes written for it.
    std::string Convert(std::string_view in, size_t nInStep, std::string_view replacement, int* pnBad) const
    {
        std::string out;
        // Only a first guess at the room needed; the E2BIG branch doubles it when it falls short.
        out.resize(in.size() * 4 + 16);
        char* pIn = const_cast<char*>(in.data());
        size_t nInLeft = in.size();
        size_t nDone = 0;
        while (nInLeft > 0) {
            // Worked out anew on each pass, because a resize may have moved the buffer.
            char* pOut = out.data() + nDone;
            size_t nOutLeft = out.size() - nDone;
            size_t r = iconv(m_cd, &pIn, &nInLeft, &pOut, &nOutLeft);
            // iconv keeps what it converted before it stopped, also when it returns an error, so
            // this output is counted before errno is looked at.
            nDone = out.size() - nOutLeft;
            if (r != static_cast<size_t>(-1))
                break;
            // pIn and nInLeft already stand behind the input that was used, so the next pass
            // carries on from there and repeats nothing.
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL: replace one unit and go on.
            size_t nSkip = std::min(nInStep, nInLeft);
            // Moves on by at least one byte for a step of 1 or 2, so the loop comes to an end. A
            // step of 1 lets the byte after a bad lead byte be tried on its own; a step of 2 stays
            // on the unit boundaries of UTF-16.
            pIn += nSkip;
            nInLeft -= nSkip;
            if (out.size() - nDone < replacement.size())
                out.resize(out.size() * 2);
            // With the room made above, this overwrites as many bytes as it inserts, so out.size()
            // remains the buffer size that nDone is measured against.
            out.replace(nDone, replacement.size(), replacement);
            nDone += replacement.size();
            if (pnBad)
                ++*pnBad;
        }
        out.resize(nDone);
        // Has to follow the cut to nDone, or the held letter would land behind the unused rest of
        // the buffer.
        Flush(out);
        return out;
    }

private:
    // A page that combines marks with the letter before them (1255, 1258) holds back the last letter until
    // the input ends; the converter is then back at its start for the next call.
    void Flush(std::string& out) const
    {
        char szHeld[32];
        char* pOut = szHeld;
        size_t nOutLeft = sizeof szHeld;
        iconv(m_cd, nullptr, nullptr, &pOut, &nOutLeft);
        out.append(szHeld, static_cast<size_t>(pOut - szHeld));
    }

    iconv_t m_cd;
};

// Puts the units together low byte first whatever the byte order of the machine: AC 20 becomes
// 0x20AC. The casts to BYTE keep a negative char from spreading its sign into the high half.
std::u16string BytesToU16(const std::string& bytes)
{
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) | (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    return out;
}

std::string U16ToBytes(std::u16string_view text)
{
    std::string out(text.size() * 2, '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        out[2 * i] = static_cast<char>(text[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return out;
}

// Tables of one code page: single-byte pages convert and case through them without iconv.
struct CPageTables {
    UINT nCodePage = 0;
    bool bDoubleByte = false;
    // This and the case tables are indexed by the unsigned byte value, so a plain char must be
    // cast to BYTE first; it may be negative.
    std::array<bool, 256> lead{};
    std::array<char, 256> upper{};
    std::array<char, 256> lower{};
    // Filled for single-byte pages only, like fromUnicode, so bDoubleByte has to be looked at
    // before either is read.
    std::array<char16_t, 256> toUnicode{};
    std::vector<short> fromUnicode;  // 65536 entries, -1 = no byte; single-byte pages only
};

bool FillSingleByteMap(CPageTables& t)
{
    for (int b = 0; b < 0x80; ++b)
        t.toUnicode[b] = static_cast<char16_t>(b);
    // The default page takes its upper half from the table above and needs no iconv, so building
    // it cannot fail for want of a converter.
    if (t.nCodePage == CP_WINDOWS_1252) {
        for (int b = 0x80; b < 0x100; ++b)
            t.toUnicode[b] = b < 0xA0 ? k1252High[b - 0x80] : static_cast<char16_t>(b);
        return true;
    }
    CIconv cv("UTF-16LE", IconvName(t.nCodePage));
    if (!cv.IsOpen())
        return false;
    // One byte per call, so that nBad speaks for this byte alone and a hole in the page becomes
    // U+FFFD. The flush at the end of Convert brings out a letter that page 1255 or 1258 would
    // otherwise hold back.
    for (int b = 0x80; b < 0x100; ++b) {
        std::string in(1, static_cast<char>(b));
        int nBad = 0;
        std::string out = cv.Convert(in, 1, "\xFD\xFF", &nBad);
        t.toUnicode[b] = out.size() >= 2 && nBad == 0 ? BytesToU16(out)[0] : kReplacement;
    }
    return true;
}

void FillSingleByteCase(CPageTables& t)
{
    t.fromUnicode.assign(65536, -1);
    // Counts down so that the lowest byte is written last and wins when two bytes stand for the
    // same character.
    for (int b = 255; b >= 0; --b)
        if (t.toUnicode[b] != kReplacement)
            t.fromUnicode[t.toUnicode[b]] = static_cast<short>(b);
    // A named locale keeps casing independent of the one the process runs in. If it cannot be had,
    // bytes from 0x80 up keep their case and ASCII is still cased by the arithmetic below.
    locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    for (int b = 0; b < 256; ++b) {
        t.upper[b] = t.lower[b] = static_cast<char>(b);
        if (b < 0x80) {
            if (b >= 'a' && b <= 'z')
                t.upper[b] = static_cast<char>(b - 32);
            if (b >= 'A' && b <= 'Z')
                t.lower[b] = static_cast<char>(b + 32);
            continue;
        }
        if (!loc)
            continue;
        wint_t wc = t.toUnicode[b];
        // Goes from byte to character, to its other case, and back to a byte. On 1252 the byte
        // 0xFF is U+00FF, its upper case U+0178 is found at 0x9F, so upper[0xFF] is 0x9F. The
        // upper case of 0xB5 is U+039C, which the page lacks: the entry is -1 and the byte stays
        // itself.
        short up = t.fromUnicode[static_cast<char16_t>(towupper_l(wc, loc))];
        short lo = t.fromUnicode[static_cast<char16_t>(towlower_l(wc, loc))];
        if (up >= 0)
            t.upper[b] = static_cast<char>(up);
        if (lo >= 0)
            t.lower[b] = static_cast<char>(lo);
    }
    if (loc)
        freelocale(loc);
}

// Returns null when iconv does not know the page; callers take that as "unknown page".
std::unique_ptr<CPageTables> MakeTables(UINT nCodePage)
{
    auto t = std::make_unique<CPageTables>();
    t->nCodePage = nCodePage;
    t->bDoubleByte = IsDoubleBytePage(nCodePage);
    for (int b = 0; b < 256; ++b)
        t->lead[b] = IsLeadByteOf(nCodePage, static_cast<BYTE>(b));
    if (t->bDoubleByte) {
        // Opened only to learn whether the page is known; each conversion opens its own converter
        // later.
        if (!CIconv("UTF-16LE", IconvName(nCodePage)).IsOpen())
            return nullptr;
        for (int b = 0; b < 256; ++b) {
            t->upper[b] = static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
            t->lower[b] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
        }
        return t;
    }
    if (!FillSingleByteMap(*t))
        return nullptr;
    FillSingleByteCase(*t);
    return t;
}

std::mutex g_mutex;
std::unique_ptr<CPageTables> g_pActive;
std::unique_ptr<CPageTables> g_pOther;  // last page asked for explicitly

const CPageTables& Active()
{
    if (!g_pActive) {
        std::lock_guard lock(g_mutex);
        // Tested again under the lock, as another thread may have built the tables in the
        // meantime. The result is not null, since 1252 needs no converter. The reference handed
        // out holds until SetACP puts other tables in place.
        if (!g_pActive)
            g_pActive = MakeTables(CP_WINDOWS_1252);
    }
    return *g_pActive;
}

const CPageTables* TablesFor(UINT nCodePage)
{
    // Active has to run before the lock is taken: it may lock g_mutex itself, and a std::mutex
    // cannot be locked twice by one thread.
    if (nCodePage == CP_ACP || nCodePage == Active().nCodePage)
        return &Active();
    std::lock_guard lock(g_mutex);
    // There is a single slot, so switching between two explicit pages rebuilds the tables each
    // time, and the pointer returned holds only until another page is asked for. A page that
    // failed leaves the slot null and is tried again on the next call.
    if (!g_pOther || g_pOther->nCodePage != nCodePage)
        g_pOther = MakeTables(nCodePage);
    return g_pOther.get();
}

// Expects a code point that is no surrogate; callers replace those first. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; returns U+FFFD for an invalid one and moves i past it.
char32_t DecodeUtf8(std::string_view s, size_t& i, bool& bInvalid)
{
    BYTE c = static_cast<BYTE>(s[i]);
    bInvalid = false;
    if (c < 0x80) {
        ++i;
        return c;
    }
    // Counts the continuation bytes that must follow. 0x80 to 0xBF cannot start a sequence, and
    // 0xC0 and 0xC1 could only start an overlong one, so they give -1.
    int nMore = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (c > 0xF4)
        nMore = -1;
    char32_t cp = nMore == 3 ? c & 0x07 : nMore == 2 ? c & 0x0F : c & 0x1F;
    ++i;
    if (nMore < 0) {
        bInvalid = true;
        return kReplacement;
    }
    for (int k = 0; k < nMore; ++k) {
        // The byte that breaks the sequence is not consumed, so it is decoded next in its own
        // right: E2 82 41 gives one U+FFFD and then "A".
        if (i >= s.size() || (static_cast<BYTE>(s[i]) & 0xC0) != 0x80) {
            bInvalid = true;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<BYTE>(s[i]) & 0x3F);
        ++i;
    }
    // Well-formed bytes can still spell a forbidden value: E0 80 80 is overlong, ED A0 80 is the
    // surrogate U+D800, and F4 90 80 80 is 0x110000. The whole sequence then counts as one invalid
    // character.
    bool bOverlong = (nMore == 2 && cp < 0x800) || (nMore == 3 && cp < 0x10000);
    if (bOverlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        bInvalid = true;
        return kReplacement;
    }
    return cp;
}

}  // namespace

UINT CCodePage::GetACP()
{
    return Active().nCodePage;
}

bool CCodePage::SetACP(UINT nCodePage)
{
    // CP_ACP selects 1252 here, not the page now in use. The tables are complete before the swap,
    // so a page that cannot be built leaves the old one in force.
    auto t = MakeTables(nCodePage == CP_ACP ? CP_WINDOWS_1252 : nCodePage);
    if (!t)
        return false;
    std::lock_guard lock(g_mutex);
    g_pActive = std::move(t);
    return true;
}

bool CCodePage::IsLeadByte(BYTE ch)
{
    return Active().lead[ch];
}

int CCodePage::CharLength(const char* p)
{
    if (*p == '\0')
        return 0;
    // A lead byte right before the NUL counts as one byte, so a walk through the string cannot
    // step over its end.
    return IsLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0' ? 2 : 1;
}

char CCodePage::ToUpper(char ch)
{
    return Active().upper[static_cast<BYTE>(ch)];
}

char CCodePage::ToLower(char ch)
{
    return Active().lower[static_cast<BYTE>(ch)];
}

int CCodePage::CompareNoCase(std::string_view a, std::string_view b)
{
    const auto& t = Active();
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        BYTE ca = static_cast<BYTE>(a[i]);
        BYTE cb = static_cast<BYTE>(b[i]);
        // Trail bytes may lie in the range of ASCII letters, so folding them would make different
        // characters equal: on 932, 83 41 and 83 61 must differ. Lead bytes that differ are
        // settled by the plain comparison below.
        if (t.lead[ca] && ca == cb && i + 1 < n) {
            ++i;  // the trail byte is compared as it is
            if (a[i] != b[i])
                return static_cast<BYTE>(a[i]) < static_cast<BYTE>(b[i]) ? -1 : 1;
            continue;
        }
        BYTE ua = static_cast<BYTE>(t.upper[ca]);
        BYTE ub = static_cast<BYTE>(t.upper[cb]);
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
    // With the common part equal, the shorter text comes first.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void CCodePage::MakeUpper(std::string& str)
{
    const auto& t = Active();
    for (size_t i = 0; i < str.size(); ++i) {
        BYTE c = static_cast<BYTE>(str[i]);
        // The trail byte is stepped over because it may look like a letter: upper-casing 83 61 on
        // 932 would turn it into 83 41, another character.
        if (t.lead[c]) {
            ++i;
            continue;
        }
        str[i] = t.upper[c];
    }
}

void CCodePage::MakeLower(std::string& str)
{
    const auto& t = Active();
    for (size_t i = 0; i < str.size(); ++i) {
        BYTE c = static_cast<BYTE>(str[i]);
        if (t.lead[c]) {
            ++i;
            continue;
        }
        str[i] = t.lower[c];
    }
}

std::u16string CCodePage::ToUtf16(std::string_view text, UINT nCodePage)
{
    if (nCodePage == CP_UTF8)
        return Utf8ToUtf16(text);
    const CPageTables* t = TablesFor(nCodePage);
    // An unknown page still gives one U+FFFD for each byte, so the length is kept.
    if (!t)
        return std::u16string(text.size(), kReplacement);
    if (!t->bDoubleByte) {
        std::u16string out(text.size(), u'\0');
        for (size_t i = 0; i < text.size(); ++i)
            out[i] = t->toUnicode[static_cast<BYTE>(text[i])];
        return out;
    }
    // Not tested for being open: MakeTables opened this same pair before it handed out the tables.
    CIconv cv("UTF-16LE", IconvName(t->nCodePage));
    return BytesToU16(cv.Convert(text, 1, "\xFD\xFF", nullptr));
}

std::string CCodePage::FromUtf16(std::u16string_view text, int* pnUnmapped, UINT nCodePage)
{
    if (nCodePage == CP_UTF8)
        return Utf16ToUtf8(text, pnUnmapped);
    const CPageTables* t = TablesFor(nCodePage);
    if (!t) {
        if (pnUnmapped)
            *pnUnmapped += static_cast<int>(text.size());
        return std::string(text.size(), '?');
    }
    if (!t->bDoubleByte) {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            char16_t wc = text[i];
            short b = t->fromUnicode[wc];
            // U+FFFD has no byte in the map either, so a character lost in an earlier step ends as
            // "?" and is counted here.
            if (b >= 0 && !(wc >= 0xD800 && wc <= 0xDFFF)) {
                out += static_cast<char>(b);
                continue;
            }
            // A surrogate pair is one character that does not fit.
            if (wc >= 0xD800 && wc <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
                ++i;
            out += '?';
            if (pnUnmapped)
                ++*pnUnmapped;
        }
        return out;
    }
    CIconv cv(IconvName(t->nCodePage), "UTF-16LE");
    return cv.Convert(U16ToBytes(text), 2, "?", pnUnmapped);
}

std::string CCodePage::ToUtf8(std::string_view text, UINT nCodePage)
{
    if (nCodePage == CP_UTF8)
        return std::string(text);
    const CPageTables* t = TablesFor(nCodePage);
    // With no tables, ToUtf16 supplies the U+FFFD characters for this route too.
    if (!t || t->bDoubleByte)
        return Utf16ToUtf8(ToUtf16(text, nCodePage));
    // A single-byte page goes straight to UTF-8: a script of megabytes needs no UTF-16 copy on the way, and
    // its runs of ASCII, which every page holds as themselves, are copied whole.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t nFrom = i;
        while (i < text.size() && static_cast<BYTE>(text[i]) < 0x80)
            ++i;
        out.append(text.data() + nFrom, i - nFrom);
        if (i == text.size())
            break;
        // Here i stands on a byte from 0x80 up, and the step of the for loop moves past it to the
        // next run.
        const char16_t wc = t->toUnicode[static_cast<BYTE>(text[i])];
        AppendUtf8(out, wc >= 0xD800 && wc <= 0xDFFF ? kReplacement : wc);
    }
    return out;
}

std::string CCodePage::FromUtf8(std::string_view utf8, int* pnUnmapped, UINT nCodePage)
{
    if (nCodePage == CP_UTF8)
        return std::string(utf8);
    // Both steps add to the same counter, so it takes in invalid sequences as well as characters
    // the page lacks.
    return FromUtf16(Utf8ToUtf16(utf8, pnUnmapped), pnUnmapped, nCodePage);
}

std::u16string CCodePage::Utf8ToUtf16(std::string_view utf8, int* pnInvalid)
{
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        bool bInvalid = false;
        char32_t cp = DecodeUtf8(utf8, i, bInvalid);
        if (bInvalid && pnInvalid)
            ++*pnInvalid;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string CCodePage::Utf16ToUtf8(std::u16string_view utf16, int* pnInvalid)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // The reverse of the split in Utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
            if (pnInvalid)
                ++*pnInvalid;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

namespace {

constexpr size_t kUnheldChunk = 256;

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Held means it converts and comes back as itself: no "?" and no other character in its place.
bool IsHeld(std::u16string_view text)
{
    int nUnmapped = 0;
    const std::string bytes = CCodePage::FromUtf16(text, &nUnmapped);
    // The count alone would miss a character that iconv converts to a different one, so the text
    // is also converted back and compared.
    return nUnmapped == 0 && CCodePage::ToUtf16(bytes) == text;
}

// Units of the character at i: a surrogate pair is one character.
size_t CharUnits(std::u16string_view text, size_t i)
{
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

char32_t CodePointAt(std::u16string_view text, size_t i)
{
    if (CharUnits(text, i) == 2)
        return 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    // A lone surrogate is returned as its own value.
    return text[i];
}

void AddUnheldOf(std::u16string_view chunk, std::vector<char32_t>& unheld)
{
    for (size_t i = 0; i < chunk.size(); i += CharUnits(chunk, i)) {
        // ASCII is passed over without the costly round trip through the page.
        if (chunk[i] < 0x80 || IsHeld(chunk.substr(i, CharUnits(chunk, i))))
            continue;
        const char32_t cp = CodePointAt(chunk, i);
        // A linear search keeps the order of first appearance, which a sorted set would lose.
        if (std::find(unheld.begin(), unheld.end(), cp) == unheld.end())
            unheld.push_back(cp);
    }
}

}  // namespace

// Chunks that fit are passed over whole: a double-byte page converts through iconv, which is slow one
// character at a time.
std::vector<char32_t> CCodePage::FindUnheld(std::u16string_view text)
{
    std::vector<char32_t> unheld;
    size_t nStart = 0;
    while (nStart < text.size()) {
        size_t nEnd = std::min(text.size(), nStart + kUnheldChunk);
        if (nEnd < text.size() && IsLowSurrogate(text[nEnd]))
            ++nEnd;  // a pair stays in one chunk
        const std::u16string_view chunk = text.substr(nStart, nEnd - nStart);
        // Characters are tested one by one only in a chunk that failed as a whole.
        if (!IsHeld(chunk))
            AddUnheldOf(chunk, unheld);
        nStart = nEnd;
    }
    return unheld;
}

std::string CCodePage::SpellNative(std::string_view utf8)
{
    std::string spelled;
    char szSpelling[16];
    size_t i = 0;
    while (i < utf8.size()) {
        size_t nLength = 1;
        const auto nLead = static_cast<unsigned char>(utf8[i]);
        // The length is only what the lead byte promises. substr cuts it short at the end of the
        // text, and the checks below reject what does not keep the promise.
        if (nLead >= 0xC0)
            nLength = nLead >= 0xF0 ? 4 : nLead >= 0xE0 ? 3 : 2;
        const std::string_view one = utf8.substr(i, nLength);
        int nInvalid = 0;
        const std::u16string wide = nLead < 0x80 ? std::u16string() : Utf8ToUtf16(one, &nInvalid);
        if (nLead < 0x80) {
            spelled += utf8[i];
        } else if (nInvalid != 0 || wide.empty() || one.size() != nLength) {
            std::snprintf(szSpelling, sizeof(szSpelling), "<0x%02X>", nLead);
            spelled += szSpelling;
            // Only the first byte is spelled out and passed, so the rest is judged afresh: E6 41
            // 42 becomes "<0xE6>AB".
            nLength = 1;
        } else if (IsHeld(wide)) {
            spelled += FromUtf16(wide);
        } else {
            // The buffer of 16 holds the longest form, "<U+10FFFF>", with its NUL. On 1252 the
            // bytes E6 97 A5 come out as "<U+65E5>"; on 932, which has the character, they become
            // its two bytes.
            std::snprintf(szSpelling, sizeof(szSpelling), "<U+%04X>", static_cast<unsigned>(CodePointAt(wide, 0)));
            spelled += szSpelling;
        }
        i += nLength;
    }
    return spelled;
}

std::string CCodePage::ToCharset(std::string_view text, const std::string& strCharset)
{
    const std::u16string wide = ToUtf16(text);
    const CIconv cv(strCharset, "UTF-16LE");
    if (!cv.IsOpen())
        return Utf16ToUtf8(wide);
    // The step of 2 replaces one UTF-16 unit at a time.
    return cv.Convert(U16ToBytes(wide), 2, "?", nullptr);
}
