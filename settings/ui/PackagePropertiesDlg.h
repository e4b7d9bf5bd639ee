#pragma once
// One package's properties: its id (unique among the packages, without regard to case), whether it is
// chosen at first and may be changed, its extra space, and its display name and description in each
// language (the language selector switches the texts shown). It writes into the package as it goes, so a
// caller that may cancel keeps a copy.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

class CDesignDoc;
class CLanguageSelectorComboBox;
class CObList;
class CSpinEdit;
class CTSYEdit;
class CTSYPackage;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class CPackagePropertiesDlg : public CVLResizeDialog {
public:
    enum {
        ID_INSTALL_CHECK = 1012,
        ID_HELP_BUTTON = 1016,
        ID_ADD_SPACE_EDIT = 1036,
        ID_LANGUAGE_COMBO = 1276,
        ID_DESCRIPTION_EDIT = 1278,
        ID_NAME_EDIT = 1348,
        ID_ENABLED_CHECK = 1363,
        ID_ID_LABEL = 1533,
        ID_ID_EDIT = 1534,
        ID_ADD_SPACE_SPIN = 1537,
    };
    static constexpr int kMaxAddSpace = 32767;
    static constexpr const char* kHelpTopic = "PACKAGE_PROPERTIES";

    CPackagePropertiesDlg(wxWindow* pParent, CDesignDoc& doc, CTSYPackage& package);

    /// The id field is enabled, and checked for uniqueness, only when it may be edited.
    void SetIdEditable(bool bEditable) { m_bIdEditable = bEditable; }
    /// The package is not in the list yet.
    void SetNewPackageMode(bool bNew) { m_bNewPackage = bNew; }
    /// The packages the id must differ from.
    void SetPackageList(const CObList* pPackages) { m_pPackages = pPackages; }

    int DoModal();
    /// The id field's state, then the package into the controls in the selected language.
    void Prepare();
    bool TransferDataToWindow() override;
    /// Writes every value into the package; refuses an empty or used id with its box.
    bool TransferDataFromWindow() override;

private:
    void CreateControls();
    void SaveTexts();
    void LoadTexts();
    bool CheckId();
    void RefuseId(const char* pszText, const char* pszCaption);

    CDesignDoc& m_Doc;
    CTSYPackage& m_Package;
    bool m_bIdEditable = true;
    bool m_bNewPackage = false;
    const CObList* m_pPackages = nullptr;
    wxTextCtrl* m_pId = nullptr;
    wxStaticText* m_pIdLabel = nullptr;
    CTSYEdit* m_pName = nullptr;
    CTSYEdit* m_pDescription = nullptr;
    CLanguageSelectorComboBox* m_pLanguages = nullptr;
    CSpinEdit* m_pAddSpace = nullptr;
    wxCheckBox* m_pInstall = nullptr;
    wxCheckBox* m_pEnabled = nullptr;
};
