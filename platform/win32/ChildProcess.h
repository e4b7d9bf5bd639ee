#pragma once
// A program started without a shell, in a process group of its own, with standard input on the null
// device and standard output and error on given descriptors. The program, its arguments and the folder
// are code page texts; the program sees them in UTF-8 (the program and folder as native paths).

#include "platform/mfc/String.h"

#include <vector>

class CChildProcess {
public:
    /// Standard output or error descriptors: a real descriptor, or one of these.
    static constexpr int kNullDevice = -1;
    static constexpr int kInherit = -2;
    /// How long a terminated program has to end on its own before it is killed.
    static constexpr int kTerminateGraceMs = 2000;

    enum class EWait { Ended, Ready, TimedOut, Failed };

    CChildProcess() = default;
    /// A program still running is terminated and reaped: nothing is left behind.
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    /// Programs started from here on are killed when the thread that started them ends, the caller's
    /// process killed included: a program the caller waits for must not outlive it.
    void SetEndsWithCaller(bool bEnds) { m_bEndsWithCaller = bEnds; }

    /// Starts the program (found on PATH when the name has no "/") with argv[0] = the program and the
    /// arguments after it; an empty folder keeps the caller's. 0 or a system error number.
    [[nodiscard]] DWORD Start(const CString& strProgram, const std::vector<CString>& arguments,
                              const CString& strFolder, int fdStdOut, int fdStdErr);

    DWORD GetProcessId() const { return static_cast<DWORD>(m_pid); }
    /// The exit status once the program has ended; a program ended by a signal gives 128 + the signal.
    DWORD GetExitCode() const { return m_dwExitCode; }
    bool IsRunning() const { return m_pid > 0; }

    /// Reaps the program without waiting when it has ended; true once it has ended.
    bool HasEnded();
    /// Waits up to nTimeoutMs (-1 = no limit) for the program to end or for input on one of fds.
    EWait Wait(int nTimeoutMs, const std::vector<int>& fds = {});
    /// Waits without limit and reaps the program.
    void WaitForEnd();
    /// Asks the whole process group to end, kills it after the grace period and reaps the program.
    void Terminate(int nGraceMs = kTerminateGraceMs);
    /// Leaves the program running; it is reaped in the background when it ends.
    void Detach();

private:
    void Reaped(int nStatus);

    int m_pid = -1;
    int m_fdPid = -1;
    DWORD m_dwExitCode = 0;
    bool m_bEndsWithCaller = false;
};
