#include "common/VLWorkerThread.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Counts the work it is woken for until it is stopped.
class CCountingWorker : public CVLWorkerThread {
public:
    ~CCountingWorker() override { Stop(TRUE); }

    std::atomic<int> m_nWorkItems{0};
    std::atomic<int> m_nRuns{0};

protected:
    DWORD Work() override
    {
        ++m_nRuns;
        while (WaitForWork(INFINITE))
            ++m_nWorkItems;
        return 0;
    }
};

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

TEST(VLWorkerThreadTest, WorksWhenWokenAndEndsWhenStopped)
{
    CCountingWorker worker;
    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.Start());  // already running: still TRUE, no second thread
    worker.SignalWork();
    ASSERT_TRUE(Eventually([&] { return worker.m_nWorkItems == 1; }));
    worker.SignalWork();
    ASSERT_TRUE(Eventually([&] { return worker.m_nWorkItems == 2; }));
    EXPECT_FALSE(worker.IsStopRequested());
    worker.Stop(TRUE);
    EXPECT_TRUE(worker.IsStopRequested());
    EXPECT_FALSE(worker.HasThread());
    EXPECT_EQ(worker.m_nRuns, 1);
}

TEST(VLWorkerThreadTest, StartsAgainAfterAStop)
{
    CCountingWorker worker;
    for (int nCycle = 1; nCycle <= 3; ++nCycle) {
        SCOPED_TRACE(nCycle);
        ASSERT_TRUE(worker.Start());
        EXPECT_FALSE(worker.IsStopRequested());
        worker.SignalWork();
        ASSERT_TRUE(Eventually([&] { return worker.m_nWorkItems == nCycle; }));
        worker.Stop(TRUE);
        EXPECT_FALSE(worker.HasThread());
    }
    EXPECT_EQ(worker.m_nRuns, 3);
}

TEST(VLWorkerThreadTest, WaitingForWorkTellsTimeOutsAndStopsApart)
{
    struct CProbe : CVLWorkerThread {
        DWORD Work() override { return 0; }
    } probe;
    EXPECT_TRUE(probe.WaitForWork(20));  // the time-out passed
    probe.SignalWork();
    EXPECT_TRUE(probe.WaitForWork(0));
    EXPECT_TRUE(probe.WaitForWork(0));  // the work event reset itself: a time-out now
    probe.Stop(FALSE);  // no thread: nothing to stop
    EXPECT_FALSE(probe.IsStopRequested());
}

TEST(VLThreadEventTest, ManualEventsStaySetAndAutomaticOnesResetWhenTaken)
{
    CVLThreadEvent manual(true);
    CVLThreadEvent automatic(false);
    EXPECT_EQ(manual.Wait(0), WAIT_TIMEOUT);
    ASSERT_TRUE(manual.Set());
    ASSERT_TRUE(automatic.Set());
    EXPECT_EQ(manual.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(manual.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(automatic.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(automatic.Wait(0), WAIT_TIMEOUT);
    EXPECT_TRUE(manual.Reset());
    EXPECT_FALSE(manual.IsSet());

    CVLThreadEvent* const events[] = {&manual, &automatic};
    automatic.Set();
    manual.Set();
    EXPECT_EQ(CVLThreadEvent::WaitForAny(events, 2, 0), WAIT_OBJECT_0);  // the earlier one wins
    manual.Reset();
    EXPECT_EQ(CVLThreadEvent::WaitForAny(events, 2, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(CVLThreadEvent::WaitForAny(events, 2, 30), WAIT_TIMEOUT);
}
