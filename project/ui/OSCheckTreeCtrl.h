#pragma once
// The check tree in which the author edits an OS condition: "Any OS", the Windows versions as groups and
// their sub-releases and service packs below them. The owner copies a condition into m_OSCondition, calls
// ConditionToChecks, and after the author's changes ChecksToCondition, then takes the condition back.

#include "common/ui/VLCheckBoxTreeCtrl.h"
#include "platform/mfc/ByteArray.h"
#include "project/OSCondition.h"
#include "project/OSConditionManager.h"

#include <array>
#include <vector>

/// The items without children, in tree order ("Windows 95a" ... "All Future OSs").
constexpr int kOSTreeLeafCount = 39;
/// The check states of the leaf items, as a multi-selection page keeps them.
using OSTreeCheckStates = std::array<int, kOSTreeLeafCount>;

class COSCheckTreeCtrl : public CVLCheckBoxTreeCtrl {
public:
    /// Builds the whole tree, every item unchecked; the space bar changes the selected box.
    COSCheckTreeCtrl(wxWindow* pParent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long nStyle = wxTR_DEFAULT_STYLE);

    /// Sets every box from m_OSCondition.
    void ConditionToChecks();
    /// Rewrites m_OSCondition from the boxes.
    void ChecksToCondition();
    /// Carries the item's new state to its descendants and ancestors.
    void OnCheckChanged(const wxTreeItemId& item) override;

    /// The state of each leaf item, in tree order.
    void GetCheckStates(OSTreeCheckStates& states) const;
    /// Sets the leaf items and derives each group and "Any OS" from its children.
    void SetCheckStates(const OSTreeCheckStates& states);

    /// One byte per item, depth first: 0x20 when it is expanded, else 0.
    void SaveItemStates(CByteArray& states) const;
    /// Expands the items whose byte is 0x20, in the same order; collapses nothing.
    void RestoreItemStates(const CByteArray& states);

    OSCondition m_OSCondition;

private:
    void BuildItems();
    void SetGroupFromCondition(size_t nGroup);
    void AddGroupToCondition(size_t nGroup);
    void SetAll(int nState);
    template <typename Fn>
    void ForEachChild(size_t nGroup, Fn fn) const;

    COSConditionManager m_OSConditionManager;
    std::vector<wxTreeItemId> m_Items;  // in the order of the item table
};
