#pragma once
// The version resource of an executable as resource stamping edits it: the file and product version
// pairs (a.b.c.d as a*65536+b and c*65536+d) and the ten texts, each at most kMaxTextLength characters.

#include "platform/mfc/String.h"

struct SVersionResourceRecord {
    static constexpr int kMaxTextLength = 254;

    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    CString strComments;
    CString strInternalName;
    CString strProductName;
    CString strCompanyName;
    CString strLegalCopyright;
    CString strFileDescription;
    CString strLegalTrademarks;
    CString strPrivateBuild;
    CString strOriginalFilename;
    CString strSpecialBuild;

    /// The text fields with their names in the version resource, in the resource's order.
    struct SField {
        const char* pszName;
        CString SVersionResourceRecord::*pText;
    };
    static const SField kFields[10];

    /// Parses "a.b.c.d": split at "." keeping empty parts, each of the first four read from its leading
    /// digits (none reads 0) and cut to 16 bits.
    static void ParseVersion(const CString& strVersion, DWORD& dwMS, DWORD& dwLS);
};
