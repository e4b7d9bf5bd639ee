#include "common/VLThreadEvent.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <vector>

CVLThreadEvent::CVLThreadEvent(bool bManualReset, bool bInitiallySet)
    : m_fd(eventfd(bInitiallySet ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_bManualReset(bManualReset)
{}

CVLThreadEvent::~CVLThreadEvent()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool CVLThreadEvent::Set()
{
    const eventfd_t one = 1;
    return m_fd >= 0 && write(m_fd, &one, sizeof one) == sizeof one;
}

bool CVLThreadEvent::Reset()
{
    eventfd_t value = 0;
    return m_fd >= 0 && (read(m_fd, &value, sizeof value) == sizeof value || errno == EAGAIN);
}

bool CVLThreadEvent::IsSet() const
{
    pollfd polled{m_fd, POLLIN, 0};
    return m_fd >= 0 && poll(&polled, 1, 0) == 1;
}

bool CVLThreadEvent::Take()
{
    if (m_bManualReset)
        return true;
    eventfd_t value = 0;
    return read(m_fd, &value, sizeof value) == sizeof value;
}

DWORD CVLThreadEvent::Wait(DWORD dwTimeoutMs)
{
    CVLThreadEvent* pThis = this;
    return WaitForAny(&pThis, 1, dwTimeoutMs);
}

DWORD CVLThreadEvent::WaitForAny(CVLThreadEvent* const* ppEvents, int nCount, DWORD dwTimeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(dwTimeoutMs == INFINITE ? 0 : dwTimeoutMs);
    std::vector<pollfd> polled(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        if (ppEvents[i]->m_fd < 0)
            return WAIT_FAILED;
        polled[static_cast<size_t>(i)] = {ppEvents[i]->m_fd, POLLIN, 0};
    }
    for (;;) {
        int nTimeout = -1;
        if (dwTimeoutMs != INFINITE) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            nTimeout = left > 0 ? static_cast<int>(left) : 0;
        }
        const int nReady = poll(polled.data(), polled.size(), nTimeout);
        if (nReady < 0 && errno != EINTR)
            return WAIT_FAILED;
        if (nReady == 0)
            return WAIT_TIMEOUT;
        for (int i = 0; nReady > 0 && i < nCount; ++i)
            if (polled[static_cast<size_t>(i)].revents != 0 && ppEvents[i]->Take())
                return WAIT_OBJECT_0 + static_cast<DWORD>(i);
    }
}
