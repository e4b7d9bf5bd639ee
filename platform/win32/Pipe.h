#pragma once
// An anonymous pipe whose write end goes to a child process. The read end never blocks: a read takes
// only what is waiting, and the end of the pipe is seen once every writer has closed it.

#include "platform/base/WinTypes.h"

class CPipe {
public:
    CPipe() = default;
    ~CPipe() { Close(); }
    CPipe(const CPipe&) = delete;
    CPipe& operator=(const CPipe&) = delete;

    /// Creates both ends, close-on-exec and above the standard descriptors; 0 or a system error number.
    [[nodiscard]] DWORD Create();
    int ReadEnd() const { return m_fdRead; }
    int WriteEnd() const { return m_fdWrite; }
    /// True while the read end is open (it closes itself at the end of the pipe).
    bool IsOpen() const { return m_fdRead >= 0; }
    void CloseRead();
    void CloseWrite();
    void Close();

    /// The bytes waiting, without removing them (0 once the read end is closed).
    [[nodiscard]] DWORD Peek(DWORD& dwAvailable) const;
    /// Reads up to dwSize bytes without waiting; at the end of the pipe it reads 0 and closes the read end.
    [[nodiscard]] DWORD Read(char* pBuffer, DWORD dwSize, DWORD& dwRead);

private:
    int m_fdRead = -1;
    int m_fdWrite = -1;
};
