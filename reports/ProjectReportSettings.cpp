#include "reports/ProjectReportSettings.h"

#include "common/PathHelpers.h"
#include "shell/AppProfile.h"

namespace {

constexpr int kRoot = -1;
constexpr int kFullReport = 0;
constexpr int kFiles = 1;

constexpr std::array<SReportSectionItem, REPORT_SWITCH_COUNT> kItems = {{
    {"Full Report", kRoot, "Full_Report"},
    {"Files", kFullReport, "Files"},
    {"Show File Properties", kFiles, "File_Properties"},
    {"Show Verbose File Properties", kFiles, "Verbose_File_Properties"},
    {"Session Variables", kFullReport, "Session_Variables"},
    {"Screen List", kFullReport, "Screens"},
    {"Actions", kFullReport, "Actions"},
    {"Packages", kFullReport, "Packages"},
    {"Languages", kFullReport, "Languages"},
    {"Resources", kFullReport, "Resources"},
    {"Uninstall Settings", kFullReport, "Uninstall_Settings"},
    {"Build Configurations", kFullReport, "Build_Configurations"},
}};

constexpr const char* kDefaultFolderName = "Project Reports";
constexpr const char* kReportsFolderName = "Reports";
constexpr const char* kUnsavedReportName = "Report.htm";
constexpr const char* kReportNameSuffix = "_Report.htm";

}  // namespace

std::span<const SReportSectionItem> CProjectReportSettings::GetItems()
{
    return kItems;
}

CReportItemStates CProjectReportSettings::ReadItemStates(const CAppProfile& profile)
{
    CReportItemStates states = {};
    for (size_t i = 0; i < kItems.size(); ++i) {
        const int nStored = profile.GetProfileInt(kItemStatesSection, kItems[i].pszKey, REPORT_ITEM_CHECKED);
        states[i] = nStored >= REPORT_ITEM_UNCHECKED && nStored <= REPORT_ITEM_MIXED ? nStored : REPORT_ITEM_UNCHECKED;
    }
    return states;
}

void CProjectReportSettings::SaveItemStates(CAppProfile& profile, const CReportItemStates& states)
{
    // A profile that cannot be written costs only the next run's states.
    for (size_t i = 0; i < kItems.size(); ++i)
        (void)profile.WriteProfileInt(kItemStatesSection, kItems[i].pszKey, states[i]);
}

CReportSwitches CProjectReportSettings::CollectSwitches(const CReportItemStates& states)
{
    CReportSwitches switches = {};
    if (states[REPORT_FULL] == REPORT_ITEM_UNCHECKED)
        return switches;
    switches[REPORT_FULL] = 1;
    const auto isChecked = [&](int nItem) { return states[static_cast<size_t>(nItem)] == REPORT_ITEM_CHECKED ? 1 : 0; };
    if (states[REPORT_FILES] != REPORT_ITEM_UNCHECKED) {
        switches[REPORT_FILES] = 1;
        switches[REPORT_FILE_PROPERTIES] = isChecked(REPORT_FILE_PROPERTIES);
        switches[REPORT_VERBOSE_FILE_PROPERTIES] = isChecked(REPORT_VERBOSE_FILE_PROPERTIES);
    }
    for (int nItem = REPORT_SESSION_VARIABLES; nItem < REPORT_SWITCH_COUNT; ++nItem)
        switches[static_cast<size_t>(nItem)] = isChecked(nItem);
    return switches;
}

CString CProjectReportSettings::GetDefaultReportPath(const CString& strProjectPath, const CString& strProjectsFolder,
                                                     const CAppProfile& profile)
{
    if (!strProjectPath.IsEmpty()) {
        const CString strFolder = JoinPath(TrimTrailingSeparators(GetFolderPart(strProjectPath)), kReportsFolderName);
        return JoinPath(strFolder, GetNameWithoutExtension(strProjectPath) + kReportNameSuffix);
    }
    const CString strDefaultFolder = JoinPath(strProjectsFolder, kDefaultFolderName);
    const CString strFolder = profile.GetProfileString(kSettingsSection, kLastReportFolderKey, strDefaultFolder);
    return JoinPath(strFolder, kUnsavedReportName);
}

void CProjectReportSettings::RememberReportFolder(CAppProfile& profile, const CString& strReportPath)
{
    if (FindLastPathSeparator(strReportPath) < 0)
        return;
    (void)profile.WriteProfileString(kSettingsSection, kLastReportFolderKey, GetFolderPart(strReportPath));
}

bool CProjectReportSettings::ReadDisplayReport(const CAppProfile& profile)
{
    return profile.GetProfileInt(kReportsSection, kDisplayReportKey, 1) != 0;
}

void CProjectReportSettings::WriteDisplayReport(CAppProfile& profile, bool bDisplay)
{
    (void)profile.WriteProfileInt(kReportsSection, kDisplayReportKey, bDisplay ? 1 : 0);
}
