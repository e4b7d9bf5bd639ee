#pragma once
// The packages page without its window: the sheet's copy of the package list and of the files'
// package assignments, and the page's commands over them: a new package's id ("Package01", then the
// first free number with at least two digits), duplicate, remove, rename, copy and paste (a pasted id
// already in use gets " [1]", " [2]", ...), and undo and redo. A snapshot holds the package list and the
// assignments together, so an undo never leaves files in a package that is gone, nor drops them from one
// that came back.

#include "common/Undo.h"
#include "platform/mfc/String.h"

#include <vector>

class CFilePackageMapManager;
class CObList;
class CSetupFileData;
class CTSYLanguageMap;
class CTSYLanguageMapManager;
class CTSYPackage;

class CPackageListEditor : public CUndo {
public:
    static constexpr const char* kFirstId = "Package01";

    /// The lists are the sheet's: its package copy, the project's two file lists (whose entries the
    /// assignments point to) and its assignment copy; the languages give new packages their tables and
    /// pick the table each package shows (none: the default table).
    CPackageListEditor(CObList& packages, const CObList& archiveFiles, const CObList& externalFiles,
                       CFilePackageMapManager& membership, const CObList& projectLanguages,
                       const CTSYLanguageMapManager& knownLanguages, const CTSYLanguageMap* pDefaultLanguage);

    /// The package list, then each assignment as the file's place in the file lists and its ids.
    void Serialize(CArchive& ar) override;
    /// Deletes every package and every assignment.
    void DeleteContents() override;

    /// The first free id of the Package01 series.
    static CString MakeNewId(const CObList& packages);
    /// The id itself when it is free, else the id with " [n]" for the first free n.
    static CString MakePastedId(const CString& strId, const CObList& packages);

    /// A new package with a table per project language and the first free id; the caller owns it.
    CTSYPackage* CreatePackage() const;
    /// Appends the package (now the list's) and records the state.
    void AppendPackage(CTSYPackage* pPackage);
    /// A copy of every field and table under the first free id of the series, appended after the others;
    /// with tracking its files are assigned to it too. Null when the copy could not be made.
    CTSYPackage* DuplicatePackage(CTSYPackage& source, bool bTrackFiles);
    /// Deletes the package and its assignments.
    void RemovePackage(CTSYPackage* pPackage);
    /// After the properties dialog changed an id (other than in its letter case), the files follow it.
    void RenamePackage(const CString& strOldId, const CString& strNewId);
    /// The package as the clipboard's XML text.
    static CString GetClipboardText(const CTSYPackage& package);
    /// A pasted package and the id it had on the clipboard.
    struct SPasted {
        CTSYPackage* pPackage;
        CString strClipboardId;
    };
    /// The packages of the text, inserted before pBefore (null: appended), each with a free id, in the
    /// text's order; with tracking each gets the files of the id it had. Empty when the text holds none.
    std::vector<SPasted> PastePackages(const CString& strText, CTSYPackage* pBefore, bool bTrackFiles);
    /// Makes the project's default language the package's current table.
    void SelectDefaultLanguage(CTSYPackage& package) const;

    CObList& GetPackages() { return m_Packages; }

private:
    CSetupFileData* FileAt(int nIndex) const;
    int IndexOf(const CSetupFileData* pFile) const;

    CObList& m_Packages;
    std::vector<CSetupFileData*> m_Files;  // archive files, then external files
    CFilePackageMapManager& m_Membership;
    const CObList& m_ProjectLanguages;
    const CTSYLanguageMapManager& m_KnownLanguages;
    const CTSYLanguageMap* m_pDefaultLanguage;
};
