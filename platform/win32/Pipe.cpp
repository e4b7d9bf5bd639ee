#include "platform/win32/Pipe.h"

#include "platform/win32/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Moves a descriptor to 3 or above so that placing the child's standard descriptors never overwrites it.
int AboveStandard(int fd)
{
    if (fd > 2)
        return fd;
    int fdHigh = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    return fdHigh;
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

}  // namespace

DWORD CPipe::Create()
{
    Close();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return CSystemError::FromErrno(errno);
    m_fdRead = AboveStandard(fds[0]);
    m_fdWrite = AboveStandard(fds[1]);
    if (m_fdRead < 0 || m_fdWrite < 0 || fcntl(m_fdRead, F_SETFL, O_NONBLOCK) != 0) {
        DWORD dwError = CSystemError::FromErrno(errno);
        Close();
        return dwError;
    }
    return ERROR_SUCCESS;
}

void CPipe::CloseRead()
{
    CloseFd(m_fdRead);
}

void CPipe::CloseWrite()
{
    CloseFd(m_fdWrite);
}

void CPipe::Close()
{
    CloseRead();
    CloseWrite();
}

DWORD CPipe::Peek(DWORD& dwAvailable) const
{
    dwAvailable = 0;
    if (m_fdRead < 0)
        return ERROR_SUCCESS;
    int nAvailable = 0;
    if (ioctl(m_fdRead, FIONREAD, &nAvailable) != 0)
        return CSystemError::FromErrno(errno);
    dwAvailable = static_cast<DWORD>(nAvailable);
    return ERROR_SUCCESS;
}

DWORD CPipe::Read(char* pBuffer, DWORD dwSize, DWORD& dwRead)
{
    dwRead = 0;
    if (m_fdRead < 0)
        return ERROR_SUCCESS;
    ssize_t nRead;
    do
        nRead = read(m_fdRead, pBuffer, dwSize);
    while (nRead < 0 && errno == EINTR);
    if (nRead < 0)
        return errno == EAGAIN ? ERROR_SUCCESS : CSystemError::FromErrno(errno);
    if (nRead == 0 && dwSize > 0)
        CloseRead();
    dwRead = static_cast<DWORD>(nRead);
    return ERROR_SUCCESS;
}
