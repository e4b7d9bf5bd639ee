// The project sections: session variables, screens, actions, packages, languages and uninstall settings.

#include "reports/SetupReporter.h"

#include "common/VLEvent.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/SessionVar.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "screens/TSYScreenBase.h"

#include <array>

namespace {

// The six screen stages, as the Screens section (rows 0-5) and as the Actions section (rows 6-11) show
// them. Row % 6 is the stage: before, while and after installing, then the same for uninstalling.
struct SStageRow {
    const char* pszHeading;
    int nHeadingKind;
    const char* pszLog;
    const char* pszEmpty;
};

constexpr int kStageCount = 6;

constexpr std::array<SStageRow, 2 * kStageCount> kStageRows = {{
    {"Before Installing Screens", ITEM_SUBHEADING, "Generating before installing screens...",
     "No Before Installing Screens."},
    {"While Installing Screen", ITEM_SUBHEADING, "Generating while installing screen...",
     "No While Installing Screen."},
    {"After Installing Screens", ITEM_SUBHEADING, "Generating after installing screens...",
     "No After Installing Screens."},
    {"Before Uninstalling Screens", ITEM_SUBHEADING, "Generating before uninstalling screens...",
     "No Before Uninstalling Screens."},
    {"While Uninstalling Screen", ITEM_SUBHEADING, "Generating while uninstalling screen...",
     "No While Uninstalling Screen."},
    {"After Uninstalling Screens", ITEM_SUBHEADING, "Generating after uninstalling screens...",
     "No After Uninstalling Screens."},
    {"Before Installing Screen Actions", ITEM_MINOR_HEADING, "Generating before installing screen actions...",
     "No Before Installing Screen actions."},
    {"While Installing Screen Actions", ITEM_MINOR_HEADING, "Generating while installing screen actions...",
     "No While Installing Screen Actions."},
    {"After Installing Screen Actions", ITEM_MINOR_HEADING, "Generating after installing screen actions...",
     "No After Installing Screen Actions."},
    {"Before Uninstalling Screen Actions", ITEM_SUBHEADING, "Generating before uninstalling screen actions...",
     "No Before Uninstalling Screen Actions."},
    {"While Uninstalling Screen Actions", ITEM_SUBHEADING, "Generating while uninstalling screen actions...",
     "No While Uninstalling Screen Actions."},
    {"After Uninstalling Screen Actions", ITEM_SUBHEADING, "Generating after uninstalling screen actions...",
     "No After Uninstalling Screens."},
}};

}  // namespace

int CSetupReporter::WriteSessionVariables()
{
    Add("", "Session Variables", ITEM_HEADING);
    LogToOutput("Generating session variables...");
    const CObList& vars = m_Doc.m_Parts.m_SessionVars.GetList();
    if (vars.IsEmpty()) {
        Add("", "No session variables.", ITEM_PARAGRAPH);
        return 1;
    }
    for (const auto* pVar : ObjectsOf<const CSessionVar>(vars)) {
        if (pVar->m_Type == SESSIONVAR_BUILTIN)
            continue;
        Add("Variable name:", pVar->m_Name, ITEM_FIRST_LINE);
        Add("Variable value:", pVar->m_Value, ITEM_LAST_LINE);
    }
    return 1;
}

void CSetupReporter::WriteStage(int nRow)
{
    const SStageRow& row = kStageRows[static_cast<size_t>(nRow)];
    Add("", row.pszHeading, row.nHeadingKind);
    LogToOutput(row.pszLog);
    const int nStage = nRow % kStageCount;
    const CUninstallData& uninstall = m_Doc.m_Parts.m_UninstallData;
    const std::array<const CObList*, kStageCount> lists = {
        &m_Doc.m_Parts.m_BeforeScreens, &m_Doc.m_Parts.m_DuringScreens.m_Screens, &m_Doc.m_Parts.m_AfterScreens,
        &uninstall.m_BeforeScreens,     &uninstall.m_DuringScreens.m_Screens,     &uninstall.m_AfterScreens,
    };
    const CObList& screens = *lists[static_cast<size_t>(nStage)];
    // The while-stages count as empty while their progress screens are off, whatever the list holds.
    const bool bHidden = (nStage == 1 && !m_Doc.m_Parts.m_DuringScreens.m_ShowProgress) ||
        (nStage == 4 && !uninstall.m_DuringScreens.m_ShowProgress);
    if (screens.IsEmpty() || bHidden)
        Add("", row.pszEmpty, ITEM_PARAGRAPH);
    else
        WriteScreenList(screens, nRow >= kStageCount);
}

void CSetupReporter::WriteScreenList(const CObList& screens, bool bActions)
{
    for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(screens))
        WriteScreen(*pScreen, bActions);
}

void CSetupReporter::WriteScreen(const CTSYScreenBase& screen, bool bActions)
{
    Add("Screen ID:", screen.m_Name, ITEM_FIRST_LINE);
    if (!bActions) {
        Add("Screen type:", screen.GetKindName(), ITEM_LINE);
        return;
    }
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(screen.m_Events))
        WriteEvent(*pEvent);
}

void CSetupReporter::WriteEvent(const CVLEvent& event)
{
    Add("Event ID:", event.m_Name, ITEM_FIRST_LINE);
    Add("Event action script:", event.m_Script, ITEM_SCRIPT);
}

int CSetupReporter::WriteScreens()
{
    Add("", "Screens", ITEM_HEADING);
    for (int nRow = 0; nRow < 3; ++nRow)
        WriteStage(nRow);
    return WriteUninstallScreens();
}

int CSetupReporter::WriteUninstallScreens()
{
    for (int nRow = 3; nRow < kStageCount; ++nRow)
        WriteStage(nRow);
    return 1;
}

void CSetupReporter::WriteProjectEvents(const CObList& events)
{
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(events)) {
        if (pEvent->m_Name != kGlobalFunctionsEvent)
            WriteEvent(*pEvent);
    }
}

int CSetupReporter::WriteActions()
{
    Add("", "Actions", ITEM_HEADING);
    Add("", "Project Event Actions", ITEM_SUBHEADING);
    LogToOutput("Generating project event actions...");
    WriteProjectEvents(m_Doc.m_Parts.m_ProjectData.m_Events);
    Add("", "Screen Event Actions", ITEM_SUBHEADING);
    LogToOutput("Generating screen event actions...");
    (void)WriteInstallScreenActions();
    Add("", "Uninstall Event Actions", ITEM_SUBHEADING);
    LogToOutput("Generating uinstall event actions...");
    WriteProjectEvents(m_Doc.m_Parts.m_UninstallData.m_Events);
    return 1;
}

int CSetupReporter::WriteInstallScreenActions()
{
    for (int nRow = kStageCount; nRow < kStageCount + 3; ++nRow)
        WriteStage(nRow);
    return WriteUninstallScreenActions();
}

int CSetupReporter::WriteUninstallScreenActions()
{
    for (int nRow = kStageCount + 3; nRow < 2 * kStageCount; ++nRow)
        WriteStage(nRow);
    return 1;
}

int CSetupReporter::WritePackages()
{
    Add("", "Packages", ITEM_HEADING);
    LogToOutput("Generating packages...");
    if (m_Doc.m_Parts.m_Packages.IsEmpty()) {
        Add("", "No Packages.", ITEM_PARAGRAPH);
        return 1;
    }
    for (const auto* pPackage : ObjectsOf<const CTSYPackage>(m_Doc.m_Parts.m_Packages)) {
        WritePackage(*pPackage);
        WritePackageFiles(*pPackage);
    }
    return 1;
}

void CSetupReporter::WritePackage(const CTSYPackage& package)
{
    CString strSpace;
    strSpace.Format("%d", static_cast<int>(package.m_AddSpace));
    Add("Package ID:", package.m_ID, ITEM_FIRST_LINE);
    Add("Additional disk space:", strSpace, ITEM_LINE);
    Add("Install:", YesNo(package.m_Install), ITEM_LINE);
    Add("Enabled:", YesNo(package.m_Enabled), ITEM_LINE);
}

void CSetupReporter::WritePackageFiles(const CTSYPackage& package)
{
    struct SList {
        const CObList* pFiles;
        const char* pszFolderLabel;
        const char* pszFileLabel;
    };
    const std::array<SList, 2> lists = {{
        {&m_Doc.m_Parts.m_ArchiveFiles, "Folder Reference (Archive):", "File (Archive):"},
        {&m_Doc.m_Parts.m_ExternalFiles, "Folder Reference (External):", "File (External):"},
    }};
    Add("", "Files in Package", ITEM_MINOR_HEADING);
    for (const SList& list : lists) {
        for (const auto* pEntry : ObjectsOf<const CSetupFileData>(*list.pFiles)) {
            if (!pEntry->m_Packages.Find(package.m_ID))  // names compared exactly, with case
                continue;
            if (pEntry->m_FldRef)
                Add(list.pszFolderLabel, pEntry->m_Source, ITEM_LINE);
            else
                Add(list.pszFileLabel, pEntry->m_FileName, ITEM_LINE);
        }
    }
}

int CSetupReporter::WriteLanguages()
{
    Add("", "Languages", ITEM_HEADING);
    LogToOutput("Generating languages...");
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(m_Doc.m_Parts.m_Languages)) {
        CString strPrimary;
        strPrimary.Format("%u", static_cast<unsigned>(pLanguage->m_Primary));
        Add("Language name:", pLanguage->m_Name, ITEM_FIRST_LINE);
        Add("Default language:", YesNo(pLanguage->m_Default), ITEM_LINE);
        Add("Primary language ID:", strPrimary, ITEM_LAST_LINE);
    }
    return 1;
}

int CSetupReporter::WriteUninstallSettings()
{
    const CUninstallData& data = m_Doc.m_Parts.m_UninstallData;
    Add("", "Uninstall Settings", ITEM_HEADING);
    LogToOutput("Generating uninstall settings...");
    Add("Create uninstall:", YesNo(data.m_CreateUninstall), ITEM_FIRST_LINE);
    Add("Uninstall files folder:", data.m_UninstallFilesFolder, ITEM_LINE);
    Add("Configuration filename:", data.m_CfgFile, ITEM_LINE);
    Add("Executable path and filename:", data.m_UninstallEXELocation, ITEM_LINE);
    Add("List uninstall in control panel:", YesNo(data.m_CreateCPEntry), ITEM_LINE);
    Add("Control panel description:", data.m_CPDesc, ITEM_LINE);
    Add("Unique registry key:", data.m_RegKeyName, ITEM_LINE);
    Add("Create uninstall shortcut in start menu:", YesNo(data.m_CreateAppFldSC), ITEM_LINE);
    Add("Shortcut description:", data.m_AppFldSCDesc, ITEM_LINE);
    Add("Create log file:", YesNo(data.m_LFCreate), ITEM_LINE);
    Add("Log filename:", data.m_LFFilename, ITEM_LAST_LINE);
    return 1;
}
