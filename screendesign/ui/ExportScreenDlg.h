#pragma once
// Asks for a screen's gallery name, its description and the stages whose pages offer it in the gallery. OK
// refuses an empty name and one that cannot be a folder name, and asks before an existing gallery screen of
// that name is overwritten. For a progress screen only the two while stages can be chosen. Writes nothing.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

#include <array>

class CDesignDoc;
class wxCheckBox;
class wxTextCtrl;

class CExportScreenDlg : public CVLResizeDialog {
public:
    enum {
        IDD = 212,
        ID_NAME_EDIT = 1360,
        ID_DESCRIPTION_EDIT = 1278,
        ID_STAGES_GROUP = 1817,
        ID_BEFORE_INSTALLING = 1012,
        ID_WHILE_INSTALLING = 1013,
        ID_AFTER_INSTALLING = 1014,
        ID_BEFORE_UNINSTALLING = 1015,
        ID_WHILE_UNINSTALLING = 1017,
        ID_AFTER_UNINSTALLING = 1018,
    };
    static constexpr const char* kCaption = "Add to Gallery";
    static constexpr const char* kNoName = "Enter a screen name.";
    static constexpr const char* kBadChars = "Screen name cannot contain characters: \\/:*?\"<>|";
    static constexpr const char* kOverwrite =
        "A screen by that name already exists in the Gallery.  Do you want to overwrite the existing screen?";

    CExportScreenDlg(wxWindow* pParent, CDesignDoc& doc);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The stage bits of the checked boxes (0 when none is checked).
    int GetChosenStages() const;
    wxTextCtrl* GetNameEdit() const { return m_pName; }
    wxTextCtrl* GetDescriptionEdit() const { return m_pDescription; }
    wxCheckBox* GetStageCheck(int nId) const;

    CString m_strName;
    CString m_strDescription;
    /// Before, while and after installing, before, while and after uninstalling: 0 or 1.
    std::array<int, 6> m_StageFlags = {};
    /// Set for a progress screen: only the while stages can be chosen.
    bool m_bWhileStage = false;

private:
    void CreateControls();
    void OnHelp(wxCommandEvent& event);
    bool Refuse(const char* pszText);

    CDesignDoc& m_Doc;
    wxTextCtrl* m_pName = nullptr;
    wxTextCtrl* m_pDescription = nullptr;
    std::array<wxCheckBox*, 6> m_Stages = {};
};
