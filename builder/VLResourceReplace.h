#pragma once
// The resource replacement that resource stamping applies to the launcher, over the PE resource editor:
// the version resource rebuilt from a record, and an icon group replaced by the images of an icon file.
// Each call returns 0, or an error number with its description in strText.

#include "builder/VersionResourceRecord.h"
#include "platform/mfc/String.h"

class CVLResourceReplace {
public:
    /// The icon group that stamping replaces.
    static constexpr WORD kSetupIconGroup = 101;
    /// The language of resources the executable does not have yet (U.S. English).
    static constexpr WORD kDefaultLanguage = 1033;

    /// Fills the record from the executable's version resource: the file version from the fixed part,
    /// the product version from the "ProductVersion" text (else the fixed part) and the texts of the first
    /// translation. Without version information the record stays as it was.
    static void ReadVersionResource(const CString& strExecutable, SVersionResourceRecord& record);
    /// Replaces the version resource by one with the record's versions and its non-empty texts, and the
    /// texts "FileVersion" and "ProductVersion" as "a.b.c.d" of the record's versions, keeping the old
    /// resource's name, language, translation and fixed flags.
    [[nodiscard]] static int ReplaceVersionResources(const CString& strExecutable, const SVersionResourceRecord& record,
                                                     CString& strText);
    /// Replaces the icon group nResource (and the icon images it used) by the images of the icon file.
    [[nodiscard]] static int ReplaceIcon(const CString& strExecutable, const CString& strIconFile, WORD nResource,
                                         CString& strText);
};
