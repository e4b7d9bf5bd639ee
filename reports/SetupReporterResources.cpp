// The Resources and Build Configurations sections.

#include "reports/SetupReporter.h"

#include "common/PathHelpers.h"
#include "common/VLEvent.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"

#include <array>

namespace {

constexpr std::array<const char*, 5> kMediaPresets = {
    "Web (Single File)", "1.44 MB Floppy", "CD (650 MB)", "CD (700 MB)", "DVD",
};

CString SegmentSizeText(const CBuildConfig& config)
{
    if (config.m_SegmentSizeMode >= 0 && config.m_SegmentSizeMode < static_cast<int>(kMediaPresets.size()))
        return kMediaPresets[static_cast<size_t>(config.m_SegmentSizeMode)];
    if (config.m_SegmentSizeMode != SEGMENT_SIZE_CUSTOM)
        return CString();
    static constexpr std::array<const char*, 3> kUnits = {"bytes", "KB", "MB"};
    const int nUnit = config.m_CustomSegSizeMode;
    const char* pszUnit =
        nUnit >= 0 && nUnit < static_cast<int>(kUnits.size()) ? kUnits[static_cast<size_t>(nUnit)] : "";
    CString strText;
    strText.Format("Custom - %llu %s", static_cast<unsigned long long>(config.m_CustomSegSize), pszUnit);
    return strText;
}

}  // namespace

int CSetupReporter::WriteResources()
{
    static constexpr std::array<SectionWriter, 5> kParts = {
        &CSetupReporter::WriteDependencies, &CSetupReporter::WritePrimerFiles, &CSetupReporter::WriteGlobalFunctions,
        &CSetupReporter::WriteScriptFiles,  &CSetupReporter::WritePlugins,
    };
    Add("", "Resources", ITEM_HEADING);
    int nResult = 1;
    for (SectionWriter pfnPart : kParts)
        nResult = (this->*pfnPart)();
    return nResult;
}

int CSetupReporter::WriteDependencies()
{
    Add("", "Dependencies", ITEM_SUBHEADING);
    LogToOutput("Generating dependencies list...");
    const CObList& modules = m_Doc.m_Parts.m_ProjectData.m_DependencyModules;
    if (modules.IsEmpty()) {
        Add("", "No dependencies configured.", ITEM_PARAGRAPH);
        return 1;
    }
    for (const auto* pModule : ObjectsOf<const CSetupDependency>(modules)) {
        Add("Dependency name:", pModule->m_Name, ITEM_LINE);
        Add("Revision date:", pModule->m_RevisionDate, ITEM_LINE);
        Add("Description:", pModule->m_Description, ITEM_LINE);
        Add("Function name:", pModule->m_DetectFunction, ITEM_LINE);
        Add("Detection script:", pModule->m_DetectScript, ITEM_SCRIPT);
        Add("Installation script:", pModule->m_InstallScript, ITEM_SCRIPT);
        Add("Runtime folder name:", pModule->m_RuntimeTempFolder, ITEM_LINE);
        Add("", "Dependency files:", ITEM_MINOR_HEADING);
        if (pModule->m_SupportFiles.IsEmpty())
            Add("", "There are no dependency files.", ITEM_PARAGRAPH);
        for (const auto* pFile : ObjectsOf<const CDependencyFile>(pModule->m_SupportFiles)) {
            Add("", pFile->m_SourcePath, ITEM_PARAGRAPH);
        }
    }
    return 1;
}

int CSetupReporter::WritePrimerFiles()
{
    Add("", "Primer Files", ITEM_SUBHEADING);
    LogToOutput("Generating primer files list...");
    const CObList& primers = m_Doc.m_Parts.m_ProjectData.m_PrimerFiles;
    if (primers.IsEmpty())
        Add("", "No primer files included.", ITEM_PARAGRAPH);
    for (const auto* pPrimer : ObjectsOf<const CPrimerFile>(primers))
        Add("Source path:", pPrimer->m_SourcePath, ITEM_LINE);
    return 1;
}

int CSetupReporter::WriteGlobalFunctions()
{
    Add("", "Global Functions", ITEM_SUBHEADING);
    LogToOutput("Generating global functions...");
    const CObList& events = m_Doc.m_Parts.m_ProjectData.m_Events;
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(events)) {
        if (pEvent->m_Name != kGlobalFunctionsEvent)  // compared with case
            continue;
        if (pEvent->m_Script.IsEmpty())
            Add("", "No global function script.", ITEM_PARAGRAPH);
        else
            Add("Global function script:", pEvent->m_Script, ITEM_SCRIPT);
    }
    return 1;
}

int CSetupReporter::WriteScriptFiles()
{
    Add("", "Script Files", ITEM_SUBHEADING);
    LogToOutput("Generating script files...");
    m_strText += "<p>";
    const CString strFolder = m_Doc.m_Parts.m_GlobalIncludes.GetScriptsFolder();
    for (const auto* pScript : ObjectsOf<const CGlobalIncludeLuaFile>(m_Doc.m_Parts.m_GlobalIncludes)) {
        Add("Source path:", JoinPath(strFolder, pScript->m_Filename), ITEM_LINE);
    }
    m_strText += "</p>";
    return 1;
}

int CSetupReporter::WritePlugins()
{
    Add("", "Plugins", ITEM_SUBHEADING);
    LogToOutput("Generating plugins list...");
    const CStringList& plugins = m_Doc.m_Parts.m_ProjectData.m_ActionPlugins;
    if (plugins.IsEmpty()) {
        Add("", "No plugins included.", ITEM_PARAGRAPH);
        return 1;
    }
    m_strText += "<p>";
    for (POSITION pos = plugins.GetHeadPosition(); pos;)
        Add("Plugin path:", plugins.GetNext(pos), ITEM_LINE);
    m_strText += "</p>";
    return 1;
}

int CSetupReporter::WriteBuildConfigurations()
{
    Add("", "Build Configurations", ITEM_HEADING);
    LogToOutput("Generating build configurations...");
    const CObList& configs = m_Doc.m_Parts.m_BuildConfigs.GetConfigs();
    for (const auto* pConfig : ObjectsOf<const CBuildConfig>(configs))
        WriteBuildConfiguration(*pConfig);
    return 1;
}

void CSetupReporter::WriteBuildConfiguration(const CBuildConfig& config)
{
    Add("", "Configuration", ITEM_SUBHEADING);
    Add("Configuration name:", config.m_Name, ITEM_FIRST_LINE);
    Add("Output folder:", config.m_OutputFolder, ITEM_LINE);
    Add("Setup filename:", config.m_Filename, ITEM_LINE);
    Add("Segment size:", SegmentSizeText(config), ITEM_LINE);
    WriteBuildProgram("Pre-build program:", config.m_PreBuildProg, config.m_PreBuildCmdLine, config.m_PreBuildWait);
    WriteBuildProgram("Post-build program:", config.m_PostBuildProg, config.m_PostBuildCmdLine, config.m_PostBuildWait);
    Add("", "Design-time constants", ITEM_MINOR_HEADING);
    if (config.m_Vars.IsEmpty()) {
        Add("", "No design-time constants.", ITEM_PARAGRAPH);
        return;
    }
    for (const auto* pVar : ObjectsOf<const CBCVar>(config.m_Vars)) {
        Add("Constant name:", pVar->m_Name, ITEM_FIRST_LINE);
        Add("Constant value:", pVar->m_Value, ITEM_LAST_LINE);
    }
}

void CSetupReporter::WriteBuildProgram(const char* pszLabel, const CString& strProg, const CString& strArgs, int nWait)
{
    if (strProg.IsEmpty())
        return;
    Add(pszLabel, strProg, ITEM_LINE);
    Add("Command line arguments:", strArgs.IsEmpty() ? CString("None") : strArgs, ITEM_LINE);
    Add("Wait for program to finish running:", YesNo(nWait), ITEM_LINE);
}
