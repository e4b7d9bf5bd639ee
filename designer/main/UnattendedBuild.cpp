/*
 * Runs one build from the parsed switches to a result code. RunUnattendedBuild puts the switches
 * into the shared CDesignAppState before it opens the document, checks the project's version,
 * picks the configuration and passes both to BuildConfiguration, which drives the builder while
 * stop signals are redirected. Failures found before the builder exists go through
 * ReportStartFailure. ToProcessExitStatus narrows the result to what a process can return.
 */
#include "designer/main/UnattendedBuild.h"

#include "builder/DesignDocBuild.h"
#include "builder/DesignDocBuildDocument.h"
#include "builder/SetupBuilderUnattended.h"
#include "common/VersionCompare.h"
#include "designer/CommandLine.h"
#include "document/DesignDoc.h"
#include "project/BuildConfig.h"
#include "shell/DesignAppState.h"

#include <array>
#include <csignal>

namespace {

constexpr int kExitFailure = 1;
constexpr const char* kFirstCurrentVersion = "8.0.0.0";

// Writes the closing line of a build that never reached the builder and gives nCode back, so a
// caller can report and return in one statement.
int ReportStartFailure(int nCode, const CString& strText)
{
    CString strLine;
    strLine.Format("Error (%d): Unattended build failed.  %s", nCode, strText.GetString());
    GetDesignAppState().WriteStdOutLine(strLine);
    return nCode;
}

// A project last saved by an earlier major version must be converted in the designer first.
bool IsPreviousVersionProject(const CDesignDoc& document)
{
    const CString& strSavedWith = document.m_Parts.m_ProjectData.m_ProjFileSavedVer;
    return !strSavedWith.IsEmpty() && CompareVersionStrings(strSavedWith, kFirstCurrentVersion) < 0;
}

// Runs in signal context, so it only passes the request on; the build ends later, in its own flow.
void OnStopSignal(int)
{
    SetupBuilderUnattended::RequestCancel();
}

// While it lives, SIGHUP, SIGINT and SIGTERM ask the build to cancel instead of ending the process, so the
// build can still remove what it made and keep the old setup.
class CStopSignalsAsCancel {
public:
    CStopSignalsAsCancel()
    {
        // The zeroed sa_flags leave out SA_RESTART, so a blocking call that a signal interrupts
        // may return EINTR instead of resuming.
        struct sigaction action = {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &action, &m_Old[i]);
    }
    ~CStopSignalsAsCancel()
    {
        // Puts back the actions that the constructor saved under the same index.
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &m_Old[i], nullptr);
    }
    // A copy would restore the old actions at the end of its own life, while the original still
    // counts on the redirection.
    CStopSignalsAsCancel(const CStopSignalsAsCancel&) = delete;
    CStopSignalsAsCancel& operator=(const CStopSignalsAsCancel&) = delete;

private:
    static constexpr std::array kSignals = {SIGHUP, SIGINT, SIGTERM};
    std::array<struct sigaction, kSignals.size()> m_Old = {};
};

int BuildConfiguration(CDesignDoc& document, CBuildConfig& config, const CCommandLine& commandLine)
{
    document.m_strCurrentBuildConfig = config.m_Name;
    document.RefreshBuildConstants(&config, nullptr);

    CDesignDocBuildDocument buildDocument(document);
    SetupBuilderUnattended builder(buildDocument);
    builder.m_bStdOut = commandLine.m_bStdOut ? TRUE : FALSE;
    builder.m_strLogFile = commandLine.m_strLogFile;
    builder.m_bLogFile = commandLine.m_strLogFile.IsEmpty() ? FALSE : TRUE;
    // Declared last, so it lives through the whole return expression, FinishLog included, and is
    // destroyed before builder.
    CStopSignalsAsCancel signals;
    return builder.FinishLog(BuildDocumentConfiguration(document, config, builder));
}

}  // namespace

int RunUnattendedBuild(const CCommandLine& commandLine)
{
    CDesignAppState& app = GetDesignAppState();
    app.m_bUnattended = true;
    app.m_bStdOut = commandLine.m_bStdOut;
    app.m_strConstFile = commandLine.m_strConstFile;
    // Reset before the open, so that any other value after a failed open was set during it and is
    // returned in place of the general code.
    app.m_nExitCode = UNATTENDED_OK;

    CDesignDoc document;
    if (!document.OnOpenDocument(commandLine.m_strFileName)) {
        if (app.m_nExitCode != UNATTENDED_OK)
            return app.m_nExitCode;
        return ReportStartFailure(UNATTENDED_NO_PROJECT, "Could not open project file: " + commandLine.m_strFileName);
    }
    if (IsPreviousVersionProject(document))
        return ReportStartFailure(UNATTENDED_BUILD_FAILED,
                                  "Project file is from a previous version: " + commandLine.m_strFileName);

    // pConfig comes from the document's own list, so document has to outlive the build. Either
    // branch may give null, which is reported below.
    CBuildConfig* pConfig = commandLine.m_strConfig.IsEmpty()
        ? document.m_Parts.m_BuildConfigs.GetFirst()
        : document.m_Parts.m_BuildConfigs.FindConfig(commandLine.m_strConfig);
    if (!pConfig)
        return ReportStartFailure(UNATTENDED_NO_BUILD_CONFIG,
                                  "Could not find build configuration: " + commandLine.m_strConfig);
    return BuildConfiguration(document, *pConfig, commandLine);
}

int ToProcessExitStatus(int nResult)
{
    switch (nResult) {
    case UNATTENDED_OK:
        return 0;
    case UNATTENDED_NO_BUILD_CONFIG:
    case UNATTENDED_NO_PROJECT:
    case UNATTENDED_BUILD_FAILED:
        // The mask keeps the low byte of the two's complement value: -4 ends in 0xFC, which is
        // 252.
        return nResult & 0xFF;
    default:
        return kExitFailure;
    }
}
