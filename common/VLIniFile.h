#pragma once
// Typed access to one INI file through the profile functions; nothing of the file is cached.

#include "platform/mfc/PtrList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

class CVLIniFile {
public:
    CVLIniFile() = default;
    virtual ~CVLIniFile() = default;

    /// Clears the path, then sets it when bMustExist is off or a readable regular file is there: 0 set, 1 missing
    /// (also for a folder, a FIFO or a device).
    int SetFilePath(const CString& strPath, BOOL bMustExist);
    const CString& GetFilePath() const { return m_strFilePath; }

    /// The value, cut to 8191 characters, or the default.
    CString GetString(const CString& strSection, const CString& strKey, const CString& strDefault) const;
    BOOL WriteString(const CString& strSection, const CString& strKey, const CString& strValue) const;
    int GetInt(const CString& strSection, const CString& strKey, int nDefault) const;
    BOOL WriteInt(const CString& strSection, const CString& strKey, int nValue) const;
    BOOL DeleteKey(const CString& strSection, const CString& strKey) const;
    BOOL DeleteSection(const CString& strSection) const;

    // The list reads: FALSE for a null list or when the section does not fit its buffer (nothing is read
    // then); TRUE also for an empty or missing section. Names empty the list first; the others append.
    BOOL GetSectionNames(CStringList* pNames) const;
    BOOL GetSectionLines(const CString& strSection, CStringList* pLines) const;
    BOOL GetSectionKeys(const CString& strSection, CStringList* pKeys) const;
    /// Appends one new CVLIniNameValuePair per line (after deleting the list's pairs when bClearFirst).
    BOOL GetSectionPairs(const CString& strSection, CPtrList& pairs, BOOL bClearFirst) const;

    // The same entries joined with the separator (none after the last); empty when the read fails.
    BOOL GetSectionNamesText(const CString& strSeparator, CString& strText) const;
    BOOL GetSectionLinesText(const CString& strSection, const CString& strSeparator, CString& strText) const;
    BOOL GetSectionKeysText(const CString& strSection, const CString& strSeparator, CString& strText) const;

    /// Removes and deletes every CVLIniNameValuePair of the list.
    static void DeleteAllPairs(CPtrList& pairs);
    /// Name and value at the first "=", neither trimmed (every later "=" stays in the value); both empty
    /// for a line without "=".
    static void SplitNameValue(const CString& strLine, CString& strName, CString& strValue);

private:
    // The zero-separated entries of a section (or, for an empty section name, of the section names).
    BOOL ReadEntries(const CString* pstrSection, DWORD nBufferSize, CStringList& entries) const;

    CString m_strFilePath;
};
