#include "common/VLExecute.h"

#include "platform/ui/UserInterface.h"
#include "platform/win32/ChildProcess.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WinCommandLine.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void KeepFirst(int& nResult, int nNext)
{
    if (nResult == 0)
        nResult = nNext;
}

int Length(const char* psz)
{
    return psz ? static_cast<int>(std::strlen(psz)) : 0;
}

}  // namespace

bool CVLExecute::CStringReceiver::OnStdOut(const char* pszText)
{
    if (m_pStdOut)
        *m_pStdOut += pszText;
    return true;
}

bool CVLExecute::CStringReceiver::OnStdErr(const char* pszText)
{
    if (m_pStdErr)
        *m_pStdErr += pszText;
    return true;
}

CVLExecute::CPipes::CPipes()
{
    m_bFailed = m_StdOut.Create() != ERROR_SUCCESS || m_StdErr.Create() != ERROR_SUCCESS;
}

void CVLExecute::CPipes::CloseWriteEnds()
{
    m_StdOut.CloseWrite();
    m_StdErr.CloseWrite();
}

void CVLExecute::CPipes::Close()
{
    m_StdOut.Close();
    m_StdErr.Close();
}

int CVLExecute::BuildCommandLine(CString& strCommandLine, int nBufferSize, const char* pszProgram, const char* pszArgs)
{
    strCommandLine.Empty();
    const int nArgs = Length(pszArgs);
    if (nArgs >= nBufferSize)
        return ERROR_INVALID_PARAMETER;
    CString strLine;
    if (nArgs > 0)
        strLine.Format("\"%s\" %s", pszProgram ? pszProgram : "", pszArgs);
    else
        strLine = pszProgram;
    if (strLine.GetLength() >= nBufferSize)
        return ERROR_INSUFFICIENT_BUFFER;
    strCommandLine = strLine;
    return ERROR_SUCCESS;
}

int CVLExecute::CheckStart(const char* pszProgram, const char* pszArgs, const char* pszFolder)
{
    CString strCommandLine;
    if (int nResult = BuildCommandLine(strCommandLine, kCommandLineSize, pszProgram, pszArgs))
        return nResult;
    return Length(pszFolder) >= kMaxFolderLength ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
}

int CVLExecute::Run(CRedirectReceiver& receiver, const char* pszProgram, const char* pszArgs, const char* pszFolder,
                    DWORD* pdwExitCode, DWORD* pdwProcessId)
{
    if (receiver.IsCancelled())
        return ERROR_CANCELLED;
    if (int nResult = CheckStart(pszProgram, pszArgs, pszFolder))
        return nResult;
    CPipes pipes;
    if (pipes.m_bFailed)
        return ERROR_INVALID_HANDLE;
    CChildProcess process;
    process.SetEndsWithCaller(true);
    if (DWORD dwError = process.Start(pszProgram, CWinCommandLine::SplitArguments(pszArgs), pszFolder,
                                      pipes.m_StdOut.WriteEnd(), pipes.m_StdErr.WriteEnd()))
        return static_cast<int>(dwError);
    pipes.CloseWriteEnds();
    if (pdwExitCode)
        *pdwExitCode = 0;
    if (pdwProcessId)
        *pdwProcessId = process.GetProcessId();

    std::vector<char> buffer(kPieceSize + 1);
    const int nBufferSize = static_cast<int>(buffer.size());
    int nResult = WaitWhileReading(receiver, process, pipes, buffer.data(), nBufferSize);
    // Whatever ended the loop, the program is gone now: nothing is left running or unreaped.
    process.Terminate();
    KeepFirst(nResult, ReadPipes(receiver, pipes, buffer.data(), nBufferSize));
    if (pdwExitCode)
        *pdwExitCode = process.GetExitCode();
    return nResult;
}

int CVLExecute::WaitWhileReading(CRedirectReceiver& receiver, CChildProcess& process, CPipes& pipes, char* pBuffer,
                                 int nBufferSize)
{
    int nResult = 0;
    for (;;) {
        KeepFirst(nResult, ReadPipes(receiver, pipes, pBuffer, nBufferSize));
        if (receiver.IsCancelled())
            KeepFirst(nResult, ERROR_CANCELLED);
        if (nResult != 0 || process.HasEnded())
            return nResult;
        std::vector<int> fds;
        for (const CPipe* pPipe : {&pipes.m_StdOut, &pipes.m_StdErr})
            if (pPipe->IsOpen())
                fds.push_back(pPipe->ReadEnd());
        if (process.Wait(kWaitStepMs, fds) == CChildProcess::EWait::Failed)
            return ERROR_GEN_FAILURE;
        receiver.OnIdle();
    }
}

int CVLExecute::ReadPipes(CRedirectReceiver& receiver, CPipes& pipes, char* pBuffer, int nBufferSize)
{
    using FnPiece = bool (CRedirectReceiver::*)(const char*);
    const std::pair<CPipe*, FnPiece> kOutputs[] = {
        {&pipes.m_StdOut, &CRedirectReceiver::OnStdOut},
        {&pipes.m_StdErr, &CRedirectReceiver::OnStdErr},
    };
    const DWORD dwPiece = static_cast<DWORD>(nBufferSize - 1);
    int nResult = 0;
    for (const auto& [pPipe, pfnPiece] : kOutputs) {
        DWORD dwWaiting = 0;
        if (DWORD dwError = pPipe->Peek(dwWaiting))
            return nResult ? nResult : static_cast<int>(dwError);
        // With nothing waiting, one read still runs: it tells an open pipe from one whose end has come.
        do {
            std::memset(pBuffer, 0, static_cast<size_t>(nBufferSize));
            DWORD dwRead = 0;
            if (DWORD dwError = pPipe->Read(pBuffer, dwWaiting ? std::min(dwWaiting, dwPiece) : dwPiece, dwRead))
                return nResult ? nResult : static_cast<int>(dwError);
            if (dwRead == 0)
                break;
            if (!(receiver.*pfnPiece)(pBuffer))
                KeepFirst(nResult, ERROR_CANCELLED);
            dwWaiting -= std::min(dwWaiting, dwRead);
        } while (dwWaiting > 0);
    }
    return nResult;
}

void CVLExecute::PumpWaitMessages()
{
    GetUserInterface().PumpMessages();
}

int CVLExecute::RunToStrings(CString* pStdOut, CString* pStdErr, const char* pszProgram, const char* pszArgs,
                             const char* pszFolder, DWORD* pdwExitCode, DWORD* pdwProcessId)
{
    CStringReceiver receiver(pStdOut, pStdErr);
    return Run(receiver, pszProgram, pszArgs, pszFolder, pdwExitCode, pdwProcessId);
}

int CVLExecute::RunAndWait(const char* pszProgram, const char* pszArgs, const char* pszFolder, BOOL bWait,
                           DWORD* pdwExitCode, DWORD* pdwProcessId)
{
    if (int nResult = CheckStart(pszProgram, pszArgs, pszFolder))
        return nResult;
    CChildProcess process;
    process.SetEndsWithCaller(bWait != FALSE);
    if (DWORD dwError = process.Start(pszProgram, CWinCommandLine::SplitArguments(pszArgs), pszFolder,
                                      CChildProcess::kInherit, CChildProcess::kInherit))
        return static_cast<int>(dwError);
    if (pdwExitCode)
        *pdwExitCode = 0;
    if (pdwProcessId)
        *pdwProcessId = process.GetProcessId();
    if (!bWait) {
        process.Detach();
        return ERROR_SUCCESS;
    }
    while (!process.HasEnded()) {
        process.Wait(kWaitStepMs);
        PumpWaitMessages();
    }
    if (pdwExitCode)
        *pdwExitCode = process.GetExitCode();
    return ERROR_SUCCESS;
}
