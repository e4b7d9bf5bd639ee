/*
 * Builds the box tree from the settings' flat item table and reads it back as an array, where
 * index i means the same item in the table, in the states and in m_Items.
 */
#include "reports/ui/ProjectReportCheckTreeCtrl.h"

// Lets states go to and from the tree as plain ints, with no translation.
static_assert(int(REPORT_ITEM_UNCHECKED) == int(TREE_CHECK_UNCHECKED) &&
                  int(REPORT_ITEM_CHECKED) == int(TREE_CHECK_CHECKED) &&
                  int(REPORT_ITEM_MIXED) == int(TREE_CHECK_MIXED),
              "the profile keeps the tree's own states");

CProjectReportCheckTreeCtrl::CProjectReportCheckTreeCtrl(wxWindow* pParent, wxWindowID id,
                                                         const CReportItemStates& states)
    : CVLCheckBoxTreeCtrl(pParent, id, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE)
{
    const auto items = CProjectReportSettings::GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // A parent must stand before its children in the table, since its tree id is taken from
        // m_Items here; a negative nParent makes a top-level item.
        const wxTreeItemId parent =
            items[i].nParent < 0 ? wxTreeItemId() : m_Items[static_cast<size_t>(items[i].nParent)];
        m_Items[i] = InsertCheckItem(items[i].pszText, states[i], parent);
    }
    Expand(m_Items[REPORT_FULL]);
    Expand(m_Items[REPORT_FILES]);
    EnableSpaceToggle();
}

CReportItemStates CProjectReportCheckTreeCtrl::GetItemStates() const
{
    CReportItemStates states = {};
    for (size_t i = 0; i < m_Items.size(); ++i)
        states[i] = GetCheckState(m_Items[i]);
    return states;
}

void CProjectReportCheckTreeCtrl::OnCheckChanged(const wxTreeItemId& item)
{
    PropagateCheckChange(item);
}
