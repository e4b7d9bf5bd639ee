#include "common/VLWorkerThread.h"

#include <system_error>
#include <thread>

CVLWorkerThread::~CVLWorkerThread()
{
    Stop(TRUE);
}

bool CVLWorkerThread::HasThread() const
{
    std::lock_guard lock(m_mutex);
    return m_bHasThread;
}

BOOL CVLWorkerThread::Start()
{
    std::lock_guard lock(m_mutex);
    if (m_bHasThread)
        return TRUE;
    m_FinishedEvent.Reset();
    m_StopEvent.Reset();  // a stop of the previous cycle must not end this one
    try {
        std::thread(&CVLWorkerThread::ThreadMain, this).detach();
    } catch (const std::system_error&) {
        m_FinishedEvent.Set();
        return FALSE;
    }
    m_bHasThread = true;
    return TRUE;
}

void CVLWorkerThread::ThreadMain(CVLWorkerThread* pThis)
{
    pThis->Work();
    {
        std::lock_guard lock(pThis->m_mutex);
        pThis->m_bHasThread = false;
    }
    // The last touch of the object: once finished is set, the owner may destroy it.
    pThis->m_FinishedEvent.Set();
}

void CVLWorkerThread::Stop(BOOL bWait)
{
    if (HasThread())
        m_StopEvent.Set();
    if (bWait)
        m_FinishedEvent.Wait(INFINITE);
}

BOOL CVLWorkerThread::IsStopRequested() const
{
    return m_StopEvent.IsSet();
}

BOOL CVLWorkerThread::WaitForWork(DWORD dwTimeoutMs)
{
    CVLThreadEvent* const events[] = {&m_StopEvent, &m_WorkEvent};
    m_dwLastWait = CVLThreadEvent::WaitForAny(events, 2, dwTimeoutMs);
    return m_dwLastWait == WAIT_OBJECT_0 + 1 || m_dwLastWait == WAIT_TIMEOUT;
}

void CVLWorkerThread::WaitUntilStopped()
{
    while (WaitForWork(INFINITE)) {
    }
}
