#pragma once
// The dialog that asks which build configuration to build. It opens on the configuration of the given
// name (any letter case), else on the first of the sorted list; OK needs a configuration chosen.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CBuildConfig;
class CBuildConfigSelectorCombo;

class CSelectBuildConfiguration : public wxDialog {
public:
    enum { IDD = 262, ID_CONFIG_LIST = 1046 };

    CSelectBuildConfiguration(const CString& strInitialName, wxWindow* pParent);

    /// IDOK with the configuration chosen, else IDCANCEL.
    int DoModal();
    /// The chosen configuration, set by OK.
    CBuildConfig* GetResult() const { return m_pResult; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CBuildConfigSelectorCombo* GetConfigList() const { return m_pConfigList; }

private:
    CBuildConfigSelectorCombo* m_pConfigList = nullptr;
    CBuildConfig* m_pResult = nullptr;
    CString m_strInitialName;
};
