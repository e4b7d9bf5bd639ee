#include "platform/win32/Profile.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    size_t nStart = text.find_first_not_of(kBlanks);
    if (nStart == std::string_view::npos)
        return {};
    size_t nEnd = text.find_last_not_of(kBlanks);
    return text.substr(nStart, nEnd - nStart + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return CCodePage::CompareNoCase(a, b) == 0;
}

enum class ELineKind { Blank, Comment, Section, Key };

struct SParsedLine {
    ELineKind kind = ELineKind::Blank;
    std::string_view name;
    std::string_view value;
    bool bHasValue = false;
};

SParsedLine ParseLine(std::string_view text)
{
    SParsedLine line;
    text = Trim(text);
    if (text.empty())
        return line;
    if (text[0] == ';') {
        line.kind = ELineKind::Comment;
        return line;
    }
    if (text[0] == '[') {
        line.kind = ELineKind::Section;
        size_t nClose = text.find(']');
        line.name = Trim(text.substr(1, nClose == std::string_view::npos ? std::string_view::npos : nClose - 1));
        return line;
    }
    line.kind = ELineKind::Key;
    size_t nEquals = text.find('=');
    line.name = Trim(text.substr(0, nEquals));
    if (nEquals != std::string_view::npos) {
        line.value = Trim(text.substr(nEquals + 1));
        line.bHasValue = true;
    }
    return line;
}

struct SLine {
    std::string strText;  // without its line end
    std::string strEnd;  // "\r\n", "\n" or "" (last line)
};

// One INI file as lines, kept byte for byte so that an edit changes nothing else.
class CProfileText {
public:
    enum class ELoad { Loaded, Missing, Failed };

    ELoad Load(const std::string& native);
    [[nodiscard]] bool Save(LPCSTR lpFileName) const;

    SParsedLine Parsed(int nLine) const;
    int FindSection(std::string_view name) const;
    int SectionEnd(int nHeader) const;
    int FindKey(int nHeader, std::string_view key) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> SectionLines(int nHeader, bool bNamesOnly) const;

    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

private:
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    void InsertLine(int nAt, std::string strText);

    std::vector<SLine> m_lines;
};

CProfileText::ELoad CProfileText::Load(const std::string& native)
{
    m_lines.clear();
    std::string data;
    if (!CRegularFileReader::ReadFile(native.c_str(), data, kMaxProfileFileSize))
        return errno == ENOENT || errno == ENOTDIR ? ELoad::Missing : ELoad::Failed;
    size_t nStart = 0;
    while (nStart < data.size()) {
        size_t nNewline = data.find('\n', nStart);
        if (nNewline == std::string::npos) {
            m_lines.push_back({data.substr(nStart), ""});
            break;
        }
        bool bCr = nNewline > nStart && data[nNewline - 1] == '\r';
        size_t nTextEnd = bCr ? nNewline - 1 : nNewline;
        m_lines.push_back({data.substr(nStart, nTextEnd - nStart), bCr ? "\r\n" : "\n"});
        nStart = nNewline + 1;
    }
    return ELoad::Loaded;
}

bool CProfileText::Save(LPCSTR lpFileName) const
{
    std::string data;
    for (const SLine& line : m_lines)
        data += line.strText + line.strEnd;
    CAtomicFileWriter writer{CString(lpFileName)};
    return writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit();
}

SParsedLine CProfileText::Parsed(int nLine) const
{
    std::string_view text = m_lines[static_cast<size_t>(nLine)].strText;
    if (nLine == 0 && text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    return ParseLine(text);
}

int CProfileText::FindSection(std::string_view name) const
{
    for (int i = 0; i < LineCount(); ++i) {
        SParsedLine line = Parsed(i);
        if (line.kind == ELineKind::Section && SameName(line.name, name))
            return i;
    }
    return -1;
}

int CProfileText::SectionEnd(int nHeader) const
{
    int i = nHeader + 1;
    while (i < LineCount() && Parsed(i).kind != ELineKind::Section)
        ++i;
    return i;
}

int CProfileText::FindKey(int nHeader, std::string_view key) const
{
    for (int i = nHeader + 1, nEnd = SectionEnd(nHeader); i < nEnd; ++i) {
        SParsedLine line = Parsed(i);
        if (line.kind == ELineKind::Key && SameName(line.name, key))
            return i;
    }
    return -1;
}

std::vector<std::string> CProfileText::SectionNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < LineCount(); ++i) {
        SParsedLine line = Parsed(i);
        if (line.kind != ELineKind::Section)
            continue;
        bool bSeen = false;
        for (const std::string& name : names)
            bSeen = bSeen || SameName(name, line.name);
        if (!bSeen)
            names.emplace_back(line.name);
    }
    return names;
}

std::vector<std::string> CProfileText::SectionLines(int nHeader, bool bNamesOnly) const
{
    std::vector<std::string> lines;
    for (int i = nHeader + 1, nEnd = SectionEnd(nHeader); i < nEnd; ++i) {
        SParsedLine line = Parsed(i);
        if (line.kind != ELineKind::Key)
            continue;
        std::string entry(line.name);
        if (!bNamesOnly && line.bHasValue)
            entry += "=" + std::string(line.value);
        lines.push_back(std::move(entry));
    }
    return lines;
}

void CProfileText::InsertLine(int nAt, std::string strText)
{
    std::string strEnd = m_lines.empty() ? "\r\n" : m_lines.front().strEnd;
    if (strEnd.empty())
        strEnd = "\r\n";
    if (nAt > 0 && m_lines[static_cast<size_t>(nAt - 1)].strEnd.empty())
        m_lines[static_cast<size_t>(nAt - 1)].strEnd = strEnd;
    m_lines.insert(m_lines.begin() + nAt, SLine{std::move(strText), strEnd});
}

bool CProfileText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    int nHeader = FindSection(section);
    if (nHeader < 0) {
        if (!m_lines.empty() && !Trim(m_lines.back().strText).empty())
            InsertLine(LineCount(), "");
        InsertLine(LineCount(), "[" + std::string(section) + "]");
        InsertLine(LineCount(), std::string(key) + "=" + std::string(value));
        return true;
    }
    int nKey = FindKey(nHeader, key);
    if (nKey >= 0) {
        std::string strNew = std::string(Parsed(nKey).name) + "=" + std::string(value);
        std::string& strOld = m_lines[static_cast<size_t>(nKey)].strText;
        if (strOld == strNew)
            return false;
        strOld = strNew;
        return true;
    }
    // After the section's last key: comments and blank lines before the next section stay with it.
    int nAfter = nHeader;
    for (int i = nHeader + 1, nEnd = SectionEnd(nHeader); i < nEnd; ++i)
        if (Parsed(i).kind == ELineKind::Key)
            nAfter = i;
    InsertLine(nAfter + 1, std::string(key) + "=" + std::string(value));
    return true;
}

bool CProfileText::DeleteKey(std::string_view section, std::string_view key)
{
    int nHeader = FindSection(section);
    if (nHeader < 0)
        return false;
    bool bChanged = false;
    for (int nKey; (nKey = FindKey(nHeader, key)) >= 0; bChanged = true)
        m_lines.erase(m_lines.begin() + nKey);
    return bChanged;
}

bool CProfileText::DeleteSection(std::string_view section)
{
    bool bChanged = false;
    for (int nHeader; (nHeader = FindSection(section)) >= 0; bChanged = true)
        m_lines.erase(m_lines.begin() + nHeader, m_lines.begin() + SectionEnd(nHeader));
    return bChanged;
}

DWORD CopyText(std::string_view text, LPSTR lpBuffer, DWORD nSize)
{
    if (!lpBuffer || nSize == 0)
        return 0;
    size_t n = std::min<size_t>(text.size(), nSize - 1);
    std::copy_n(text.data(), n, lpBuffer);
    lpBuffer[n] = '\0';
    return static_cast<DWORD>(n);
}

DWORD CopyList(const std::vector<std::string>& entries, LPSTR lpBuffer, DWORD nSize)
{
    if (!lpBuffer || nSize == 0)
        return 0;
    if (nSize == 1) {
        lpBuffer[0] = '\0';
        return 0;
    }
    size_t nPos = 0;
    for (const std::string& entry : entries) {
        if (nPos + entry.size() + 1 > nSize - 1) {
            size_t nFits = nSize - 2 - std::min<size_t>(nPos, nSize - 2);
            std::memcpy(lpBuffer + nPos, entry.data(), nFits);
            lpBuffer[nSize - 2] = '\0';
            lpBuffer[nSize - 1] = '\0';
            return nSize - 2;
        }
        std::memcpy(lpBuffer + nPos, entry.data(), entry.size());
        nPos += entry.size();
        lpBuffer[nPos++] = '\0';
    }
    lpBuffer[nPos] = '\0';
    if (nPos == 0)
        lpBuffer[1] = '\0';
    return static_cast<DWORD>(nPos);
}

// Reads the file; a missing or unreadable one reads as empty.
CProfileText LoadForReading(LPCSTR lpFileName)
{
    CProfileText text;
    if (lpFileName && *lpFileName)
        (void)text.Load(ToNativePath(lpFileName));
    return text;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsStorableSection(std::string_view section)
{
    return !section.empty() && !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IsStorableKey(std::string_view key)
{
    return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos && key[0] != '[' &&
        key[0] != ';';
}

// Digits of a base up to the first other character; the sign and base prefix as Windows reads them.
UINT ParseProfileInt(std::string_view text)
{
    text = Trim(text);
    bool bNegative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        bNegative = text[0] == '-';
        text.remove_prefix(1);
    }
    UINT nBase = 10;
    if (text.size() >= 2 && text[0] == '0') {
        char chPrefix = static_cast<char>(text[1] | 0x20);
        nBase = chPrefix == 'x' ? 16 : chPrefix == 'o' ? 8 : chPrefix == 'b' ? 2 : 10;
        if (nBase != 10)
            text.remove_prefix(2);
    }
    UINT nValue = 0;
    for (char ch : text) {
        char chLower = static_cast<char>(ch | 0x20);
        UINT nDigit = (ch >= '0' && ch <= '9')   ? static_cast<UINT>(ch - '0')
            : (chLower >= 'a' && chLower <= 'f') ? static_cast<UINT>(chLower - 'a' + 10)
                                                 : 99;
        if (nDigit >= nBase)
            break;
        nValue = nValue * nBase + nDigit;
    }
    return bNegative ? 0u - nValue : nValue;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName)
{
    CProfileText text = LoadForReading(lpFileName);
    if (!lpAppName)
        return CopyList(text.SectionNames(), lpReturnedString, nSize);
    int nHeader = text.FindSection(Trim(lpAppName));
    if (!lpKeyName)
        return CopyList(nHeader < 0 ? std::vector<std::string>() : text.SectionLines(nHeader, true), lpReturnedString,
                        nSize);
    int nKey = nHeader < 0 ? -1 : text.FindKey(nHeader, Trim(lpKeyName));
    if (nKey >= 0) {
        SParsedLine line = text.Parsed(nKey);
        if (line.bHasValue)
            return CopyText(Unquote(line.value), lpReturnedString, nSize);
    }
    std::string_view strDefault = lpDefault ? lpDefault : "";
    strDefault = strDefault.substr(0, strDefault.find_last_not_of(' ') + 1);
    return CopyText(strDefault, lpReturnedString, nSize);
}

UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName)
{
    char szValue[30];
    if (GetPrivateProfileStringA(lpAppName, lpKeyName, "", szValue, sizeof szValue, lpFileName) == 0)
        return static_cast<UINT>(nDefault);
    return ParseProfileInt(szValue);
}

DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName)
{
    CProfileText text = LoadForReading(lpFileName);
    int nHeader = lpAppName ? text.FindSection(Trim(lpAppName)) : -1;
    return CopyList(nHeader < 0 ? std::vector<std::string>() : text.SectionLines(nHeader, false), lpReturnedString,
                    nSize);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName)
{
    return CopyList(LoadForReading(lpFileName).SectionNames(), lpszReturnBuffer, nSize);
}

BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (!lpAppName || !lpFileName || !*lpFileName)
        return FALSE;
    std::string_view section = Trim(lpAppName);
    std::string_view key = lpKeyName ? Trim(lpKeyName) : std::string_view();
    if (!IsStorableSection(section) || (lpKeyName && !IsStorableKey(key)) || (lpString && HasLineBreak(lpString)))
        return FALSE;
    CProfileText text;
    if (text.Load(ToNativePath(lpFileName)) == CProfileText::ELoad::Failed)
        return FALSE;
    bool bChanged = !lpKeyName ? text.DeleteSection(section)
        : !lpString            ? text.DeleteKey(section, key)
                               : text.SetValue(section, key, lpString);
    return !bChanged || text.Save(lpFileName);
}
