#pragma once
// Builds the VS_VERSIONINFO block of a version resource: the fixed part, one string table of name and
// value texts for one language and code page, and the translation entry that names them. Texts come in
// the process code page and are stored as UTF-16. Every block starts on a 4-byte boundary; a block's
// length counts its children but not the padding after the last one.

#include "platform/mfc/String.h"
#include "platform/win32/FileVersionInfo.h"

#include <utility>
#include <vector>

class CVersionInfoBuilder {
public:
    static constexpr DWORD kFixedSignature = 0xFEEF04BD;
    static constexpr DWORD kFixedStrucVersion = 0x00010000;

    /// The fixed part; its signature and structure version are set when Build runs.
    void SetFixedInfo(const VS_FIXEDFILEINFO& info) { m_Fixed = info; }
    /// The language and code page of the string table ("040904b0" for 0x0409 and 1200).
    void SetTranslation(WORD nLanguage, WORD nCodePage);
    /// Appends a string; the table keeps the order of the calls.
    void AddString(const CString& strName, const CString& strValue);

    std::vector<BYTE> Build() const;

private:
    VS_FIXEDFILEINFO m_Fixed;
    WORD m_nLanguage = 0x0409;
    WORD m_nCodePage = 1200;
    std::vector<std::pair<CString, CString>> m_strings;
};
