#pragma once
// The check tree in which an item (file, folder reference, primer file, global include script) chooses
// the build configurations it belongs to: the root "All Build Configurations" and one child per
// configuration. The owner copies the item's membership list into m_BuildConfigs before SetCheckedConfigs
// and takes it back after GetCheckedConfigs; pages that edit several items at once set m_bTriState and
// use the three-list forms.

#include "common/ui/VLCheckBoxTreeCtrl.h"
#include "platform/mfc/StringList.h"

#include <utility>
#include <vector>

class CBuildConfigManager;

/// Names shown checked, in the third state and unchecked, when several items are edited at once.
struct SBuildConfigCheckLists {
    CStringList m_Checked;
    CStringList m_ThirdState;
    CStringList m_Unchecked;
};

class CBuildConfigCheckTreeCtrl : public CVLCheckBoxTreeCtrl {
public:
    static constexpr const char* kRootText = "All Build Configurations";

    /// Builds the root and one unchecked child per configuration, the root expanded. Without a manager
    /// the tree holds only its root and the get and set operations do nothing.
    CBuildConfigCheckTreeCtrl(wxWindow* pParent, const CBuildConfigManager* pConfigs, wxWindowID id = wxID_ANY,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long nStyle = wxTR_DEFAULT_STYLE);

    /// Shows m_BuildConfigs in the tree.
    void SetCheckedConfigs();
    /// Writes the tree into m_BuildConfigs: {"All"} when the root is checked.
    void GetCheckedConfigs();
    /// Shows the checked and third-state lists; the unchecked list is not read.
    void SetCheckedConfigs3(const SBuildConfigCheckLists& lists);
    /// Writes the tree into the three lists.
    void GetCheckedConfigs3(SBuildConfigCheckLists& lists) const;
    /// Carries the item's new state to its descendants and ancestors.
    void OnCheckChanged(const wxTreeItemId& item) override;

    CStringList m_BuildConfigs;

private:
    void SetAll(int nState);
    template <typename Fn>
    void ForEachConfigItem(Fn fn) const;

    const CBuildConfigManager* m_pConfigs;
    wxTreeItemId m_Root;
    std::vector<std::pair<wxTreeItemId, CString>> m_ConfigItems;  // in the manager's order
};
