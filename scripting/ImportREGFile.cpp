/*
 * Reads the whole .reg file into m_Lines, takes the text encoding from its first line, then walks
 * the lines and hands each section header to ImportSection. That method joins continuation lines
 * into entries and passes them to WriteValue, which builds one Lua statement from the name and
 * from the data ConvertValueData translates. Statements leave through WriteStatement, to the
 * target editor if there is one and otherwise to m_strOutputText. CheckHeader has to run before
 * the sections, because m_bUnicodeFile decides how text bytes are decoded. Cancelling is
 * cooperative: IsCancelled pumps the dialog's messages and then looks at the flag.
 */
#include "scripting/ImportREGFile.h"

#include "common/TextFunctions.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/WorkingWithCancel.h"
#include "scripting/EditorBuffer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kCancelled = "Operation cancelled by user";
constexpr const char* kRegedit4 = "REGEDIT4";
constexpr const char* kRegedit5 = "Windows Registry Editor Version 5.00";

struct SRootName {
    const char* pszLong;
    const char* pszShort;
};
constexpr std::array<SRootName, 5> kRoots = {{
    {"HKEY_CLASSES_ROOT", "HKCR"},
    {"HKEY_CURRENT_USER", "HKCU"},
    {"HKEY_LOCAL_MACHINE", "HKLM"},
    {"HKEY_USERS", "HKU"},
    {"HKEY_CURRENT_CONFIG", "HKCC"},
}};

// A Lua line comment ends at CR or LF: texts placed in one lose them.
CString CommentText(CString strText)
{
    strText.Replace('\r', ' ');
    strText.Replace('\n', ' ');
    return strText;
}

// The text of a quoted .reg string starting at nStart (the opening quote): "\\" and "\"" are the escapes.
// nEnd receives the index after the closing quote, or -1 when the string is not closed.
CString ParseQuoted(const CString& strText, int nStart, int& nEnd)
{
    // The caller guarantees that nStart is the opening quote; it is skipped without a test. When
    // the closing quote is missing, the text collected up to the end is still returned, so nEnd
    // alone tells the two cases apart.
    const std::string& text = strText.Str();
    std::string result;
    for (size_t i = static_cast<size_t>(nStart) + 1; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            nEnd = static_cast<int>(i) + 1;
            return CString(std::move(result));
        }
        // Stepping over the backslash here means the escaped character is appended below without
        // being tested, so \" does not close the string. A backslash before another character is
        // kept: C:\temp stays as it is, while C:\\temp becomes C:\temp.
        if (ch == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"'))
            ++i;
        result += text[i];
    }
    nEnd = -1;
    return CString(std::move(result));
}

}  // namespace

// Long names are accepted as well as short ones, so WriteValue can pass an already resolved root
// through again and get the same name back. Callers recognise an unknown root by the empty result.
CString CImportREGFile::GetRootName(const CString& strRoot)
{
    for (const SRootName& root : kRoots)
        if (strRoot.CompareNoCase(root.pszLong) == 0 || strRoot.CompareNoCase(root.pszShort) == 0)
            return root.pszLong;
    return CString();
}

CString CImportREGFile::EscapeLuaString(const CString& strText)
{
    // The leading :: selects the free function; without it the call would find this method again
    // and recurse without end.
    return ::EscapeLuaString(strText);
}

int CImportREGFile::HexToInt(const CString& strText)
{
    int nValue = 0;
    // Reading stops after four digits or at the first character that is no digit, so nValue stays
    // at or below 0xFFFF.
    const int nLength = std::min(strText.GetLength(), 4);
    for (int i = 0; i < nLength; ++i) {
        const auto ch = static_cast<unsigned char>(strText[i]);
        int nDigit = 0;
        if (ch >= 0x2A && ch <= 0x3F)
            nDigit = ch & 15;
        else if ((ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))
            nDigit = (ch & 15) + 9;
        else
            break;
        nValue = nValue * 16 + nDigit;
    }
    return nValue;
}

BOOL CImportREGFile::IsSectionLine(int nLine) const
{
    const CString strLine = m_Lines.GetAt(nLine);
    // A match has at least two characters, since one character cannot be both "[" and "]".
    // ImportSection depends on this when it takes two off the length.
    return !strLine.IsEmpty() && strLine[0] == '[' && strLine[strLine.GetLength() - 1] == ']';
}

void CImportREGFile::ShowStatus(const CString& strText)
{
    if (m_pBusyDialog)
        m_pBusyDialog->SetStatusText(strText);
}

bool CImportREGFile::IsCancelled()
{
    // The flag is changed from the dialog while its messages are handled, so pumping has to come
    // before the test. Without a dialog the flag is just read.
    if (m_pBusyDialog)
        m_pBusyDialog->PumpMessages();
    if (!m_bCancelled)
        return false;
    m_strErrorText = kCancelled;
    return true;
}

bool CImportREGFile::CheckHeader()
{
    const CString strFirst = m_Lines.GetAt(0);
    // The comparison accepts the header in any letter case; Find also accepts it, in this exact
    // case, when other characters stand around it on the line.
    if (strFirst.CompareNoCase(kRegedit4) == 0 || strFirst.Find(kRegedit4) >= 0) {
        m_bUnicodeFile = false;
        return true;
    }
    if (strFirst.CompareNoCase(kRegedit5) == 0 || strFirst.Find(kRegedit5) >= 0) {
        m_bUnicodeFile = true;
        return true;
    }
    return false;
}

bool CImportREGFile::ImportFile(const CString& strPath, IEditorBuffer& target, IWorkingWithCancel& busy)
{
    // Both pointers stay set after the call, so the target and the dialog must outlive any later
    // use of this object that writes text or shows status.
    m_pTargetWindow = &target;
    m_pBusyDialog = &busy;
    return ImportFile(strPath) != FALSE;
}

BOOL CImportREGFile::ImportFile(const CString& strPath)
{
    // Results of an earlier run are dropped, and clearing m_bTargetStarted makes the next SendText
    // look up the insertion point again.
    m_strOutputText.Empty();
    m_strErrorText.Empty();
    m_bTargetStarted = false;
    ShowStatus("Loading REG file...");
    const std::filesystem::path path(ToNativePath(strPath.Str()));
    std::error_code ec;
    // The error_code overloads report failures without throwing. A path that cannot be examined
    // therefore also ends here as not existing.
    if (!std::filesystem::exists(path, ec)) {
        m_strErrorText = "The specified file does not exist: " + strPath;
        return FALSE;
    }
    if (IsCancelled())
        return FALSE;
    const std::uintmax_t nSize = std::filesystem::file_size(path, ec);
    if (ec) {
        m_strErrorText = "The failed to get file status: " + strPath;
        return FALSE;
    }
    if (IsCancelled())
        return FALSE;
    // The reader gets the cancel flag, the dialog and the file size before ReadFile starts, so
    // that they are in place while it loads.
    m_Lines.m_pnCancel = &m_bCancelled;
    m_Lines.m_pBusyDialog = m_pBusyDialog;
    m_Lines.m_dTotalBytes = static_cast<double>(nSize);
    if (!m_Lines.ReadFile(strPath)) {
        m_strErrorText = "Failed to read file: " + strPath;
        return FALSE;
    }
    if (m_Lines.GetCount() < 2) {
        m_strErrorText = "Not a valid REG file.  Must have at least two lines.";
        return FALSE;
    }
    if (IsCancelled())
        return FALSE;
    if (!CheckHeader()) {
        m_strErrorText = "Could not identify .REG file format.";
        return FALSE;
    }
    // Nothing is sent to the editor before this point, so a file that fails one of the checks
    // above leaves the target's text and selection alone. The line is written for a target only;
    // the output text starts directly with the statements.
    if (m_pTargetWindow)
        SendText("\r\n--Imported from REG file: " + CommentText(strPath) + "\r\n");
    ShowStatus("Locating sections...");
    BOOL bResult = TRUE;
    for (int i = 1; i < m_Lines.GetCount() && bResult; ++i) {
        const bool bCancelled = IsCancelled();
        // For a section line the cancel result is not used here: the flag stays set and
        // ImportSection tests it again for the lines it reads. The loop also passes over the lines
        // a section has already consumed, which cost no more than a cancel check.
        bResult = IsSectionLine(i) ? ImportSection(i) : !bCancelled;
    }
    return bResult;
}

BOOL CImportREGFile::ImportSection(int nLine)
{
    const CString strHeader = m_Lines.GetAt(nLine);
    // A key's own name may end in "]" ("Sub Key [1]"): only the line's one pair of brackets goes.
    const CString strSection = strHeader.Mid(1, strHeader.GetLength() - 2);
    // The root is the part before the first backslash. "HKCU\Software\App" has it at index 4,
    // which gives HKEY_CURRENT_USER and the sub key "Software\App"; a header with a root alone
    // gives an empty sub key.
    const int nSlash = strSection.Find('\\');
    const CString strRoot = GetRootName(nSlash < 0 ? strSection : strSection.Left(nSlash));
    const CString strSubKey = nSlash < 0 ? CString() : strSection.Mid(nSlash + 1);
    if (strRoot.IsEmpty()) {
        WriteStatement("-- Skipped a section whose registry root is not known: " + CommentText(strHeader));
        return TRUE;
    }
    CString strEntry;
    BOOL bWroteAny = FALSE;
    BOOL bGo = TRUE;
    const int nCount = m_Lines.GetCount();
    for (int a = nLine + 1; a <= nCount && bGo; ++a) {
        bGo = !IsCancelled();  // the line at hand is still handled
        CString strText = m_Lines.GetAt(a);
        // Removes the continuation mark, and the next line removes the indentation, so that
        // "hex:01,02,\" followed by "  03" joins to "hex:01,02,03". A quoted path ending in
        // backslashes is not harmed, because its closing quote comes last.
        strText.TrimRight('\\');
        strText.TrimLeft(' ');
        if (IsSectionLine(a))
            break;
        if (!strText.IsEmpty() && (strText[0] == '"' || strText[0] == '@' || strText[0] == ';')) {
            // An entry is complete only when the next one begins, so the previous one is written
            // here and the last one after the loop.
            if (!strEntry.IsEmpty()) {
                WriteValue(strRoot, strSubKey, strEntry);
                bWroteAny = TRUE;
            }
            strEntry = strText;
            CString strStatus;
            strStatus.Format("Importing: %d%%\r\nSection: %s\r\nLine: %s",
                             static_cast<int>(static_cast<double>(a) / nCount * 100), strHeader.GetString(),
                             strText.GetString());
            ShowStatus(strStatus);
        } else {
            strEntry += strText;  // the continuation of a value split over lines ending in "\"
        }
    }
    if (!strEntry.IsEmpty())
        WriteValue(strRoot, strSubKey, strEntry);
    else if (!bWroteAny)
        WriteValue(strRoot, strSubKey, CString());
    return bGo;
}

BOOL CImportREGFile::WriteValue(const CString& strRoot, const CString& strSubKey, const CString& strEntry)
{
    // The root reaches the script unquoted, as a constant's name, so it has to be one of the names
    // in kRoots.
    const CString strRootName = GetRootName(strRoot);
    if (strRootName.IsEmpty())
        return TRUE;
    CString strStatement;
    if (strEntry.IsEmpty()) {
        strStatement.Format("Registry.CreateKey(%s,\"%s\");", strRootName.GetString(),
                            EscapeLuaString(strSubKey).GetString());
        WriteStatement(strStatement);
        return TRUE;
    }
    // The name: a quoted string (its own escapes read) or "@" for the default value; anything else, such
    // as a comment, is no value.
    CString strName;
    int nEqual = -1;
    if (strEntry[0] == '"')
        strName = ParseQuoted(strEntry, 0, nEqual);
    else if (strEntry[0] == '@')
        nEqual = 1;
    // nEqual is the index right after the name: for "Size"=dword:0a it is 6, where "=" must stand.
    // The range is tested before the character is read, and an unclosed name arrives as -1.
    if (nEqual < 0 || nEqual >= strEntry.GetLength() || strEntry[nEqual] != '=')
        return TRUE;
    CString strTypeName;
    CString strScriptData;
    ConvertValueData(strEntry.Mid(nEqual + 1), strTypeName, strScriptData);
    // The root and the type are script constants and go in bare; the other three are quoted and
    // escaped. With sub key Software, "Size"=dword:0000000a becomes
    // Registry.SetValue(HKEY_CURRENT_USER,"Software","Size","10",REG_DWORD);.
    strStatement.Format("Registry.SetValue(%s,\"%s\",\"%s\",\"%s\",%s);", strRootName.GetString(),
                        EscapeLuaString(strSubKey).GetString(), EscapeLuaString(strName).GetString(),
                        EscapeLuaString(strScriptData).GetString(), strTypeName.GetString());
    WriteStatement(strStatement);
    return TRUE;
}

void CImportREGFile::ConvertValueData(const CString& strData, CString& strTypeName, CString& strScriptData)
{
    strTypeName = "REG_SZ";
    strScriptData = strData;
    if (strData.GetLength() >= 7 && StartsWithNoCase(strData.Str(), "dword:")) {
        std::uint32_t nValue = 0;
        for (int i = 6; i < strData.GetLength(); ++i) {
            const auto ch = static_cast<unsigned char>(strData[i]);
            if (!std::isxdigit(ch))
                break;
            // Setting bit 0x20 turns an upper-case letter into lower case, so 'F' becomes 'f' and
            // counts 5 + 10 = 15. The unsigned type lets ffffffff come out as 4294967295; with
            // more than eight digits only the low 32 bits remain.
            nValue = nValue * 16 + static_cast<std::uint32_t>(std::isdigit(ch) ? ch - '0' : (ch | 0x20) - 'a' + 10);
        }
        strTypeName = "REG_DWORD";
        strScriptData.Format("%u", nValue);
        return;
    }
    if (strData.GetLength() >= 4 && StartsWithNoCase(strData.Str(), "hex")) {
        const int nColon = strData.Find(':');
        const CString strList = nColon < 0 ? strData : strData.Mid(nColon + 1);
        if (strData.GetLength() >= 7 && StartsWithNoCase(strData.Str(), "hex(2):")) {
            strTypeName = "REG_EXPAND_SZ";
            strScriptData = ConvertTextBytes(strList, false);
        } else if (strData.GetLength() >= 7 && StartsWithNoCase(strData.Str(), "hex(7):")) {
            strTypeName = "REG_MULTI_SZ";
            strScriptData = ConvertTextBytes(strList, true);
        } else {
            // Plain "hex:" and the numbered kinds not handled above are written as binary:
            // "hex:0a,ff" gives "0A FF".
            strTypeName = "REG_BINARY";
            strScriptData = strList;
            strScriptData.Replace(',', ' ');
            strScriptData.MakeUpper();
        }
        return;
    }
    strScriptData = ConvertStringData(strData);
}

CString CImportREGFile::ConvertStringData(const CString& strData) const
{
    if (!strData.IsEmpty() && strData[0] == '"') {
        int nEnd = 0;
        return ParseQuoted(strData, 0, nEnd);
    }
    // Data without an opening quote has no string to parse, so doubled backslashes are halved and
    // quotes at the ends are dropped.
    CString strText = strData;
    strText.Replace("\\\\", "\\");
    strText.Trim('"');
    return strText;
}

// The bytes of a text value: UTF-16LE in a version 5.00 file, code-page bytes in a REGEDIT4 file. A zero
// character ends an expandable text; in a multi-string each one gives "|".
CString CImportREGFile::ConvertTextBytes(const CString& strList, bool bMultiString) const
{
    CVLDelimitedString pieces(strList, ",", FALSE);
    std::u16string text;
    const int nStep = m_bUnicodeFile ? 2 : 1;
    // The condition asks for a full unit, so a single byte left over at the end of UTF-16 data is
    // not read. "41,00,42,00" gives the units 0x41 and 0x42, the text "AB".
    for (int i = 0; i + nStep - 1 < pieces.GetCount(); i += nStep) {
        int nUnit = HexToInt(pieces.GetAt(i)) & 0xFF;
        if (m_bUnicodeFile)
            nUnit |= (HexToInt(pieces.GetAt(i + 1)) & 0xFF) << 8;
        if (nUnit == 0 && !bMultiString)
            break;
        // In a multi-string the terminators stay visible: the units 41, 0, 42, 0, 0 give "A|B||".
        text += nUnit == 0 ? u'|' : static_cast<char16_t>(nUnit);
    }
    if (m_bUnicodeFile)
        return CString(CCodePage::FromUtf16(text));
    std::string bytes(text.begin(), text.end());  // each unit is one code-page byte
    return CString(std::move(bytes));
}

void CImportREGFile::WriteStatement(const CString& strStatement)
{
    if (m_pTargetWindow) {
        SendText(strStatement + "\r\n");
        return;
    }
    m_strOutputText += strStatement + "\r\n";
}

void CImportREGFile::SendText(const CString& strText)
{
    // Collapsing the selection to its end before the first text keeps whatever the user had
    // selected; otherwise ReplaceSelection would overwrite it.
    if (!m_bTargetStarted) {
        SEditorPosition start;
        SEditorPosition end;
        m_pTargetWindow->GetSelection(start, end);
        m_pTargetWindow->SetSelection(end, end);  // each text goes right after the one before
        m_bTargetStarted = true;
    }
    m_pTargetWindow->ReplaceSelection(strText);
}
