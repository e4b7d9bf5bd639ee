/*
 * Runs the desktop's opener on a file as a child process and condenses the outcome into one
 * shell-execute code. A start that fails is mapped from its system error, and an opener that ends
 * is mapped from its exit code. One still running at the deadline is detached and counted as
 * started.
 */
#include "platform/win32/ShellExecute.h"

#include "platform/ui/UserInterface.h"
#include "platform/win32/ChildProcess.h"
#include "platform/win32/SystemError.h"

#include <chrono>
#include <cstring>

namespace {

// Has to stay above 32, since the SE_ERR codes end at 32 and callers tell success by that limit.
constexpr INT_PTR kStarted = 42;
constexpr int kPumpStepMs = 100;

// The opener's exit codes: 2 file missing, 3 no method to open it, 4 the handler failed, 5 no read access.
INT_PTR FromOpenerExitCode(DWORD dwExitCode)
{
    switch (dwExitCode) {
    case 0:
        return kStarted;
    case 2:
        return SE_ERR_FNF;
    case 3:
        return SE_ERR_NOASSOC;
    case 5:
        return SE_ERR_ACCESSDENIED;
    default:
        return SE_ERR_ASSOCINCOMPLETE;
    }
}

// A missing file here is the opener program itself; a missing document shows up only later, as
// exit code 2.
INT_PTR FromStartError(DWORD dwError)
{
    switch (dwError) {
    case ERROR_FILE_NOT_FOUND:
        return SE_ERR_NOASSOC;  // no opener installed
    case ERROR_ACCESS_DENIED:
        return SE_ERR_ACCESSDENIED;
    case ERROR_NOT_ENOUGH_MEMORY:
        return SE_ERR_OOM;
    default:
        return SE_ERR_OUT_OF_RESOURCES;
    }
}

}  // namespace

INT_PTR ShellExecute(const char* pszVerb, const CString& strFile)
{
    if (pszVerb && *pszVerb && std::strcmp(pszVerb, "open") != 0)
        return SE_ERR_NOASSOC;
    // The opener takes a leading dash for an option of its own.
    const CString strTarget = strFile.Left(1) == "-" ? "./" + strFile : strFile;
    CChildProcess opener;
    if (DWORD dwError =
            opener.Start(kDesktopOpener, {strTarget}, "", CChildProcess::kNullDevice, CChildProcess::kNullDevice))
        return FromStartError(dwError);
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDesktopOpenerWaitMs);
    while (!opener.HasEnded()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            opener.Detach();
            return kStarted;
        }
        opener.Wait(kPumpStepMs);
        GetUserInterface().PumpMessages();
    }
    return FromOpenerExitCode(opener.GetExitCode());
}
