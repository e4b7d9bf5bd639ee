/*
 * Routes both output streams through Receive, which asks the builder about a cancel before it
 * logs, so no piece reaches the log once a cancel is seen.
 */
#include "builder/SetupBuilderReceiver.h"

#include "builder/SetupBuildOutput.h"

bool CSetupBuilderReceiver::OnStdOut(const char* pszText)
{
    return Receive(pszText);
}

bool CSetupBuilderReceiver::OnStdErr(const char* pszText)
{
    return Receive(pszText);
}

bool CSetupBuilderReceiver::Receive(const char* pszText)
{
    if (m_pBuilder->IsCancelRequested())
        return false;
    m_pBuilder->OutputLine(pszText);
    return true;
}

bool CSetupBuilderReceiver::IsCancelled()
{
    return m_pBuilder->IsCancelRequested();
}

void CSetupBuilderReceiver::OnIdle()
{
    m_pBuilder->PumpMessages();
}
