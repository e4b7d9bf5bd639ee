#pragma once
// A thread that does one piece of work per start, woken by a work event and ended by a stop event.
// The object lives across several start and stop cycles. A derived class stops the thread (Stop(TRUE))
// in its own destructor: the base destructor runs after the work operation's class is gone.

#include "common/VLThreadEvent.h"

#include <mutex>

class CVLWorkerThread {
public:
    CVLWorkerThread() = default;
    /// Stops the thread and waits for it.
    virtual ~CVLWorkerThread();
    CVLWorkerThread(const CVLWorkerThread&) = delete;
    CVLWorkerThread& operator=(const CVLWorkerThread&) = delete;

    /// Starts the thread unless one runs; TRUE when a thread exists afterwards.
    BOOL Start();
    /// Asks the thread to stop; with bWait, returns once it has finished.
    void Stop(BOOL bWait);
    /// TRUE once a stop was asked for (tested without waiting).
    BOOL IsStopRequested() const;
    /// Wakes the thread's WaitForWork.
    void SignalWork() { m_WorkEvent.Set(); }
    /// Waits for work or a stop: TRUE for work or when the time-out passed, FALSE for a stop or a failed wait.
    BOOL WaitForWork(DWORD dwTimeoutMs);
    /// Waits for work, again and again, until a stop is asked for.
    void WaitUntilStopped();
    bool HasThread() const;

protected:
    /// The thread's work; its result is the thread's exit code.
    virtual DWORD Work() = 0;

private:
    static void ThreadMain(CVLWorkerThread* pThis);

    CVLThreadEvent m_FinishedEvent{true, true};
    CVLThreadEvent m_WorkEvent{false};
    CVLThreadEvent m_StopEvent{true};
    mutable std::mutex m_mutex;
    bool m_bHasThread = false;
    DWORD m_dwLastWait = WAIT_OBJECT_0;
};
