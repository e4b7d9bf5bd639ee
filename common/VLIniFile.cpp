/*
 * Reads and writes one INI file through the Windows profile functions, passing m_strFilePath with
 * each call, so SetFilePath has to come first. The list reads meet in ReadEntries, which turns the
 * zero-separated block into a string list. SplitNameValue cuts such lines into keys or pairs, and
 * the Text variants join finished lists.
 */
#include "common/VLIniFile.h"

#include "common/VLIniNameValuePair.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/Profile.h"

#include <vector>

namespace {

constexpr DWORD kValueBufferSize = 8192;
constexpr DWORD kSectionBufferSize = 32767;
constexpr DWORD kKeysBufferSize = 65534;

// GetNext moves pos on before the test, so pos is null after the last entry: "a" and "b" with ";"
// give "a;b".
CString JoinEntries(const CStringList& entries, const CString& strSeparator)
{
    CString strText;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        strText += entries.GetNext(pos);
        if (pos)
            strText += strSeparator;
    }
    return strText;
}

}  // namespace

int CVLIniFile::SetFilePath(const CString& strPath, BOOL bMustExist)
{
    // Emptied before the check, so after a return of 1 the object does not go on using the
    // previous file.
    m_strFilePath.Empty();
    // A FIFO or a device would read as an empty file: no setting from it could be trusted.
    CRegularFileReader reader;
    if (bMustExist && !reader.Open(ToNativePath(strPath.Str()).c_str()))
        return 1;
    m_strFilePath = strPath;
    return 0;
}

CString CVLIniFile::GetString(const CString& strSection, const CString& strKey, const CString& strDefault) const
{
    std::vector<char> buffer(kValueBufferSize);
    DWORD n = GetPrivateProfileStringA(strSection, strKey, strDefault, buffer.data(), kValueBufferSize, m_strFilePath);
    return CString(buffer.data(), static_cast<int>(n));
}

BOOL CVLIniFile::WriteString(const CString& strSection, const CString& strKey, const CString& strValue) const
{
    return WritePrivateProfileStringA(strSection, strKey, strValue, m_strFilePath);
}

int CVLIniFile::GetInt(const CString& strSection, const CString& strKey, int nDefault) const
{
    // The profile function returns an unsigned number; the cast brings negatives back, so
    // 4294967295 becomes -1.
    return static_cast<int>(GetPrivateProfileIntA(strSection, strKey, nDefault, m_strFilePath));
}

BOOL CVLIniFile::WriteInt(const CString& strSection, const CString& strKey, int nValue) const
{
    CString strValue;
    strValue.Format("%d", nValue);
    return WriteString(strSection, strKey, strValue);
}

BOOL CVLIniFile::DeleteKey(const CString& strSection, const CString& strKey) const
{
    // A null value removes the key; an empty string would keep it with an empty value.
    return WritePrivateProfileStringA(strSection, strKey, nullptr, m_strFilePath);
}

BOOL CVLIniFile::DeleteSection(const CString& strSection) const
{
    return WritePrivateProfileStringA(strSection, nullptr, nullptr, m_strFilePath);
}

// A null pstrSection, not an empty string, asks for the section names. Entries are appended only
// after the size test, so a FALSE return leaves the list as it came.
BOOL CVLIniFile::ReadEntries(const CString* pstrSection, DWORD nBufferSize, CStringList& entries) const
{
    std::vector<char> buffer(nBufferSize);
    DWORD n = pstrSection ? GetPrivateProfileSectionA(*pstrSection, buffer.data(), nBufferSize, m_strFilePath)
                          : GetPrivateProfileSectionNamesA(buffer.data(), nBufferSize, m_strFilePath);
    // A cut list is reported as the size less two: with 32767 bytes, n must stay below 32765.
    if (n == nBufferSize - 2)
        return FALSE;  // the buffer was too small: a cut list is no list
    CString strEntry;
    for (DWORD i = 0; i < n; ++i) {
        if (buffer[i] != '\0') {
            strEntry += buffer[i];
            continue;
        }
        entries.AddTail(strEntry);
        strEntry.Empty();
    }
    // Picks up a last entry whose closing zero is not counted in n.
    if (!strEntry.IsEmpty())
        entries.AddTail(strEntry);
    return TRUE;
}

BOOL CVLIniFile::GetSectionNames(CStringList* pNames) const
{
    if (!pNames)
        return FALSE;
    pNames->RemoveAll();
    return ReadEntries(nullptr, kSectionBufferSize, *pNames);
}

BOOL CVLIniFile::GetSectionLines(const CString& strSection, CStringList* pLines) const
{
    return pLines && ReadEntries(&strSection, kSectionBufferSize, *pLines);
}

// Uses a larger buffer than the other list reads, so a section of 40000 characters still gives its
// keys while GetSectionLines returns FALSE. A line without "=" adds an empty name.
BOOL CVLIniFile::GetSectionKeys(const CString& strSection, CStringList* pKeys) const
{
    CStringList lines;
    if (!pKeys || !ReadEntries(&strSection, kKeysBufferSize, lines))
        return FALSE;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        CString strName, strValue;
        SplitNameValue(lines.GetNext(pos), strName, strValue);
        pKeys->AddTail(strName);
    }
    return TRUE;
}

BOOL CVLIniFile::GetSectionPairs(const CString& strSection, CPtrList& pairs, BOOL bClearFirst) const
{
    // Clearing precedes reading: with bClearFirst a failed read leaves the list empty, otherwise
    // the old pairs stay.
    if (bClearFirst)
        DeleteAllPairs(pairs);
    CStringList lines;
    if (!ReadEntries(&strSection, kSectionBufferSize, lines))
        return FALSE;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        CString strName, strValue;
        SplitNameValue(lines.GetNext(pos), strName, strValue);
        pairs.AddTail(new CVLIniNameValuePair(strName, strValue));
    }
    return TRUE;
}

BOOL CVLIniFile::GetSectionNamesText(const CString& strSeparator, CString& strText) const
{
    CStringList names;
    BOOL bRead = GetSectionNames(&names);
    strText = bRead ? JoinEntries(names, strSeparator) : CString();
    return bRead;
}

BOOL CVLIniFile::GetSectionLinesText(const CString& strSection, const CString& strSeparator, CString& strText) const
{
    CStringList lines;
    BOOL bRead = GetSectionLines(strSection, &lines);
    strText = bRead ? JoinEntries(lines, strSeparator) : CString();
    return bRead;
}

BOOL CVLIniFile::GetSectionKeysText(const CString& strSection, const CString& strSeparator, CString& strText) const
{
    CStringList keys;
    BOOL bRead = GetSectionKeys(strSection, &keys);
    strText = bRead ? JoinEntries(keys, strSeparator) : CString();
    return bRead;
}

void CVLIniFile::DeleteAllPairs(CPtrList& pairs)
{
    // The cast lets delete run the pair's destructor, so the list may hold nothing but pairs made
    // with new.
    while (!pairs.IsEmpty())
        delete static_cast<CVLIniNameValuePair*>(pairs.RemoveHead());
}

// "a=b=c" gives "a" and "b=c"; "=x" gives an empty name and "x". The outputs are emptied before
// strLine is read, so strLine must not be one of them.
void CVLIniFile::SplitNameValue(const CString& strLine, CString& strName, CString& strValue)
{
    strName.Empty();
    strValue.Empty();
    int nEquals = strLine.Find('=');
    if (nEquals < 0)
        return;
    strName = strLine.Left(nEquals);
    strValue = strLine.Mid(nEquals + 1);
}
