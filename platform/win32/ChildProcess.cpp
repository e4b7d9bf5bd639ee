#include "platform/win32/ChildProcess.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Signals a caller may ignore or block that the program must find at their defaults.
constexpr int kDefaultSignals[] = {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGTSTP, SIGTTIN, SIGTTOU};

// The status could not be read (someone else reaped the program): report a failure, never success.
constexpr int kStatusLost = -1;
constexpr DWORD kExitCodeLost = 0xFFFFFFFF;

// Where execvp would look for the program: the name itself when it holds a "/", else each folder of PATH.
std::vector<std::string> ProgramCandidates(const std::string& strProgram)
{
    if (strProgram.empty() || strProgram.find('/') != std::string::npos)
        return {strProgram};
    const char* pszPath = std::getenv("PATH");
    const std::string strPath = pszPath ? pszPath : "/bin:/usr/bin";
    std::vector<std::string> candidates;
    for (size_t nStart = 0; nStart <= strPath.size();) {
        size_t nEnd = strPath.find(':', nStart);
        if (nEnd == std::string::npos)
            nEnd = strPath.size();
        const std::string strFolder = nEnd > nStart ? strPath.substr(nStart, nEnd - nStart) : ".";
        candidates.push_back(strFolder + "/" + strProgram);
        nStart = nEnd + 1;
    }
    return candidates;
}

// Everything the new process needs, prepared before the fork: after it only calls that are safe in the
// child of a process with threads may run.
struct SSpawnPlan {
    std::vector<std::string> candidates;
    std::vector<char*> argv;
    std::string strFolder;
    int fdStdOut = CChildProcess::kNullDevice;
    int fdStdErr = CChildProcess::kNullDevice;
    bool bEndsWithCaller = false;
    pid_t pidCaller = 0;
};

[[noreturn]] void FailInChild(int fdReport)
{
    const int nError = errno;
    (void)!write(fdReport, &nError, sizeof nError);
    _exit(127);
}

// fd on fdTarget, open across the exec: the null device for kNullDevice, nothing for kInherit.
bool PlaceInChild(int fd, int fdTarget, int nNullFlags)
{
    if (fd == CChildProcess::kInherit)
        return true;
    if (fd == CChildProcess::kNullDevice) {
        const int fdNull = open("/dev/null", nNullFlags);
        if (fdNull < 0)
            return false;
        if (fdNull == fdTarget)
            return true;
        const bool bPlaced = dup2(fdNull, fdTarget) >= 0;
        close(fdNull);
        return bPlaced;
    }
    if (fd == fdTarget)
        return fcntl(fd, F_SETFD, 0) == 0;
    return dup2(fd, fdTarget) >= 0;
}

[[noreturn]] void RunChild(const SSpawnPlan& plan, int fdReport)
{
    if (setpgid(0, 0) != 0)
        FailInChild(fdReport);
    // The program dies with the thread that started it, also when the whole caller is killed (SIGKILL
    // ends no group but its own process); the check closes the gap of a caller that died before.
    if (plan.bEndsWithCaller && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != plan.pidCaller))
        _exit(127);
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    for (int nSignal : kDefaultSignals)
        sigaction(nSignal, &defaultAction, nullptr);
    sigset_t empty;
    sigemptyset(&empty);
    sigprocmask(SIG_SETMASK, &empty, nullptr);
    // The output descriptors first: opening the null device on 0 must not replace one of them.
    if (!PlaceInChild(plan.fdStdOut, STDOUT_FILENO, O_WRONLY) ||
        !PlaceInChild(plan.fdStdErr, STDERR_FILENO, O_WRONLY) ||
        !PlaceInChild(CChildProcess::kNullDevice, STDIN_FILENO, O_RDONLY))
        FailInChild(fdReport);
    if (fdReport > STDERR_FILENO + 1)
        close_range(STDERR_FILENO + 1, static_cast<unsigned>(fdReport - 1), 0);
    close_range(static_cast<unsigned>(fdReport + 1), ~0u, 0);
    if (!plan.strFolder.empty() && chdir(plan.strFolder.c_str()) != 0)
        FailInChild(fdReport);
    // As execvp: a name that is nowhere goes on to the next folder, one found but not allowed to run is
    // the answer unless a later one runs, any other failure is the answer at once.
    bool bDenied = false;
    for (const std::string& strCandidate : plan.candidates) {
        execve(strCandidate.c_str(), plan.argv.data(), environ);
        if (errno == EACCES)
            bDenied = true;
        else if (errno != ENOENT && errno != ENOTDIR)
            FailInChild(fdReport);
    }
    const int nError = bDenied ? EACCES : ENOENT;
    errno = nError;
    FailInChild(fdReport);
}

// Starts the plan in a new process; 0 and its id, or the errno that stopped it before its program ran.
// vfork: the new process borrows this one's memory until its exec, so a large caller (a build holding
// tens of thousands of entries) pays no copy of its page tables per program. Until then the child only
// makes system calls on data prepared before, and this thread waits.
int Spawn(const SSpawnPlan& plan, pid_t& pid)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return errno;
    pid = vfork();
    if (pid == 0) {
        close(fds[0]);
        RunChild(plan, fds[1]);
    }
    const int nForkError = pid < 0 ? errno : 0;
    close(fds[1]);
    if (nForkError) {
        close(fds[0]);
        return nForkError;
    }
    int nError = 0;
    ssize_t nRead;
    do
        nRead = read(fds[0], &nError, sizeof nError);
    while (nRead < 0 && errno == EINTR);
    close(fds[0]);
    if (nRead != static_cast<ssize_t>(sizeof nError))
        return 0;  // the exec closed the pipe: the program runs
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return nError ? nError : ENOEXEC;
}

bool IsFolder(const std::string& strPath)
{
    struct stat st;
    return stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int PollRetrying(std::vector<pollfd>& fds, int nTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    for (;;) {
        int nReady = poll(fds.data(), fds.size(), nTimeoutMs);
        if (nReady >= 0 || errno != EINTR)
            return nReady;
        if (nTimeoutMs >= 0) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            nTimeoutMs = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
    }
}

}  // namespace

CChildProcess::~CChildProcess()
{
    if (IsRunning())
        Terminate();
}

DWORD CChildProcess::Start(const CString& strProgram, const std::vector<CString>& arguments, const CString& strFolder,
                           int fdStdOut, int fdStdErr)
{
    if (IsRunning())
        return ERROR_INVALID_PARAMETER;
    const std::string strFolderUtf8 = ToNativePath(strFolder.Str());
    if (!strFolderUtf8.empty() && !IsFolder(strFolderUtf8))
        return ERROR_DIRECTORY;

    std::vector<std::string> argv;
    argv.reserve(arguments.size() + 1);
    argv.push_back(ToNativePath(strProgram.Str()));
    for (const CString& strArg : arguments)
        argv.push_back(CCodePage::ToUtf8(strArg.Str()));
    std::vector<char*> argvPointers;
    for (std::string& strArg : argv)
        argvPointers.push_back(strArg.data());
    argvPointers.push_back(nullptr);

    SSpawnPlan plan;
    plan.candidates = ProgramCandidates(argv[0]);
    plan.argv = std::move(argvPointers);
    plan.strFolder = strFolderUtf8;
    plan.fdStdOut = fdStdOut;
    plan.fdStdErr = fdStdErr;
    plan.bEndsWithCaller = m_bEndsWithCaller;
    plan.pidCaller = getpid();
    pid_t pid = -1;
    if (const int nError = Spawn(plan, pid))
        return CSystemError::FromErrno(nError);

    m_pid = pid;
    m_dwExitCode = 0;
    m_fdPid = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));  // without it, waits fall back to their time-out
    return ERROR_SUCCESS;
}

void CChildProcess::Reaped(int nStatus)
{
    if (nStatus == kStatusLost)
        m_dwExitCode = kExitCodeLost;
    else if (WIFEXITED(nStatus))
        m_dwExitCode = static_cast<DWORD>(WEXITSTATUS(nStatus));
    else if (WIFSIGNALED(nStatus))
        m_dwExitCode = 128 + static_cast<DWORD>(WTERMSIG(nStatus));
    m_pid = -1;
    if (m_fdPid >= 0)
        close(m_fdPid);
    m_fdPid = -1;
}

bool CChildProcess::HasEnded()
{
    if (!IsRunning())
        return true;
    int nStatus = 0;
    pid_t nDone;
    do
        nDone = waitpid(m_pid, &nStatus, WNOHANG);
    while (nDone < 0 && errno == EINTR);
    if (nDone == 0)
        return false;
    Reaped(nDone > 0 ? nStatus : kStatusLost);
    return true;
}

CChildProcess::EWait CChildProcess::Wait(int nTimeoutMs, const std::vector<int>& fds)
{
    if (HasEnded())
        return EWait::Ended;
    std::vector<pollfd> polled;
    for (int fd : fds)
        polled.push_back({fd, POLLIN, 0});
    if (m_fdPid >= 0)
        polled.push_back({m_fdPid, POLLIN, 0});
    const int nReady = PollRetrying(polled, nTimeoutMs);
    if (nReady < 0)
        return EWait::Failed;
    if (m_fdPid >= 0 && polled.back().revents != 0)
        return EWait::Ended;
    return nReady > 0 ? EWait::Ready : EWait::TimedOut;
}

void CChildProcess::WaitForEnd()
{
    if (!IsRunning())
        return;
    int nStatus = 0;
    pid_t nDone;
    do
        nDone = waitpid(m_pid, &nStatus, 0);
    while (nDone < 0 && errno == EINTR);
    Reaped(nDone > 0 ? nStatus : kStatusLost);
}

void CChildProcess::Terminate(int nGraceMs)
{
    if (!IsRunning())
        return;
    const pid_t pidGroup = m_pid;
    kill(-pidGroup, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nGraceMs);
    while (!HasEnded()) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Without a process descriptor the wait only times out: keep the steps short.
        Wait(m_fdPid >= 0 ? static_cast<int>(left.count()) : std::min<int>(static_cast<int>(left.count()), 20));
    }
    // Members of the group that outlived the grace period, the program itself or its children.
    kill(-pidGroup, SIGKILL);
    WaitForEnd();
}

void CChildProcess::Detach()
{
    if (!IsRunning())
        return;
    std::thread([pid = m_pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    m_pid = -1;
    if (m_fdPid >= 0)
        close(m_fdPid);
    m_fdPid = -1;
}
