#pragma once
// The tree of the packages page: one item per package of its list, and, when files are shown, the project
// files of each package below it, as the project's file lists assign them. Item tips (when on) describe
// packages and files. A click beside every item clears the selection.

#include "common/ui/NativeTreeCtrl.h"
#include "platform/mfc/String.h"

#include <wx/treectrl.h>

class CObList;
class CSetupFileData;
class CTSYLanguageMap;
class CTSYPackage;

class CPackageTreeCtrl : public CNativeTreeCtrl {
public:
    CPackageTreeCtrl(wxWindow* pParent, wxWindowID nId, const CObList& archiveFiles, const CObList& externalFiles,
                     const CTSYLanguageMap* pDefaultLanguage);

    void SetPackageList(CObList* pPackages) { m_pPackages = pPackages; }
    void SetShowFiles(bool bShow) { m_bShowFiles = bShow; }
    void SetInfoTips(bool bOn) { m_bInfoTips = bOn; }

    /// The package's item before pBefore (invalid: at the end), with the files of strFilesOf below it when
    /// files are shown; made visible and selected.
    wxTreeItemId InsertPackageItem(CTSYPackage* pPackage, const CString& strFilesOf, const wxTreeItemId& before);
    /// Every package of the list again, each in the project's default language.
    void Refill();
    /// The selected item's package when it is a package item, else null.
    CTSYPackage* GetSelectedPackage() const;
    /// Whether an item is selected and it is a package.
    bool IsPackageSelected() const { return GetSelectedPackage() != nullptr; }
    wxTreeItemId FindPackageItem(const CTSYPackage* pPackage) const;
    /// The item's package or file.
    CTSYPackage* GetItemPackage(const wxTreeItemId& item) const;
    CSetupFileData* GetItemFile(const wxTreeItemId& item) const;
    /// The tip the item shows (empty with tips off).
    CString GetItemTip(const wxTreeItemId& item) const;

private:
    void AddFiles(const wxTreeItemId& parent, const CString& strId);
    void OnLeftDown(wxMouseEvent& event);
    void OnToolTip(wxTreeEvent& event);

    const CObList& m_ArchiveFiles;
    const CObList& m_ExternalFiles;
    const CTSYLanguageMap* m_pDefaultLanguage;
    CObList* m_pPackages = nullptr;
    bool m_bShowFiles = false;
    bool m_bInfoTips = false;
};
