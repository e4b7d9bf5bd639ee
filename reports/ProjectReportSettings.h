#pragma once
// What the report dialog keeps and decides without a window: the twelve items of its section tree with
// their profile keys, their check states kept in the profile, the report's switches collected from those
// states, the report file proposed, the last report folder and the open-when-done choice.

#include "platform/mfc/String.h"
#include "reports/SetupReporter.h"

#include <array>
#include <span>

class CAppProfile;

/// An item's check state, with the section tree's values.
enum EReportItemState : int {
    REPORT_ITEM_UNCHECKED = 1,
    REPORT_ITEM_CHECKED = 2,
    REPORT_ITEM_MIXED = 3,
};

/// One item of the section tree; item i feeds switch i.
struct SReportSectionItem {
    const char* pszText;
    int nParent;  // the item it hangs under, -1 for the root
    const char* pszKey;  // in the profile section "ReportPrefs"
};

using CReportItemStates = std::array<int, REPORT_SWITCH_COUNT>;
using CReportSwitches = std::array<int, REPORT_SWITCH_COUNT>;

class CProjectReportSettings {
public:
    static constexpr const char* kItemStatesSection = "ReportPrefs";
    static constexpr const char* kReportsSection = "Reports";
    static constexpr const char* kDisplayReportKey = "DisplayReport";
    static constexpr const char* kSettingsSection = "Settings";
    static constexpr const char* kLastReportFolderKey = "Last Report Folder";

    /// The items in their insertion order.
    static std::span<const SReportSectionItem> GetItems();

    /// The states kept in the profile: checked by default; a stored 0, 4 or larger value gives unchecked.
    static CReportItemStates ReadItemStates(const CAppProfile& profile);
    static void SaveItemStates(CAppProfile& profile, const CReportItemStates& states);
    /// Nothing without "Full Report"; "Files" checked or mixed writes the Files section, with the property
    /// switches of its checked items; every other section only when its item is checked.
    static CReportSwitches CollectSwitches(const CReportItemStates& states);

    /// A saved project's report lies in "Reports" beside it, named "<project>_Report.htm"; an unsaved
    /// project's is "Report.htm" in the last report folder (by default "Project Reports" in the projects
    /// folder).
    static CString GetDefaultReportPath(const CString& strProjectPath, const CString& strProjectsFolder,
                                        const CAppProfile& profile);
    /// The report's folder becomes the last report folder; a path without a folder changes nothing.
    static void RememberReportFolder(CAppProfile& profile, const CString& strReportPath);

    /// Whether the report opens when it is done (by default it does).
    static bool ReadDisplayReport(const CAppProfile& profile);
    static void WriteDisplayReport(CAppProfile& profile, bool bDisplay);
};
