#pragma once
// Ends the test program with a message when the guarded scope has not ended in time: a read that waits
// on a FIFO, or one that never ends, fails the run instead of holding it forever.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class CHangGuard {
public:
    explicit CHangGuard(std::string strWhat, std::chrono::seconds timeout = std::chrono::seconds(20))
        : m_strWhat(std::move(strWhat)),
          m_timeout(timeout)
    {
        m_Watcher = std::thread([this] { Watch(); });
    }
    ~CHangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_bDone = true;
        }
        m_Ended.notify_one();
        m_Watcher.join();
    }
    CHangGuard(const CHangGuard&) = delete;
    CHangGuard& operator=(const CHangGuard&) = delete;

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        if (m_Ended.wait_for(lock, m_timeout, [this] { return m_bDone; }))
            return;
        std::fprintf(stderr, "FAILED: %s did not end within %lld s\n", m_strWhat.c_str(),
                     static_cast<long long>(m_timeout.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    std::string m_strWhat;
    std::chrono::seconds m_timeout;
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    bool m_bDone = false;
    std::thread m_Watcher;
};
