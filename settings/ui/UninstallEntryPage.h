#pragma once
// What the uninstaller's Control Panel page and its shortcut page share: the switch that makes the entry,
// two texts, and the entry's icon (the default one, or a file of the project with an icon index). Nothing
// applies without an uninstaller, and the icon file and index only with a custom icon.

#include "settings/ui/SettingsPage.h"

#include <cstdint>
#include <vector>

class CSpinEdit;
class CTSYEdit;
class CUninstallData;
class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxSizer;

/// The controls' ids and texts of one entry page.
struct SUninstallEntryIds {
    int nCreateCheck;
    const char* pszCreate;
    int nFirstEdit;
    const char* pszFirst;
    int nSecondEdit;
    const char* pszSecond;
    int nIconFileEdit;
    int nIconIndexEdit;
    int nIconIndexSpin;
    int nBrowseButton;
    int nIconIndexMax;
    const char* pszMasks;
};

/// The values an entry page edits, in the uninstall settings.
struct SUninstallEntryFields {
    BOOL& bCreate;
    CString& strFirst;
    CString& strSecond;
    BOOL& bUseCustomIcon;
    CString& strIconFile;
    std::int32_t& nIconIndex;
};

class CUninstallEntryPage : public CSettingsPage {
public:
    enum {
        ID_DEFAULT_ICON_RADIO = 1475,
        ID_CUSTOM_ICON_RADIO = 1476,
    };

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSetActive() override;

protected:
    CUninstallEntryPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, const char* pszHelpTopic,
                        CUninstallData& uninstall, const SUninstallEntryIds& ids, const SUninstallEntryFields& fields);

    /// Lays out the common controls with the page's own below them (none: null).
    void CreateControls(wxSizer* pExtra);
    /// The page's own controls follow the entry's state.
    virtual void EnableExtra(bool /*bEntry*/) {}

    CUninstallData& m_Uninstall;

private:
    void UpdateControls();
    void OnBrowse(wxCommandEvent& event);

    SUninstallEntryIds m_Ids;
    SUninstallEntryFields m_Fields;
    wxCheckBox* m_pCreate = nullptr;
    CTSYEdit* m_pFirst = nullptr;
    CTSYEdit* m_pSecond = nullptr;
    wxRadioButton* m_pDefaultIcon = nullptr;
    wxRadioButton* m_pCustomIcon = nullptr;
    CTSYEdit* m_pIconFile = nullptr;
    CSpinEdit* m_pIconIndex = nullptr;
    std::vector<wxWindow*> m_EntryControls;
    std::vector<wxWindow*> m_IconControls;
};
