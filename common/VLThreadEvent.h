#pragma once
// An event for the worker thread: set, reset and waited for with a time-out, either resetting itself
// when a wait takes it (automatic) or staying set until reset (manual).

#include "platform/base/WinTypes.h"

enum EWaitResult : DWORD {
    WAIT_OBJECT_0 = 0,
    WAIT_TIMEOUT = 258,
    WAIT_FAILED = 0xFFFFFFFF,
};

constexpr DWORD INFINITE = 0xFFFFFFFF;

class CVLThreadEvent {
public:
    explicit CVLThreadEvent(bool bManualReset, bool bInitiallySet = false);
    virtual ~CVLThreadEvent();
    CVLThreadEvent(const CVLThreadEvent&) = delete;
    CVLThreadEvent& operator=(const CVLThreadEvent&) = delete;

    /// A descriptor that polls readable while the event is set.
    int GetHandle() const { return m_fd; }
    bool Set();
    bool Reset();
    /// Whether the event is set, without waiting and without taking it.
    bool IsSet() const;
    /// WAIT_OBJECT_0 once the event is set (an automatic event is taken), WAIT_TIMEOUT, or WAIT_FAILED.
    virtual DWORD Wait(DWORD dwTimeoutMs);
    /// Waits for the first of the events that is set (earlier ones win): WAIT_OBJECT_0 + its index,
    /// WAIT_TIMEOUT or WAIT_FAILED.
    static DWORD WaitForAny(CVLThreadEvent* const* ppEvents, int nCount, DWORD dwTimeoutMs);

private:
    // False when another waiter took an automatic event first.
    bool Take();

    int m_fd = -1;
    bool m_bManualReset;
};
