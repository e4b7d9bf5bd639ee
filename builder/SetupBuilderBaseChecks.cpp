// The pre-build checks of CSetupBuilderBase and the syntax check of every event script of the build.

#include "builder/SetupBuilderBase.h"

#include "builder/ParseScriptError.h"
#include "builder/SetupArchiveWriter.h"
#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLEvent.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/SetupDependency.h"
#include "screens/TSYScreenBase.h"
#include "scripting/LuaSyntaxCheck.h"

namespace {

constexpr int kMinSetupNameLength = 5;

CString MakeChunkName(const CString& strLocation, const CString& strEvent)
{
    CString strChunk;
    strChunk.Format("[Location=\"%s\", Event \"%s\"", strLocation.GetString(), strEvent.GetString());
    return strChunk;
}

}  // namespace

int CSetupBuilderBase::PreBuildChecks()
{
    OutputLine("Performing pre-build checks...");
    const CBuildConfig* pConfig = GetConfig();
    if (!pConfig)
        return BUILD_ERR_INTERNAL_POINTER;
    if (const int nResult = CheckConfiguration(*pConfig); nResult != 0)
        return nResult;
    if (m_Parts.m_Languages.IsEmpty())
        return ReportError(MSG_NO_LANGUAGES);
    return CheckAllScripts();
}

int CSetupBuilderBase::CheckConfiguration(const CBuildConfig& config)
{
    const CString& strOutput = config.m_OutputFolder;
    if (strOutput.IsEmpty())
        return ReportError(MSG_OUTPUT_FOLDER_EMPTY);
    if (!IsExistingFolder(strOutput) && !CreateDirectoryTree(strOutput))
        return ReportError(MSG_OUTPUT_FOLDER_CREATE);

    const CString& strName = config.m_Filename;
    if (strName.IsEmpty())
        return ReportError(MSG_SETUP_NAME_EMPTY);
    if (strName.GetLength() < kMinSetupNameLength)
        return ReportError(MSG_SETUP_NAME_SHORT);
    if (strName.Right(4).CompareNoCase(".exe") != 0)
        return ReportError(MSG_SETUP_NAME_EXTENSION);
    if (FindLastPathSeparator(strName) >= 0)
        return ReportError(MSG_SETUP_NAME_FOLDER);
    if (const int nResult = CheckSegmentSize(config); nResult != 0)
        return nResult;

    if (!config.m_PreBuildProg.IsEmpty() && !IsExistingFile(config.m_PreBuildProg))
        return ReportError(MSG_PRE_BUILD_PROGRAM, config.m_PreBuildProg.GetString());
    if (!config.m_PostBuildProg.IsEmpty() && !IsExistingFile(config.m_PostBuildProg))
        return ReportError(MSG_POST_BUILD_PROGRAM, config.m_PostBuildProg.GetString());
    return 0;
}

// A size that wrapped would give one file or a flood of tiny segments; an unknown mode one file, unasked.
int CSetupBuilderBase::CheckSegmentSize(const CBuildConfig& config)
{
    switch (CSetupArchiveWriter::CheckSegmentSize(config)) {
    case CSetupArchiveWriter::SEGMENT_MODE_UNKNOWN:
        return ReportError(MSG_SEGMENT_MODE_UNKNOWN, config.m_SegmentSizeMode);
    case CSetupArchiveWriter::SEGMENT_SIZE_TOO_LARGE:
        return ReportError(MSG_SEGMENT_SIZE_TOO_LARGE, static_cast<unsigned long long>(config.m_CustomSegSize),
                           static_cast<unsigned long long>(GetCustomSegSizeUnitBytes(config.m_CustomSegSizeMode)));
    default:
        return 0;
    }
}

// Stops at the first script that does not compile.
int CSetupBuilderBase::CheckAllScripts()
{
    int nResult = ScriptLocationText(&m_Parts.m_ProjectData.m_Events, "Project Events");
    if (nResult == 0)
        nResult = ScriptLocationText(&m_Parts.m_UninstallData.m_Events, "Uninstall Events");
    const struct {
        const CObList& screens;
        const char* pszStage;
    } stages[] = {
        {m_Parts.m_BeforeScreens, "Before Installing Screens"},
        {m_Parts.m_DuringScreens.m_Screens, "While Installing Screens"},
        {m_Parts.m_AfterScreens, "After Installing Screens"},
        {m_Parts.m_UninstallData.m_BeforeScreens, "Before Uninstalling Screens"},
        {m_Parts.m_UninstallData.m_DuringScreens.m_Screens, "While Uninstalling Screens"},
        {m_Parts.m_UninstallData.m_AfterScreens, "After Uninstalling Screens"},
    };
    for (const auto& stage : stages)
        if (nResult == 0)
            nResult = CheckScreenListScripts(stage.screens, stage.pszStage);

    for (POSITION pos = m_Parts.m_ProjectData.m_DependencyModules.GetHeadPosition(); pos && nResult == 0;) {
        const auto* pModule =
            static_cast<const CSetupDependency*>(m_Parts.m_ProjectData.m_DependencyModules.GetNext(pos));
        const CString strLocation = "[Location = \"Dependency: " + pModule->m_Name;
        nResult = ScriptErrorText(pModule->m_DetectScript, strLocation + "\", Event \"Detection Script\"");
        if (nResult == 0)
            nResult = ScriptErrorText(pModule->m_InstallScript, strLocation + "\", Event \"Installation Script\"");
        if (nResult == 0 && TestCancel())
            nResult = BUILD_ERR_CANCELLED;
    }
    return nResult;
}

int CSetupBuilderBase::CheckScreenListScripts(const CObList& screens, const CString& strStage)
{
    for (const CTSYScreenBase* pScreen : ObjectsOf<const CTSYScreenBase>(screens)) {
        if (const int nResult = ScriptLocationText(&pScreen->m_Events, strStage + ": " + pScreen->m_Name); nResult)
            return nResult;
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

int CSetupBuilderBase::ScriptLocationText(const CObList* pEvents, const CString& strLocation)
{
    if (!pEvents)
        return 0;
    for (const CVLEvent* pEvent : ObjectsOf<const CVLEvent>(*pEvents)) {
        if (const int nResult = ScriptErrorText(pEvent->m_Script, MakeChunkName(strLocation, pEvent->m_Name)); nResult)
            return nResult;
        if (TestCancel())
            return BUILD_ERR_CANCELLED;
    }
    return 0;
}

int CSetupBuilderBase::ScriptErrorText(const CString& strScript, const CString& strChunkName)
{
    SLuaSyntaxError error;
    if (CheckLuaSyntax(strScript, strChunkName, error))
        return 0;
    int nLine = 0;
    CString strDetail = error.strMessage;
    CString strSource;
    (void)ParseScriptError(error.strMessage, strChunkName, strScript, nLine, strDetail, strSource);
    return ReportError(MSG_SCRIPT, strChunkName.GetString(), nLine, strDetail.GetString(), strSource.GetString());
}
