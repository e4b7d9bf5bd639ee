#pragma once
// The section tree of the report dialog: "Full Report" with the report's sections below it, "Files" with
// its two property switches below that. A checked or unchecked item takes its descendants along, and a
// group whose members differ shows mixed; the space bar changes the selected box.

#include "common/ui/VLCheckBoxTreeCtrl.h"
#include "reports/ProjectReportSettings.h"

#include <array>

class CProjectReportCheckTreeCtrl : public CVLCheckBoxTreeCtrl {
public:
    /// The twelve items with the states given, "Full Report" and "Files" expanded.
    CProjectReportCheckTreeCtrl(wxWindow* pParent, wxWindowID id, const CReportItemStates& states);

    CReportItemStates GetItemStates() const;
    /// The item of a section switch.
    wxTreeItemId GetSectionItem(int nSwitch) const { return m_Items[static_cast<size_t>(nSwitch)]; }
    /// Carries the item's new state to its descendants and ancestors.
    void OnCheckChanged(const wxTreeItemId& item) override;

private:
    std::array<wxTreeItemId, REPORT_SWITCH_COUNT> m_Items;
};
