/*
 * Writes each build line to standard output and a log file, and keeps the build honest about a
 * lost log. OutputLine passes lines to AppendToLogFile; its first failure leads to DropLogFile,
 * which stores the reason that CheckBuildLog and FinishLog later turn into a result. The cancel
 * request is one flag for the whole process, so it must be cleared before another build starts.
 */
#include "builder/SetupBuilderUnattended.h"

#include "builder/BuildDocument.h"
#include "builder/BuildErrors.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// A volatile sig_atomic_t is a type the language lets a signal handler write.
volatile std::sig_atomic_t g_bCancelRequested = 0;

}  // namespace

void SetupBuilderUnattended::OutputLine(const CString& strText)
{
    // Converted once, so both targets get the same bytes.
    const std::string strLine = CLocaleCodePage::ToLocaleText(strText.Str()) + "\r\n";
    if (m_bStdOut) {
        std::fwrite(strLine.data(), 1, strLine.size(), stdout);
        std::fflush(stdout);
    }
    if (m_bLogFile)
        AppendToLogFile(strLine);
}

SetupBuilderUnattended::~SetupBuilderUnattended() = default;

// The file stays open for the build; each line is one write, in the system's hands when it returns, so a
// killed build loses no line it wrote.
void SetupBuilderUnattended::AppendToLogFile(const std::string& strLine)
{
    try {
        if (!m_pLog) {
            auto pLog = std::make_unique<CFile>();
            CFileException error;
            // An existing log is kept and written on from its end; other programs may read it
            // during the build but not write to it.
            if (!pLog->Open(m_strLogFile,
                            CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite |
                                CFile::typeBinary,
                            &error)) {
                DropLogFile(std::strerror(static_cast<int>(error.m_lOsError)));
                return;
            }
            pLog->SeekToEnd();
            // Stored only after the seek has succeeded, so m_pLog is never a file placed at the
            // wrong position.
            m_pLog = std::move(pLog);
        }
        m_pLog->Write(strLine.data(), static_cast<UINT>(strLine.size()));
    } catch (const CFileException& e) {
        DropLogFile(std::strerror(static_cast<int>(e.m_lOsError)));
    }
}

void SetupBuilderUnattended::DropLogFile(const CString& strReason)
{
    // Cleared first, so later lines no longer try the file, and the error is raised once per
    // build.
    m_bLogFile = FALSE;
    m_pLog.reset();
    m_strLogReason = strReason;
    m_strLogError.Format("Error %d: ", BUILD_ERR_LOG_FILE);
    CString strText;
    strText.Format(GetBuildMessageFormat(MSG_LOG_FILE), m_strLogFile.GetString(), strReason.GetString());
    m_strLogError += strText + "\r\n";
    SayLogError();
}

void SetupBuilderUnattended::SayLogError() const
{
    const std::string strError = CLocaleCodePage::ToLocaleText(m_strLogError.Str());
    for (std::FILE* pStream : {stdout, stderr}) {
        std::fwrite(strError.data(), 1, strError.size(), pStream);
        std::fflush(pStream);
    }
}

// A disk that fills may take the written lines and fail only when they are flushed.
int SetupBuilderUnattended::CheckBuildLog()
{
    try {
        if (m_pLog)
            m_pLog->Flush();
    } catch (const CFileException& e) {
        DropLogFile(std::strerror(static_cast<int>(e.m_lOsError)));
    }
    if (m_strLogError.IsEmpty())
        return 0;
    // The log is already dropped here, so this report reaches standard output only.
    return ReportError(MSG_LOG_FILE, m_strLogFile.GetString(), m_strLogReason.GetString());
}

int SetupBuilderUnattended::FinishLog(int nResult) const
{
    if (m_strLogError.IsEmpty())
        return nResult;
    SayLogError();
    // A build that failed keeps its own code; the log error replaces only a result of 0.
    return nResult != 0 ? nResult : BUILD_ERR_LOG_FILE;
}

bool SetupBuilderUnattended::IsCancelRequested()
{
    return g_bCancelRequested != 0 || !GetDocument().IsBuildInProgress();
}

void SetupBuilderUnattended::RequestCancel()
{
    g_bCancelRequested = 1;
}

void SetupBuilderUnattended::ClearCancelRequest()
{
    g_bCancelRequested = 0;
}
