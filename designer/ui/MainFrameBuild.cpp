// The main window's Build and Stop Build commands: the questions before a build, the build into the
// Output pane, and the output folder opened after it when the preferences ask for that.

#include "designer/ui/MainFrame.h"

#include "builder/DesignDocBuild.h"
#include "builder/DesignDocBuildDocument.h"
#include "builder/ui/SetupBuilderGUI.h"
#include "common/ui/HistoryEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/ShellExecute.h"
#include "project/BuildConfig.h"

namespace {

// Beyond this the files no longer fit one setup file that every system reads.
constexpr ULONGLONG kSingleFileLimit = 2147483648ULL;

int Say(const CString& strText, const char* pszCaption, UINT nType)
{
    return GetUserInterface().MessageBox(strText, pszCaption, nType);
}

bool Ask(const CString& strText, const char* pszCaption)
{
    return Say(strText, pszCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

CBuildConfig* CMainFrame::ChooseBuildConfig()
{
    CBuildConfigManager& configs = m_Doc.m_Parts.m_BuildConfigs;
    if (configs.GetCount() == 0) {
        Say("Invalid project - no build configurations", "Error", MB_OK | MB_ICONERROR);
        return nullptr;
    }
    if (configs.GetCount() > 1 && m_ConfigChooser)
        return m_ConfigChooser(m_Doc);
    CBuildConfig* pConfig = configs.GetCount() > 1 ? configs.FindConfig(m_Doc.m_strCurrentBuildConfig) : nullptr;
    return pConfig ? pConfig : configs.GetFirst();
}

CString CMainFrame::GetSetupFilePath(const CBuildConfig& config) const
{
    return ExpandSetupFilePath(m_Doc.m_BuildConstants, config.m_OutputFolder, config.m_Filename);
}

// The questions between the configuration's choice and the build; false when the user declines one.
bool CMainFrame::ConfirmBuildStart(CBuildConfig& config)
{
    m_Doc.m_strCurrentBuildConfig = config.m_Name;
    m_Doc.RefreshBuildConstants(&config, nullptr);
    const CString strSetup = GetSetupFilePath(config);
    if (GetFileAttributesA(strSetup) != INVALID_FILE_ATTRIBUTES) {
        CString strText;
        strText.Format("The file:\n\n%s\n\nalready exists.  Do you want to overwrite it?", strSetup.GetString());
        // The build replaces the file only once it succeeded, so the old one is kept until then.
        if (!Ask(strText, "Output File Exists"))
            return false;
    }
    m_pOutput->Clear();
    ShowOutputPane();
    if (config.m_SegmentSizeMode == SEGMENT_SIZE_NONE && m_Doc.GetTotalFileSize() > kSingleFileLimit &&
        !Ask("The files of this project are larger than 2 GB. For maximum compatibility it is highly recommended "
             "that you split your setup up into 2GB segments (Build Settings).\r\n\r\nDo you want to build a "
             "single setup file anyway?",
             "Confirm"))
        return false;
    if (m_Doc.m_Preferences.m_AutoSaveEnabled)
        (void)m_Doc.AutoSave();
    return true;
}

int CMainFrame::RunBuildCommand()
{
    if (IsBuildRunning())
        return kBuildNotStarted;
    const CPreferences& preferences = m_Doc.m_Preferences;
    if (preferences.m_BuildWithWizard && m_PublishWizard) {
        m_PublishWizard();
        return kBuildNotStarted;
    }
    m_bBuildRunning = true;
    const int nResult = BuildIntoOutputPane();
    m_bBuildRunning = false;
    // The window could not refuse a close meanwhile; it goes only now that the build no longer uses it.
    if (m_bCloseAfterBuild)
        Destroy();
    return nResult;
}

int CMainFrame::BuildIntoOutputPane()
{
    const CPreferences& preferences = m_Doc.m_Preferences;
    if (preferences.m_BuildConfirm && !Ask("Are you sure you want to start the build process?", "Confirm"))
        return kBuildNotStarted;
    CBuildConfig* pConfig = ChooseBuildConfig();
    if (!pConfig || !ConfirmBuildStart(*pConfig))
        return kBuildNotStarted;
    CDesignDocBuildDocument buildDocument(m_Doc);
    CSetupBuilderGUI builder(buildDocument, m_pOutput);
    const int nResult = BuildDocumentConfiguration(m_Doc, *pConfig, builder);
    if (nResult == 0 && preferences.m_OpenFolderAfterBuild && !m_bCloseAfterBuild)
        OpenOutputFolder(*pConfig);
    return nResult;
}

// A folder that cannot be shown costs nothing of the build: the setup is written.
void CMainFrame::OpenOutputFolder(const CBuildConfig& config)
{
    (void)ShellExecute("open", ExpandOutputFolder(m_Doc.m_BuildConstants, config.m_OutputFolder));
}

void CMainFrame::StopBuild()
{
    if (m_Doc.m_Activity.IsBusy() && Ask("Are you sure that you want to abort the build?", "Confirm"))
        m_Doc.m_Activity.RequestCancel();
}
