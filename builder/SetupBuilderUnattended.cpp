#include "builder/SetupBuilderUnattended.h"

#include "builder/BuildDocument.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t g_bCancelRequested = 0;

} // namespace

void SetupBuilderUnattended::OutputLine(const CString& strText)
{
    const CString strLine = strText + "\r\n";
    if (m_bStdOut) {
        std::fwrite(strLine.GetString(), 1, static_cast<size_t>(strLine.GetLength()), stdout);
        std::fflush(stdout);
    }
    if (m_bLogFile)
        AppendToLogFile(strLine);
}

void SetupBuilderUnattended::AppendToLogFile(const CString& strLine)
{
    CFile file;
    if (!file.Open(m_strLogFile, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                     CFile::shareDenyWrite | CFile::typeBinary)) {
        m_bLogFile = FALSE;
        return;
    }
    try {
        file.SeekToEnd();
        file.Write(strLine.GetString(), static_cast<UINT>(strLine.GetLength()));
        file.Close();
    } catch (const CException&) {
        m_bLogFile = FALSE;
    }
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
