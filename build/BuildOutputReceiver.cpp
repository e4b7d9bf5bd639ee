/*
 * Forwards a running program's output, idle time and cancel question to the build's output object,
 * which is held by reference and must outlive the receiver.
 */
#include "build/BuildOutputReceiver.h"

#include "build/SetupBuildOutput.h"

bool CBuildOutputReceiver::IsCancelled()
{
    return m_Output.IsCancelRequested();
}

void CBuildOutputReceiver::OnIdle()
{
    m_Output.PumpMessages();
}

bool CBuildOutputReceiver::Receive(const char* pszText)
{
    if (m_Output.IsCancelRequested())
        return false;
    m_Output.OutputLine(pszText);
    return true;
}
