#include "platform/win32/ChildProcess.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/stat.h>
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

class CSpawnSetup {
public:
    CSpawnSetup()
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attr);
    }
    ~CSpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attr);
    }
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    int Prepare(int fdStdOut, int fdStdErr, const std::string& strFolder)
    {
        int nError = 0;
        // The output descriptors first: opening the null device on 0 must not replace one of them.
        nError = nError ? nError : PlaceOutput(fdStdOut, STDOUT_FILENO);
        nError = nError ? nError : PlaceOutput(fdStdErr, STDERR_FILENO);
        nError = nError ? nError : posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        nError = nError ? nError : posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
        if (!nError && !strFolder.empty())
            nError = posix_spawn_file_actions_addchdir_np(&m_actions, strFolder.c_str());
        return nError ? nError : PrepareAttributes();
    }

    posix_spawn_file_actions_t* Actions() { return &m_actions; }
    posix_spawnattr_t* Attributes() { return &m_attr; }

private:
    int PlaceOutput(int fd, int fdTarget)
    {
        if (fd == CChildProcess::kInherit)
            return 0;
        if (fd == CChildProcess::kNullDevice)
            return posix_spawn_file_actions_addopen(&m_actions, fdTarget, "/dev/null", O_WRONLY, 0);
        return posix_spawn_file_actions_adddup2(&m_actions, fd, fdTarget);
    }

    int PrepareAttributes()
    {
        sigset_t empty;
        sigset_t defaults;
        sigemptyset(&empty);
        sigemptyset(&defaults);
        for (int nSignal : kDefaultSignals)
            sigaddset(&defaults, nSignal);
        int nError = posix_spawnattr_setpgroup(&m_attr, 0);
        nError = nError ? nError : posix_spawnattr_setsigmask(&m_attr, &empty);
        nError = nError ? nError : posix_spawnattr_setsigdefault(&m_attr, &defaults);
        return nError ? nError
                      : posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                              POSIX_SPAWN_SETSIGDEF);
    }

    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attr;
};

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

DWORD CChildProcess::Start(const CString& strProgram, const std::vector<CString>& arguments,
                           const CString& strFolder, int fdStdOut, int fdStdErr)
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

    CSpawnSetup setup;
    int nError = setup.Prepare(fdStdOut, fdStdErr, strFolderUtf8);
    pid_t pid = -1;
    if (!nError)
        nError = posix_spawnp(&pid, argv[0].c_str(), setup.Actions(), setup.Attributes(), argvPointers.data(), environ);
    if (nError)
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
