#pragma once
// The Resources page of the Build Settings sheet: a custom icon for the setup, and the version
// resources written into it.

#include "builder/ui/BuildSettingsPage.h"

#include <array>
#include <vector>

class wxCheckBox;

class CBuildSettingsResources : public CBuildSettingsPage {
public:
    enum {
        IDD = 1462,
        ID_USE_CUSTOM_ICON = 1012,
        ID_ICON_FILE = 1004,
        ID_BROWSE_ICON = 1951,
        ID_ICON_LABEL = 1950,
        ID_STAMP_RESOURCES = 1013,
    };
    static constexpr size_t kVersionFieldCount = 11;

    explicit CBuildSettingsResources(CBuildSettingsPropertySheet& sheet);

protected:
    void LoadPage(const CBuildConfig& config) override;
    bool StorePage(CBuildConfig& config) override;
    bool CheckPage() override;
    void UpdateControls() override;

private:
    void CreateControls();
    wxSizer* CreateIconRow();
    wxSizer* CreateVersionGrid();
    void OnCheckBox(wxCommandEvent& event);
    void OnBrowseIcon(wxCommandEvent& event);

    wxCheckBox* m_pUseCustomIcon = nullptr;
    CTSYEdit* m_pIconFile = nullptr;
    wxCheckBox* m_pStampResources = nullptr;
    std::array<CTSYEdit*, kVersionFieldCount> m_VersionEdits = {};
    std::vector<wxWindow*> m_IconControls;
    std::vector<wxWindow*> m_VersionControls;
};
