// The stages of CSetupBuilderBase that decide what of the build copy belongs to the configuration being
// built, and add what the setup needs before it installs anything: include scripts, the constant
// definitions, primer files, action plug-ins and their support files.

#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/VLDelimitedString.h"
#include "common/VLTextFile.h"
#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SetupFileData.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"
#include "scripting/ActionPluginLoader.h"
#include "shell/DirectoryManager.h"

namespace {

constexpr const char* kConstantDefinitionsName = "Constant Definitions";

bool IsPrimerScreenKind(int nKind)
{
    return nKind == SCREEN_KIND_SCROLLING_TEXT || nKind == SCREEN_KIND_LICENSE_AGREEMENT || nKind == SCREEN_KIND_CUSTOM;
}

// Appends "name=value;" for every constant of a constants file that has both; false when the file cannot
// be read or has no "Constants".
bool AppendConstantDefinitions(const CString& strPath, CString& strScript)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement("Constants"))
        return false;
    while (doc.FindNextChildElement("Constant")) {
        if (!doc.EnterElement())
            break;
        CString strName;
        CString strValue;
        if (ReadChildText(doc, "Name", strName) && ReadChildText(doc, "Value", strValue))
            strScript += strName + "=" + strValue + ";\r\n";
        if (!doc.LeaveElement())
            break;
    }
    return true;
}

}  // namespace

int CSetupBuilderBase::ExcludeFilesNotInBuildConfig()
{
    OutputLine("Excluding files not in current build configuration...");
    const CString strConfig = GetConfig() ? GetConfig()->m_Name : CString();
    int nExcluded = 0;
    // Drops the entries that are not in the configuration; true after a cancel.
    const auto exclude = [&](CObList& list, const char* pszLabel) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const POSITION posEntry = pos;
            auto* pEntry = static_cast<CSetupFileData*>(list.GetNext(pos));
            if (!m_Parts.m_BuildConfigs.IsConfigInList(strConfig, pEntry->m_BuildConfigs)) {
                OutputLine(CString(pszLabel) + JoinPath(pEntry->m_Source, pEntry->m_FileName));
                list.RemoveAt(posEntry);
                delete pEntry;
                ++nExcluded;
            }
            if (TestCancel())
                return true;
        }
        return false;
    };
    const bool bCancelled = exclude(m_Parts.m_ArchiveFiles, "> Archive File Excluded: ") ||
        exclude(m_Parts.m_ExternalFiles, "> External File Excluded: ");
    CString strLine;
    strLine.Format("> %d files excluded from build", nExcluded);
    OutputLine(strLine);
    return bCancelled ? BUILD_ERR_CANCELLED : BUILD_OK;
}

int CSetupBuilderBase::ExcludeGlobalScriptFiles()
{
    OutputLine("Excluding global script files for build configuration...");
    const CString strConfig = GetConfig() ? GetConfig()->m_Name : CString();
    for (POSITION pos = m_Parts.m_GlobalIncludes.GetTailPosition(); pos;) {
        const POSITION posEntry = pos;
        auto* pScript = static_cast<CGlobalIncludeLuaFile*>(m_Parts.m_GlobalIncludes.GetPrev(pos));
        if (m_Parts.m_BuildConfigs.IsConfigInList(strConfig, pScript->m_BuildConfigs))
            continue;
        OutputLine("> Script File Excluded: " + pScript->m_Filename);
        m_Parts.m_GlobalIncludes.RemoveAt(posEntry);
        delete pScript;
    }
    return 0;
}

int CSetupBuilderBase::IncludeGlobalScriptFiles()
{
    OutputLine("Including global script files...");
    const CString strProjectFolder = GetFolderPart(m_Document.GetPathName());
    const CString strScriptsFolder = m_Parts.m_GlobalIncludes.GetScriptsFolder();
    for (CGlobalIncludeLuaFile* pScript : ObjectsOf<CGlobalIncludeLuaFile>(m_Parts.m_GlobalIncludes)) {
        const CString& strName = pScript->m_Filename;
        // A relative name is the project's first: a build must not depend on the folder it runs in.
        CVLTextFile file;
        const bool bRelative = !IsAbsolutePath(strName);
        const bool bRead =
            (bRelative && !strProjectFolder.IsEmpty() && file.LoadFile(JoinPath(strProjectFolder, strName)) == 0) ||
            file.LoadFile(strName) == 0 || (bRelative && file.LoadFile(JoinPath(strScriptsFolder, strName)) == 0);
        if (!bRead)
            return ReportError(MSG_INCLUDE_FILE, strName.GetString());
        OutputLine("> Script file included: " + strName);
        pScript->m_ScriptText = file.GetText();
    }

    auto* pDefinitions = new CGlobalIncludeLuaFile;
    pDefinitions->m_Filename = kConstantDefinitionsName;
    const CString strConstants = m_Document.GetAppFile(APP_FILE_CONSTANTS);
    if (!AppendConstantDefinitions(strConstants, pDefinitions->m_ScriptText)) {
        delete pDefinitions;
        return ReportError(MSG_CONSTANTS_FILE, strConstants.GetString());
    }
    (void)AppendConstantDefinitions(m_Document.GetAppFile(APP_FILE_CONTROL_IDS), pDefinitions->m_ScriptText);
    m_Parts.m_GlobalIncludes.AddHead(pDefinitions);
    return 0;
}

int CSetupBuilderBase::GatherPrimerFiles(ISetupWriter* pWriter)
{
    if (!pWriter)
        return BUILD_ERR_INTERNAL_POINTER;
    OutputLine("Gathering primer files...");
    // Turns the text files of the screens into primer files; true after a cancel.
    const auto addScreens = [this](const CObList& screens, bool bUninstall) {
        for (CTSYScreenBase* pScreen : ObjectsOf<CTSYScreenBase>(screens)) {
            if (IsPrimerScreenKind(pScreen->m_ScreenKind))
                AddScreenPrimerFiles(*pScreen, bUninstall);
            if (TestCancel())
                return true;
        }
        return false;
    };
    bool bCancelled = addScreens(m_Parts.m_BeforeScreens, false) || addScreens(m_Parts.m_AfterScreens, false);
    if (!bCancelled && m_Parts.m_UninstallData.m_CreateUninstall)
        bCancelled = addScreens(m_Parts.m_UninstallData.m_BeforeScreens, true) ||
            addScreens(m_Parts.m_UninstallData.m_AfterScreens, true);

    int nResult = bCancelled ? BUILD_ERR_CANCELLED : BUILD_OK;
    m_PrimerFiles.RemoveAll();
    const CString strConfig = GetConfig() ? GetConfig()->m_Name : CString();
    CObList& primers = m_Parts.m_ProjectData.m_PrimerFiles;
    for (POSITION pos = primers.GetHeadPosition(); pos && nResult == 0;) {
        const POSITION posEntry = pos;
        auto* pPrimer = static_cast<CPrimerFile*>(primers.GetNext(pos));
        if (m_Parts.m_BuildConfigs.IsConfigInList(strConfig, pPrimer->m_BuildConfigs)) {
            m_PrimerFiles.AddTail(pPrimer->m_SourcePath);
            if (!IsExistingFile(pPrimer->m_SourcePath)) {
                nResult = ReportError(MSG_PRIMER_FILE, pPrimer->m_SourcePath.GetString());
                break;
            }
        } else {
            OutputLine("> Primer File Excluded: " + pPrimer->m_SourcePath);
            primers.RemoveAt(posEntry);
            delete pPrimer;
        }
        if (TestCancel())
            nResult = BUILD_ERR_CANCELLED;
    }
    pWriter->SetPrimerFiles(&m_PrimerFiles);
    return nResult;
}

int CSetupBuilderBase::IncludeActionPlugins(ISetupWriter* pWriter)
{
    const CStringList& plugins = m_Parts.m_ProjectData.m_ActionPlugins;
    if (plugins.IsEmpty())
        return 0;
    if (!pWriter)
        return BUILD_ERR_INTERNAL_POINTER;
    OutputLine("Including Action Plugins...");
    int nResult = 0;
    for (POSITION pos = plugins.GetHeadPosition(); pos && nResult == 0;) {
        const CString strName = plugins.GetNext(pos);
        const CString strPath = m_Document.FindActionPlugin(strName);
        if (strPath.IsEmpty()) {
            nResult = ReportError(MSG_PLUGIN, strName.GetString());
            break;
        }
        m_PrimerFiles.AddTail(strPath);
        OutputLine("> Adding plugin: " + strPath);
        nResult = AddPluginDependencies(strPath, &m_PrimerFiles);
    }
    return nResult;
}

int CSetupBuilderBase::AddPluginDependencies(const CString& strPluginPath, CStringList* pList)
{
    if (!pList || !IsExistingFile(strPluginPath))
        return BUILD_ERR_PLUGIN;
    const CString strText = QueryPluginText(strPluginPath, PLUGIN_EXPORT_DEPENDENCIES);
    if (strText.IsEmpty())
        return 0;
    const CString strFolder = GetFolderPart(strPluginPath);
    const CVLDelimitedString names(strText, "|");
    for (POSITION pos = names.GetTokens().GetHeadPosition(); pos;) {
        const CString strName = names.GetTokens().GetNext(pos);
        if (strName.IsEmpty())
            continue;
        const CString strPath = JoinPath(strFolder, strName);
        if (!IsExistingFile(strPath))
            return ReportError(MSG_PLUGIN_SUPPORT_FILE, strPath.GetString());
        if (pList->Find(strPath))
            continue;
        OutputLine("> Adding plugin support file: " + strPath);
        pList->AddTail(strPath);
    }
    return 0;
}
