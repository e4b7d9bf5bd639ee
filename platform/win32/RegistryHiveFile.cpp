/*
 * Turns registry hive text into a tree of CRegistryKey and back. Parse keeps the current key from
 * the last "[...]" line and hands value lines to TakeValue, which shares its CLineReader so that a
 * long hex list can pull in further lines. The Take functions remove what they recognise from the
 * front of a string_view. Format walks the tree through AppendKeys and AppendValue, which escape
 * names and texts so that the Take functions can read them back. Load and Save add the file
 * access.
 */
#include "platform/win32/RegistryHiveFile.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>

namespace {

constexpr std::string_view kHeader = "WINE REGISTRY Version 2";
constexpr std::string_view kRelativeTo = ";; All keys relative to ";
constexpr std::string_view kArch = "#arch=";
constexpr std::string_view kLink = "#link";
// Wine starts a new hex line once a line passes this many characters.
constexpr int kHexLineWidth = 76;

constexpr struct {
    EHiveResult nResult;
    const char* pszText;
} kResultTexts[] = {
    {HIVE_OK, "The hive file was read."},
    {HIVE_OPEN_FAILED, "The hive file cannot be opened."},
    {HIVE_READ_FAILED, "The hive file cannot be read."},
    {HIVE_NOT_A_HIVE, "The file is not a registry hive of version 2."},
    {HIVE_TOO_LARGE, "The hive file is too large."},
    {HIVE_WRITE_FAILED, "The hive file cannot be written."},
};

bool IsHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    return (ch | 0x20) - 'a' + 10;
}

bool IsOctalDigit(char ch)
{
    return ch >= '0' && ch <= '7';
}

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
}

bool IsBlank(std::string_view text)
{
    SkipBlanks(text);
    return text.empty();
}

// A mismatch leaves text untouched, so callers can try one prefix after another on the same view.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// One to eight hex digits.
bool TakeHexNumber(std::string_view& text, DWORD& dwValue)
{
    size_t n = 0;
    dwValue = 0;
    while (n < text.size() && n < 8 && IsHexDigit(text[n]))
        dwValue = dwValue * 16 + static_cast<DWORD>(HexValue(text[n++]));
    text.remove_prefix(n);
    // A ninth digit makes the number fail rather than be cut: "123456789" stops after eight digits
    // with "9" still in front.
    return n > 0 && (text.empty() || !IsHexDigit(text.front()));
}

// A character written as UTF-8 in the file (hand-edited files); a byte that starts no valid sequence
// stands for itself.
void TakeRawChar(std::string_view& text, std::u16string& out)
{
    // The first byte gives the sequence length. C0, C1 and F5 upward never start valid UTF-8, so
    // they keep length 1 and take the fallback below. Callers pass a non-empty text.
    const auto b0 = static_cast<unsigned char>(text[0]);
    size_t nLength = 1;
    if (b0 >= 0xC2 && b0 < 0xE0)
        nLength = 2;
    else if (b0 >= 0xE0 && b0 < 0xF0)
        nLength = 3;
    else if (b0 >= 0xF0 && b0 < 0xF5)
        nLength = 4;
    if (nLength > 1 && nLength <= text.size()) {
        int nInvalid = 0;
        std::u16string units = CCodePage::Utf8ToUtf16(text.substr(0, nLength), &nInvalid);
        if (nInvalid == 0) {
            out += units;
            text.remove_prefix(nLength);
            return;
        }
    }
    out += static_cast<char16_t>(b0);
    text.remove_prefix(1);
}

// The escape after a backslash, read as Wine reads it; an unknown escape is the character itself.
void TakeEscape(std::string_view& text, std::u16string& out)
{
    static constexpr std::string_view kLetters = "abefnrtv";
    static constexpr char16_t kCodes[] = {u'\a', u'\b', 0x1B, u'\f', u'\n', u'\r', u'\t', u'\v'};
    const char ch = text.front();
    if (const size_t nLetter = kLetters.find(ch); nLetter != std::string_view::npos) {
        out += kCodes[nLetter];
        text.remove_prefix(1);
        return;
    }
    if (ch == 'x') {
        text.remove_prefix(1);
        if (text.empty() || !IsHexDigit(text.front())) {
            out += u'x';
            return;
        }
        // At most four digits are taken, which fits one UTF-16 unit: "\x00e9b" gives U+00E9 and
        // leaves "b", while "\xe9b" gives U+0E9B.
        unsigned nCode = 0;
        for (int i = 0; i < 4 && !text.empty() && IsHexDigit(text.front()); ++i, text.remove_prefix(1))
            nCode = nCode * 16 + static_cast<unsigned>(HexValue(text.front()));
        out += static_cast<char16_t>(nCode);
        return;
    }
    if (IsOctalDigit(ch)) {
        // Up to three octal digits: "\1234" gives 1*64 + 2*8 + 3 = 83, the letter S, and leaves
        // "4".
        unsigned nCode = 0;
        for (int i = 0; i < 3 && !text.empty() && IsOctalDigit(text.front()); ++i, text.remove_prefix(1))
            nCode = nCode * 8 + static_cast<unsigned>(text.front() - '0');
        out += static_cast<char16_t>(nCode);
        return;
    }
    TakeRawChar(text, out);
}

// The escaped text up to the unescaped end character, which is consumed; false when the line ends first.
bool TakeEscaped(std::string_view& text, char chEnd, std::u16string& out)
{
    out.clear();
    while (!text.empty()) {
        const char ch = text.front();
        if (ch == chEnd) {
            text.remove_prefix(1);
            return true;
        }
        // An escaped end character goes through TakeEscape and so does not end the text. A
        // backslash as the last character of the line has nothing to escape and is kept as itself,
        // since TakeEscape needs at least one character.
        if (ch == '\\' && text.size() > 1) {
            text.remove_prefix(1);
            TakeEscape(text, out);
        } else if (static_cast<unsigned char>(ch) >= 0x80) {
            TakeRawChar(text, out);
        } else {
            out += static_cast<char16_t>(static_cast<unsigned char>(ch));
            text.remove_prefix(1);
        }
    }
    return false;
}

// The backslash is escaped without being listed; escapes names the further characters that the
// surrounding syntax needs escaped, such as the quote around a value.
void AppendEscaped(std::u16string_view units, std::string_view escapes, std::string& out)
{
    // Indexed by the control code: the letter of its escape, or '.' where only an octal code will
    // do, so code 9 finds 't' and code 1 finds '.'.
    static constexpr char kControls[] = ".......abtnvfr.............e....";
    char szCode[16];
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t ch = units[i];
        // Testing first that the next unit is ASCII keeps the casts to char below exact; a unit
        // such as U+0130 would otherwise be cut to 0x30 and pass for the digit 0.
        const bool bDigitNext = i + 1 < units.size() && units[i + 1] < 128;
        if (ch > 127) {
            // Four digits when a hex digit follows, which would otherwise be read as part of the code.
            const bool bLong = bDigitNext && IsHexDigit(static_cast<char>(units[i + 1]));
            std::snprintf(szCode, sizeof szCode, bLong ? "\\x%04x" : "\\x%x", static_cast<unsigned>(ch));
            out += szCode;
        } else if (ch < 32) {
            if (kControls[ch] != '.') {
                out += '\\';
                out += kControls[ch];
            } else {
                const bool bLong = bDigitNext && IsOctalDigit(static_cast<char>(units[i + 1]));
                std::snprintf(szCode, sizeof szCode, bLong ? "\\%03o" : "\\%o", static_cast<unsigned>(ch));
                out += szCode;
            }
        } else {
            const char chAscii = static_cast<char>(ch);
            if (chAscii == '\\' || escapes.find(chAscii) != std::string_view::npos)
                out += '\\';
            out += chAscii;
        }
    }
}

// UTF-16 units (zeros included) as code page bytes, zeros kept in their places.
std::vector<BYTE> UnitsToText(std::u16string_view units)
{
    std::vector<BYTE> bytes;
    while (true) {
        const size_t nZero = units.find(u'\0');
        const std::string part = CCodePage::FromUtf16(units.substr(0, nZero));
        bytes.insert(bytes.end(), part.begin(), part.end());
        if (nZero == std::u16string_view::npos)
            return bytes;
        bytes.push_back(0);
        units.remove_prefix(nZero + 1);
    }
}

// The way back from UnitsToText: each zero byte becomes one zero unit, so an ending zero in the
// data is still the last unit, which AppendValue relies on when it drops it.
std::u16string TextToUnits(const std::vector<BYTE>& bytes)
{
    std::u16string units;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (true) {
        const size_t nZero = text.find('\0');
        units += CCodePage::ToUtf16(text.substr(0, nZero));
        if (nZero == std::string_view::npos)
            return units;
        units += u'\0';
        text.remove_prefix(nZero + 1);
    }
}

// Two bytes make a unit, low byte first: 41 00 gives U+0041. An odd byte at the end is dropped.
std::u16string BytesToUnits(const std::vector<BYTE>& bytes)
{
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    return units;
}

std::vector<BYTE> UnitsToBytes(std::u16string_view units)
{
    std::vector<BYTE> bytes;
    for (char16_t ch : units) {
        bytes.push_back(static_cast<BYTE>(ch));
        bytes.push_back(static_cast<BYTE>(ch >> 8));
    }
    return bytes;
}

CString UnitsToName(std::u16string_view units)
{
    return CString(CCodePage::FromUtf16(units));
}

// Hands out the lines of a text as views into it, so the text must outlive them. Parse and
// TakeHexBytes move the same reader, which keeps the line number right across continued hex lists.
class CLineReader {
public:
    explicit CLineReader(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& line)
    {
        if (m_nPos >= m_text.size())
            return false;
        size_t nEnd = m_text.find('\n', m_nPos);
        if (nEnd == std::string_view::npos)
            nEnd = m_text.size();
        line = m_text.substr(m_nPos, nEnd - m_nPos);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        m_nPos = nEnd + 1;
        ++m_nLine;
        return true;
    }
    int GetLineNumber() const { return m_nLine; }

private:
    std::string_view m_text;
    size_t m_nPos = 0;
    int m_nLine = 0;
};

// "01,ff,..." up to the line's end; a line ending in "\" goes on in the next one.
bool TakeHexBytes(std::string_view text, CLineReader& lines, std::vector<BYTE>& bytes)
{
    while (true) {
        SkipBlanks(text);
        if (text.empty())
            return true;
        // Only a backslash with nothing after it continues the list. The next line replaces text,
        // and its indent is skipped at the top of the loop; a file ending here fails the value.
        if (text == "\\") {
            if (!lines.Next(text))
                return false;
            continue;
        }
        if (text.size() < 2 || !IsHexDigit(text[0]) || !IsHexDigit(text[1]))
            return false;
        bytes.push_back(static_cast<BYTE>(HexValue(text[0]) * 16 + HexValue(text[1])));
        text.remove_prefix(2);
        SkipBlanks(text);
        // The comma may be missing before the backslash and may stand after the last byte:
        // "01,02," gives two bytes, but "0102" fails at the second pair.
        if (!text.empty() && text.front() == ',')
            text.remove_prefix(1);
        else if (!text.empty() && text.front() != '\\')
            return false;
    }
}

// The data after "name=", as type and bytes in the tree's form.
bool TakeData(std::string_view text, CLineReader& lines, SRegistryValue& value)
{
    std::u16string units;
    const bool bPlainText = !text.empty() && text.front() == '"';
    if (bPlainText || TakePrefix(text, "str(")) {
        value.dwType = REG_SZ;
        if (!bPlainText && !(TakeHexNumber(text, value.dwType) && TakePrefix(text, "):")))
            return false;
        if (!TakePrefix(text, "\"") || !TakeEscaped(text, '"', units) || !IsBlank(text))
            return false;
        // The file leaves out the ending zero of a text but the tree stores it, so "ab" becomes
        // three bytes.
        units += u'\0';
        value.data = IsRegistryTextType(value.dwType) ? UnitsToText(units) : UnitsToBytes(units);
        return true;
    }
    if (TakePrefix(text, "dword:")) {
        DWORD dwValue = 0;
        if (!TakeHexNumber(text, dwValue) || !IsBlank(text))
            return false;
        value = SRegistryValue::Dword(dwValue);
        return true;
    }
    value.dwType = REG_BINARY;
    if (!TakePrefix(text, "hex:") &&
        !(TakePrefix(text, "hex(") && TakeHexNumber(text, value.dwType) && TakePrefix(text, "):")))
        return false;
    std::vector<BYTE> bytes;
    if (!TakeHexBytes(text, lines, bytes))
        return false;
    // Hex data of a text type is UTF-16 in the file, so hex(2):41,00,00,00 is stored as two bytes,
    // "A" and zero.
    value.data = IsRegistryTextType(value.dwType) ? UnitsToText(BytesToUnits(bytes)) : std::move(bytes);
    return true;
}

// Nothing is stored until the whole line, with any continued hex lines, has been read, so a bad
// value leaves the key as it was. "@" stands for the value with the empty name, and a name met
// twice keeps the later data.
bool TakeValue(std::string_view text, CLineReader& lines, CRegistryKey& key)
{
    std::u16string name;
    if (!TakePrefix(text, "@") && !(TakePrefix(text, "\"") && TakeEscaped(text, '"', name)))
        return false;
    SkipBlanks(text);
    if (!TakePrefix(text, "="))
        return false;
    SkipBlanks(text);
    SRegistryValue value;
    if (!TakeData(text, lines, value))
        return false;
    key.SetValue(UnitsToName(name), std::move(value));
    return true;
}

// "[Software\\Wine] 1700000000": the key, created below root. The time after it is not kept.
CRegistryKey* TakeKey(std::string_view text, CRegistryKey& root)
{
    std::u16string path;
    text.remove_prefix(1);
    // Unescaping turns the doubled backslashes into single ones before the split, and an escaped
    // "]" does not end the path.
    if (!TakeEscaped(text, ']', path))
        return nullptr;
    std::vector<CString> parts;
    for (size_t nStart = 0; nStart <= path.size();) {
        size_t nEnd = path.find(u'\\', nStart);
        if (nEnd == std::u16string::npos)
            nEnd = path.size();
        if (nEnd > nStart)
            parts.push_back(UnitsToName(std::u16string_view(path).substr(nStart, nEnd - nStart)));
        nStart = nEnd + 1;
    }
    return parts.empty() ? nullptr : &root.AddPath(parts);
}

// "REGISTRY\\User\\S-1-5-21-0-0-0-1000" as "REGISTRY\User\S-1-5-21-0-0-0-1000".
CString TakeRelativeTo(std::string_view text)
{
    // A line never holds a line break, so TakeEscaped runs to the end of the text and returns
    // false; path is complete all the same.
    std::u16string path;
    (void)TakeEscaped(text, '\n', path);
    return UnitsToName(path);
}

// nCount is the number of characters already on the line. With "a"= before it (4) and "hex:" (4),
// each byte and its comma add 3, so the count reaches 77 after byte 23 and the line breaks there;
// later lines start at 2 for the indent and hold 25 bytes.
void AppendHex(DWORD dwType, const std::vector<BYTE>& bytes, std::string& out, int nCount)
{
    char szPrefix[24];
    std::snprintf(szPrefix, sizeof szPrefix, dwType == REG_BINARY ? "hex:" : "hex(%x):", static_cast<unsigned>(dwType));
    out += szPrefix;
    nCount += static_cast<int>(std::string_view(szPrefix).size());
    static constexpr char kDigits[] = "0123456789abcdef";
    for (size_t i = 0; i < bytes.size(); ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
        nCount += 2;
        if (i + 1 == bytes.size())
            break;
        out += ',';
        if (++nCount > kHexLineWidth) {
            out += "\\\n  ";
            nCount = 2;
        }
    }
}

void AppendValue(const CString& strName, const SRegistryValue& value, std::string& out)
{
    const size_t nLineStart = out.size();
    if (strName.IsEmpty()) {
        out += "@=";
    } else {
        out += '"';
        AppendEscaped(CCodePage::ToUtf16(strName.Str()), "\"", out);
        out += "\"=";
    }
    const std::vector<BYTE>& data = value.data;
    if (IsRegistryTextType(value.dwType)) {
        std::u16string units = TextToUnits(data);
        // Quoted text gets a zero added when read, so data without an ending zero must go out as
        // hex to keep its length: a REG_SZ of the single byte "A" becomes hex(1):41,00.
        if (data.empty() || data.back() != 0) {
            AppendHex(value.dwType, UnitsToBytes(units), out, static_cast<int>(out.size() - nLineStart));
        } else {
            // Only the final zero is dropped; those inside stay and are escaped. A REG_MULTI_SZ of
            // a, 0, b, 0, 0 is written str(7):"a\0b\0".
            units.pop_back();
            if (value.dwType != REG_SZ) {
                char szPrefix[24];
                std::snprintf(szPrefix, sizeof szPrefix, "str(%x):", static_cast<unsigned>(value.dwType));
                out += szPrefix;
            }
            out += '"';
            AppendEscaped(units, "\"", out);
            out += '"';
        }
    } else if (value.dwType == REG_DWORD && data.size() == 4) {
        char szData[24];
        // The data is stored low byte first, so 0a 00 00 00 prints as dword:0000000a. The last
        // byte is widened to DWORD before the shift because it can reach the top bit, which an int
        // keeps for the sign. A REG_DWORD of another size goes to the hex branch, which keeps its
        // bytes.
        std::snprintf(
            szData, sizeof szData, "dword:%08x",
            static_cast<unsigned>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<DWORD>(data[3]) << 24));
        out += szData;
    } else {
        AppendHex(value.dwType, data, out, static_cast<int>(out.size() - nLineStart));
    }
    out += '\n';
}

// Key names stand between brackets, and an unescaped "]" would end the path early in TakeKey.
std::string EscapedName(const CString& strName)
{
    std::string out;
    AppendEscaped(CCodePage::ToUtf16(strName.Str()), "[]", out);
    return out;
}

// Writes the subkeys of key, depth first and parents before children. strPath is the already
// escaped path of key, empty for the root, so only the new part is escaped at each level; the root
// itself gets no section.
void AppendKeys(const CRegistryKey& key, const std::string& strPath, std::string& out)
{
    for (const auto& [strIndex, pSubkey] : key.GetSubkeys()) {
        const std::string strSubPath =
            strPath.empty() ? EscapedName(pSubkey->GetName()) : strPath + "\\\\" + EscapedName(pSubkey->GetName());
        if (!pSubkey->GetValues().empty() || pSubkey->IsLink() || pSubkey->GetSubkeys().empty()) {
            out += "\n[" + strSubPath + "]\n";
            if (pSubkey->IsLink())
                out += "#link\n";
            for (const auto& [strName, value] : pSubkey->GetValues())
                AppendValue(strName, value, out);
        }
        AppendKeys(*pSubkey, strSubPath, out);
    }
}

}  // namespace

// Results gather in a local info and reach pInfo only on success, so HIVE_NOT_A_HIVE leaves both
// pInfo and root untouched.
EHiveResult CRegistryHiveFile::Parse(std::string_view text, CRegistryKey& root, SHiveInfo* pInfo)
{
    SHiveInfo info;
    CLineReader lines(text);
    std::string_view line;
    if (!lines.Next(line) || !line.starts_with(kHeader) || !IsBlank(line.substr(kHeader.size())))
        return HIVE_NOT_A_HIVE;
    CRegistryKey* pKey = nullptr;
    while (lines.Next(line)) {
        // Taken before the value is read, because a continued hex list moves the reader on; a bad
        // value is reported at the line it began on.
        const int nLine = lines.GetLineNumber();
        bool bRead = true;
        if (line.empty() || line.front() == ';') {
            if (line.starts_with(kRelativeTo))
                info.strRelativeTo = TakeRelativeTo(line.substr(kRelativeTo.size()));
        } else if (line.front() == '[') {
            // A key line that fails clears pKey, so the values below it count as bad lines too
            // instead of landing in the key before.
            pKey = TakeKey(line, root);
            bRead = pKey != nullptr;
        } else if (line.front() == '#') {
            if (line.starts_with(kArch))
                info.strArch = CString(std::string(line.substr(kArch.size())));
            else if (line.starts_with(kLink) && pKey)
                pKey->SetLink(true);
        } else {
            bRead = pKey && TakeValue(line, lines, *pKey);
        }
        if (!bRead && info.nBadLines++ == 0)
            info.nFirstBadLine = nLine;
    }
    if (pInfo)
        *pInfo = info;
    return HIVE_OK;
}

EHiveResult CRegistryHiveFile::Load(const CString& strPath, CRegistryKey& root, SHiveInfo* pInfo)
{
    CRegularFileReader reader;
    if (!reader.Open(ToNativePath(strPath.Str()).c_str()))
        return HIVE_OPEN_FAILED;
    std::string text;
    // errno tells the size limit from other read errors, so no other call may come between the
    // read and its test.
    if (!reader.ReadAll(text, kMaxFileSize))
        return errno == EFBIG ? HIVE_TOO_LARGE : HIVE_READ_FAILED;
    return Parse(text, root, pInfo);
}

std::string CRegistryHiveFile::Format(const CRegistryKey& root, const CString& strRelativeTo)
{
    std::string out(kHeader);
    out += '\n';
    if (!strRelativeTo.IsEmpty()) {
        out += kRelativeTo;
        const std::vector<CString> parts = SplitRegistryPath(strRelativeTo);
        for (size_t i = 0; i < parts.size(); ++i)
            out += (i ? "\\\\" : "") + EscapedName(parts[i]);
        out += '\n';
    }
    AppendKeys(root, std::string(), out);
    return out;
}

EHiveResult CRegistryHiveFile::Save(const CString& strPath, const CRegistryKey& root, const CString& strRelativeTo,
                                    CString* pstrError)
{
    // The whole text is built before the writer opens anything. Each writer step runs only if the
    // one before succeeded, so Commit is not reached after a failed write; pstrError is set only
    // on failure.
    const std::string text = Format(root, strRelativeTo);
    CAtomicFileWriter writer(strPath);
    if (writer.Open() && writer.Write(text.data(), text.size()) && writer.Commit())
        return HIVE_OK;
    if (pstrError)
        *pstrError = writer.GetError();
    return HIVE_WRITE_FAILED;
}

const char* CRegistryHiveFile::GetResultText(EHiveResult nResult)
{
    for (const auto& entry : kResultTexts)
        if (entry.nResult == nResult)
            return entry.pszText;
    return "Unknown hive file error.";
}
