#pragma once
// The "Packages" sheet over copies of the project's packages and of its files' package assignments. OK
// puts the copied packages in place of the project's and writes the assignments back into the file
// entries, with one undo checkpoint and the modified mark; Cancel leaves the project as it was.

#include "platform/mfc/ObList.h"

#include <memory>

class CDesignDoc;
class CFilePackageMapManager;
class CPackageListEditor;
class CPackagesPage;
class CSettingsSheet;
class wxWindow;

class CPackagesSheet {
public:
    static constexpr const char* kTitle = "Packages";

    CPackagesSheet(wxWindow* pParent, CDesignDoc& doc);
    ~CPackagesSheet();
    CPackagesSheet(const CPackagesSheet&) = delete;
    CPackagesSheet& operator=(const CPackagesSheet&) = delete;

    /// The sheet modally, then on OK the copy back: IDOK or IDCANCEL. It does not open when the project's
    /// packages could not be copied, and stays open while they cannot be copied back.
    int Run();
    CSettingsSheet& GetSheet() { return *m_pSheet; }
    CPackagesPage& GetPage() { return *m_pPage; }
    /// The copy the page edits.
    CObList& GetPackagesCopy() { return m_Packages; }

private:
    bool CopyBack();

    CDesignDoc& m_Doc;
    CObList m_Packages;  // of CTSYPackage, owned: the sheet's copy
    std::unique_ptr<CFilePackageMapManager> m_pMembership;
    std::unique_ptr<CPackageListEditor> m_pEditor;
    CSettingsSheet* m_pSheet = nullptr;
    CPackagesPage* m_pPage = nullptr;
    bool m_bCopied = false;
};
