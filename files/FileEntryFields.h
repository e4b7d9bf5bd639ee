#pragma once
// The stored fields of one or several file entries that the General page of the file properties edits:
// the destination, an external file's runtime folder, the overwrite mode, the flags the build and the
// setup read, and the packages. Where the entries differ a field is mixed; a field left mixed leaves each
// entry as it was.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <optional>
#include <span>
#include <vector>

class CObList;
class CSetupFileData;

enum EFieldState : int {
    FIELD_OFF = 0,
    FIELD_ON = 1,
    FIELD_MIXED = 2,
};

/// A flag of the entry with the name the filters and lists give it.
struct SFileFlagField {
    const char* pszName;
    BYTE CSetupFileData::*pField;
    bool bArchiveOnly;  // only the archive compresses
    bool bFolderReferenceOnly;  // only a folder reference has subfolders
};

class CFileEntryFields {
public:
    static constexpr int kMixedOverwrite = -1;

    struct SPackage {
        CString strID;
        int nState;  // an EFieldState
    };

    /// The flags in the page's order.
    static std::span<const SFileFlagField> GetFlagFields();

    /// The fields as the entries (at least one) hold them; the packages are the project's, in its order.
    /// bExternal: the entries are external files.
    CFileEntryFields(const std::vector<CSetupFileData*>& entries, const CObList& packages, bool bExternal);

    bool IsExternal() const { return m_bExternal; }
    /// Whether the flag belongs on the page for these entries.
    bool Shows(const SFileFlagField& flag) const;
    /// Writes every field that is not mixed into the entry; a package checked is added at the end of the
    /// entry's list when it is missing, one unchecked is removed.
    void ApplyTo(CSetupFileData& entry) const;

    std::optional<CString> m_Dest;  // none: the entries differ
    std::optional<CString> m_RTSource;  // external files only
    int m_nOverwrite = kMixedOverwrite;
    std::vector<int> m_Flags;  // an EFieldState for each flag field
    std::vector<SPackage> m_Packages;

private:
    bool m_bExternal;
    bool m_bFolderReferences;  // every entry is a folder reference
};
