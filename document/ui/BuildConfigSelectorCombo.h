#pragma once
// The drop-down list of the current document's build configurations, each entry carrying its
// configuration. It tells its parent when the list is about to open and when the user chose an entry.

#include "common/ui/NotifyingComboBox.h"
#include "platform/mfc/String.h"

class CBuildConfig;

/// Sent to the parent after the selection changed; the client data is the selected CBuildConfig (or null).
wxDECLARE_EVENT(WM_BUILDCONFIG_SELCHANGED, wxCommandEvent);
/// Sent to the parent when the list is about to drop down; the client data as above.
wxDECLARE_EVENT(WM_BUILDCONFIG_DROPDOWN, wxCommandEvent);

class CBuildConfigSelectorCombo : public CNotifyingComboBox {
public:
    /// A drop-down list sorted by name, filled from the current document.
    CBuildConfigSelectorCombo(wxWindow* pParent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY | wxCB_SORT);

    /// Empties the list, adds every configuration of the current document and selects the first entry.
    void FillConfigs();
    /// The selected configuration, or null.
    CBuildConfig* GetSelectedConfig() const;
    /// Selects the entry of the configuration (the first entry when none carries it) and tells the
    /// parent; does nothing for null.
    void SelectConfig(const CBuildConfig* pConfig);
    /// Selects the entry named so without regard to case (the last of several, the first entry when none
    /// is) and tells the parent.
    void SelectConfigByName(const CString& strName);

private:
    void SelectEntry(int nIndex);
    void* NotifyData() override { return GetSelectedConfig(); }
};
