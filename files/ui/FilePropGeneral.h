#pragma once
// The General page of the file properties: the destination, an external file's runtime folder, the
// overwrite mode, the entries' flags and their packages. For several entries every box has a third state
// and every field may stay blank: either leaves each entry as it was.

#include "common/ui/VLResizePropPage.h"

#include <vector>

class CDesignDoc;
class CFileEntryFields;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxTextCtrl;

class CFilePropGeneral : public CVLResizePropPage {
public:
    static constexpr const char* kTitle = "General";
    static constexpr const char* kHelpTopic = "FILE_PROP_GENERAL";

    enum {
        ID_DESTINATION = wxID_HIGHEST + 1,
        ID_RUNTIME_FOLDER,
        ID_OVERWRITE,
        ID_FIRST_FLAG,
        ID_FIRST_PACKAGE = ID_FIRST_FLAG + 100,
    };

    /// The fields are the caller's; the page writes them only when its data is taken (OK). bSeveral: the
    /// fields are those of several entries.
    CFilePropGeneral(wxWindow* pBook, CDesignDoc& doc, CFileEntryFields& fields, bool bSeveral);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    /// A destination or runtime folder that every entry shares may not be emptied.
    bool Validate() override;
    void OnHelp() override;

    wxComboBox* GetDestination() const { return m_pDest; }
    wxTextCtrl* GetRuntimeFolder() const { return m_pRuntime; }
    wxChoice* GetOverwrite() const { return m_pOverwrite; }
    /// The box of the flag field (by its index among the flag fields), or null when the page hides it.
    wxCheckBox* GetFlagBox(size_t nFlag) const { return m_FlagBoxes[nFlag]; }
    /// The box of the project's package by its index.
    wxCheckBox* GetPackageBox(size_t nPackage) const { return m_PackageBoxes[nPackage]; }

private:
    void CreateControls();
    wxSizer* CreateLocationRows();
    wxSizer* CreateFlagBoxes();
    wxSizer* CreatePackageBoxes();
    wxCheckBox* NewStateBox(wxWindow* pParent, int nId, const char* pszLabel) const;
    bool RefusesEmpty(const wxString& text, bool bShared, const char* pszMessage) const;

    CDesignDoc& m_Doc;
    CFileEntryFields& m_Fields;
    const bool m_bSeveral;
    wxComboBox* m_pDest = nullptr;
    wxTextCtrl* m_pRuntime = nullptr;  // external files only
    wxChoice* m_pOverwrite = nullptr;
    std::vector<wxCheckBox*> m_FlagBoxes;  // null where the page hides the flag
    std::vector<wxCheckBox*> m_PackageBoxes;
};
