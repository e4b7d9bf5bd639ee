// The constants stages of CSetupBuilderBase: the unattended constants file, locating the configuration,
// and the expansion of design-time and build-time constants in the configuration and the build copy.

#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "common/VLEvent.h"
#include "common/VLIniFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/SessionVar.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"
#include "screens/TSYScreenBase.h"

#include <functional>

namespace {

constexpr const char* kConstantsSection = "Constants";
constexpr const char* kNoValue = "__NONE__";

// Every text of a configuration but its name, in the order they are expanded.
constexpr CString CBuildConfig::*kConfigTexts[] = {
    &CBuildConfig::m_OutputFolder,
    &CBuildConfig::m_Filename,
    &CBuildConfig::m_PreBuildProg,
    &CBuildConfig::m_PreBuildCmdLine,
    &CBuildConfig::m_PostBuildProg,
    &CBuildConfig::m_PostBuildCmdLine,
    &CBuildConfig::m_CodeSignLocation,
    &CBuildConfig::m_CodeSignCertificateFile,
    &CBuildConfig::m_CodeSignPVKFile,
    &CBuildConfig::m_CodeSignTimeStampURL,
    &CBuildConfig::m_CodeSignDescription,
    &CBuildConfig::m_CodeSignDescriptionURL,
    &CBuildConfig::m_Arguments,
    &CBuildConfig::m_CustomIconFile,
    &CBuildConfig::m_ResourceCompanyName,
    &CBuildConfig::m_ResourceCopyright,
    &CBuildConfig::m_ResourceFileDescription,
    &CBuildConfig::m_ResourceFileVersion,
    &CBuildConfig::m_ResourceInternalName,
    &CBuildConfig::m_ResourcePrivateBuild,
    &CBuildConfig::m_ResourceProductName,
    &CBuildConfig::m_ResourceComments,
    &CBuildConfig::m_ResourceProductVersion,
    &CBuildConfig::m_ResourceSpecialBuild,
    &CBuildConfig::m_ResourceTrademarks,
};

}  // namespace

int CSetupBuilderBase::ReadUnattendedConstantsFile()
{
    const CString strPath = m_Document.GetUnattendedConstantsFile();
    if (strPath.IsEmpty())
        return 0;
    OutputLine("Reading in unattended build constants file...");
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return ReportError(MSG_UNATTENDED_CONSTANTS_MISSING, strPath.GetString());
    CVLIniFile file;
    CStringList keys;
    if (file.SetFilePath(strPath, TRUE) != 0 || !file.GetSectionKeys(kConstantsSection, &keys))
        return ReportError(MSG_UNATTENDED_CONSTANTS_UNREADABLE, strPath.GetString());

    CBuildConfig* pConfig = GetConfig();
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
        const CString strName = keys.GetNext(pos);
        const CString strValue = file.GetString(kConstantsSection, strName, kNoValue);
        if (pConfig)
            pConfig->SetVarValue(strName, strValue);
        OutputLine("> Constant set: " + strName + " = " + strValue);
    }
    return 0;
}

int CSetupBuilderBase::LocateBuildConfiguration()
{
    OutputLine("Locating build configuration");
    CBuildConfig* pConfig = GetConfig();
    if (!pConfig) {
        OutputLine("> Build configuration not specified");
        return 0;
    }
    OutputLine("> Using build configuration: " + pConfig->m_Name);
    OutputLine("Expanding design time constants");
    const int nExpanded = ExpandDesignTimeConstants(pConfig);
    PumpMessages();
    if (IsCancelRequested())
        return ReportError(MSG_CANCELLED);
    // A constant that never settles would leave half-expanded paths in the setup.
    return nExpanded == BUILD_ERR_CONSTANT_UNSETTLED ? nExpanded : 0;
}

int CSetupBuilderBase::ExpandDesignTimeConstants(CBuildConfig* pConfig)
{
    if (!pConfig)
        return BUILD_ERR_INTERNAL_POINTER;
    m_Document.RefreshBuildConstants(pConfig, m_BuildConstants);
    if (const int nResult = CheckConstantsSettle(); nResult != 0)
        return nResult;
    for (CString CBuildConfig::*pText : kConfigTexts)
        pConfig->*pText = m_BuildConstants.ExpandVariables(pConfig->*pText);
    if (ExpandBuildCopyLists())
        return BUILD_ERR_CANCELLED;

    const CSessionVariableManager& table = m_BuildConstants;
    m_Parts.m_UninstallData.ExpandSessionVariables(table);
    m_Parts.m_ProjectData.ExpandSessionVariables(table);
    m_Parts.m_SessionVars.ExpandValues(table);
    for (POSITION pos = m_Parts.m_GlobalIncludes.GetHeadPosition(); pos;)
        static_cast<CGlobalIncludeLuaFile*>(m_Parts.m_GlobalIncludes.GetNext(pos))->ExpandSessionVariables(table);
    return TestCancel() ? BUILD_ERR_CANCELLED : BUILD_OK;
}

// A value that keeps naming constants would leave the expansion half done in every text that uses it.
int CSetupBuilderBase::CheckConstantsSettle()
{
    for (const CSessionVar* pVar : ObjectsOf<const CSessionVar>(m_BuildConstants.GetList())) {
        bool bSettled = true;
        (void)m_BuildConstants.ExpandVariables(pVar->m_Value, &bSettled);
        if (!bSettled)
            return ReportError(MSG_CONSTANT_UNSETTLED, pVar->m_Name.GetString());
    }
    return 0;
}

// The lists with a cancel test after each item; true after a cancel, which the test has reported.
bool CSetupBuilderBase::ExpandBuildCopyLists()
{
    const CSessionVariableManager& table = m_BuildConstants;
    const auto expandEach = [this](const CObList& list, const std::function<void(CObject*)>& expand) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            expand(list.GetNext(pos));
            if (TestCancel())
                return true;
        }
        return false;
    };
    const auto expandFile = [&table](CObject* p) { static_cast<CSetupFileData*>(p)->ExpandSessionVariables(table); };
    const auto expandScreen = [&table](CObject* p) { static_cast<CTSYScreenBase*>(p)->ExpandConstants(table); };
    const auto expandEvent = [&table](CObject* p) {
        auto* pEvent = static_cast<CVLEvent*>(p);
        pEvent->m_Script = table.ExpandVariables(pEvent->m_Script);
    };
    const auto expandPackage = [&table](CObject* p) { static_cast<CTSYPackage*>(p)->ExpandSessionVariables(table); };
    return expandEach(m_Parts.m_ArchiveFiles, expandFile) || expandEach(m_Parts.m_ExternalFiles, expandFile) ||
        expandEach(m_Parts.m_BeforeScreens, expandScreen) ||
        expandEach(m_Parts.m_DuringScreens.m_Screens, expandScreen) ||
        expandEach(m_Parts.m_AfterScreens, expandScreen) || expandEach(m_Parts.m_ProjectData.m_Events, expandEvent) ||
        expandEach(m_Parts.m_Packages, expandPackage);
}
