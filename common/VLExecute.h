#pragma once
// Runs an outside console program without a shell or a window, hands its standard output and standard
// error to a receiver while it runs, and returns its exit code. The receiver can cancel the run; on a
// cancel the program's whole process group is asked to end, then killed, and always reaped.

#include "platform/mfc/String.h"
#include "platform/win32/Pipe.h"

class CChildProcess;

class CVLExecute {
public:
    /// Characters a command line may take, with its terminating zero.
    static constexpr int kCommandLineSize = 32768;
    /// Bytes of one piece of output handed to a receiver.
    static constexpr int kPieceSize = 4096;
    /// Working folders of this many characters or more are refused.
    static constexpr int kMaxFolderLength = 260;
    /// How long one wait for output or the program's end lasts before the receiver's idle step.
    static constexpr int kWaitStepMs = 100;

    class CRedirectReceiver {
    public:
        /// A piece of standard output, zero-terminated, exactly as the program wrote it (a piece can end
        /// inside a line; a NUL byte ends what is seen of the piece). FALSE asks the runner to stop.
        virtual bool OnStdOut(const char* pszText) = 0;
        /// The same for standard error.
        virtual bool OnStdErr(const char* pszText) = 0;
        /// TRUE ends the run.
        virtual bool IsCancelled() = 0;
        /// Called between waits to keep the user interface alive.
        virtual void OnIdle() = 0;
        virtual ~CRedirectReceiver() = default;
    };

    /// Collects the output in strings (either may be null); never cancels; pumps events when idle.
    class CStringReceiver : public CRedirectReceiver {
    public:
        CStringReceiver(CString* pStdOut, CString* pStdErr) : m_pStdOut(pStdOut), m_pStdErr(pStdErr) {}
        bool OnStdOut(const char* pszText) override;
        bool OnStdErr(const char* pszText) override;
        bool IsCancelled() override { return false; }
        void OnIdle() override { PumpWaitMessages(); }

    private:
        CString* m_pStdOut;
        CString* m_pStdErr;
    };

    /// The two pipes of a run: created at construction (m_bFailed when that failed), closed at the end.
    class CPipes {
    public:
        CPipes();
        CPipes(const CPipes&) = delete;
        CPipes& operator=(const CPipes&) = delete;
        /// Once the program has the write ends, closing ours lets the pipes' end be seen.
        void CloseWriteEnds();
        void Close();

        CPipe m_StdOut;
        CPipe m_StdErr;
        bool m_bFailed = false;
    };

    /// Starts the program with the arguments (a Windows command-line text, split by Windows' rules) in
    /// the working folder (empty = the caller's). 0, or 1223 for a cancel or a refused piece, 6 when the
    /// pipes cannot be made, 87 / 122 for arguments or a folder beyond the limits, 267 for a folder that
    /// does not exist, or the system error of starting (2 for a program that does not exist) or of a
    /// pipe. The first non-zero result is kept. The exit code is the program's (128 + signal when a
    /// signal ended it).
    [[nodiscard]] static int Run(CRedirectReceiver& receiver, const char* pszProgram, const char* pszArgs,
                                 const char* pszFolder, DWORD* pdwExitCode = nullptr, DWORD* pdwProcessId = nullptr);
    /// Run with a CStringReceiver over the two strings.
    [[nodiscard]] static int RunToStrings(CString* pStdOut, CString* pStdErr, const char* pszProgram,
                                          const char* pszArgs, const char* pszFolder, DWORD* pdwExitCode = nullptr,
                                          DWORD* pdwProcessId = nullptr);
    /// Starts the program with this process's standard output and error; with bWait, waits for its end
    /// while pumping events and reads its exit code. Same checks and results as Run.
    [[nodiscard]] static int RunAndWait(const char* pszProgram, const char* pszArgs, const char* pszFolder, BOOL bWait,
                                        DWORD* pdwExitCode = nullptr, DWORD* pdwProcessId = nullptr);
    /// "\"program\" arguments", or the bare program without arguments. 87 when the arguments alone
    /// exceed the buffer, 122 when the whole line does.
    [[nodiscard]] static int BuildCommandLine(CString& strCommandLine, int nBufferSize, const char* pszProgram,
                                              const char* pszArgs);
    /// Hands what waits in the pipes (standard output first) to the receiver in pieces of up to
    /// nBufferSize - 1 bytes; never waits. 0, 1223 when a piece was refused, or a pipe's system error.
    [[nodiscard]] static int ReadPipes(CRedirectReceiver& receiver, CPipes& pipes, char* pBuffer, int nBufferSize);
    /// Dispatches pending user-interface events; none is thrown away.
    static void PumpWaitMessages();

private:
    static int CheckStart(const char* pszProgram, const char* pszArgs, const char* pszFolder);
    static int WaitWhileReading(CRedirectReceiver& receiver, CChildProcess& process, CPipes& pipes, char* pBuffer,
                                int nBufferSize);
};
