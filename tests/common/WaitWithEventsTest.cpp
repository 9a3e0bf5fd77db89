#include "common/WaitWithEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// The system's clock shifted so that it wraps past 2^32 shortly after the wait begins.
TickSource ClockNearWrap(std::uint32_t ticksBeforeWrap) {
    const std::uint32_t offset = 0u - ticksBeforeWrap - SystemTicks();
    return [offset] { return SystemTicks() + offset; };
}

TEST(WaitWithEvents, WaitsTheFullTimeAcrossATickWrap) {
    QElapsedTimer watch;
    watch.start();
    WaitWithEvents(200, ClockNearWrap(50));
    const qint64 elapsed = watch.elapsed();
    // Both clocks count whole milliseconds, read at slightly different moments.
    EXPECT_GE(elapsed, 199);
    EXPECT_LT(elapsed, 5000); // a busy machine may wake the wait late, never years late
}

TEST(WaitWithEvents, HandlesEventsWhileWaitingAndAtLeastOnce) {
    int fired = 0;
    QTimer::singleShot(20, [&] { ++fired; });
    WaitWithEvents(100);
    EXPECT_EQ(fired, 1);

    // Even a wait of no time dispatches what is already pending.
    for (int duration : {0, -5}) {
        bool posted = false;
        QMetaObject::invokeMethod(
            qApp, [&] { posted = true; }, Qt::QueuedConnection);
        WaitWithEvents(duration);
        EXPECT_TRUE(posted) << duration;
    }
}

TEST(WaitWithEvents, SleepsInsteadOfSpinning) {
    // A spinning wait would read the clock thousands of times in 100 ms.
    int readings = 0;
    WaitWithEvents(100, [&] {
        ++readings;
        return SystemTicks();
    });
    EXPECT_LT(readings, 50);
}

// A wait host that cancels once asked to.
class TestHost : public WaitHost {
public:
    bool cancel = false;
    bool Cancelled() override { return cancel; }
    QEventLoop::ProcessEventsFlags Events() override { return QEventLoop::AllEvents; }
};

TEST(RunWithEvents, ABlockingTaskRunsAsideWhileEventsGoOnAndEndsByCancelOrTimeOut) {
    using namespace std::chrono_literals;
    TestHost host;
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);

    // A task that blocks for 150 ms: the loop keeps turning meanwhile and sees its result.
    auto result = std::make_shared<std::atomic<int>>(0);
    EXPECT_EQ(RunWithEvents(
                  [result] {
                      std::this_thread::sleep_for(150ms);
                      *result = 42;
                  },
                  5000, host, SystemTicks),
              SocketWait::Ready);
    EXPECT_EQ(*result, 42);
    EXPECT_GE(ticks, 2); // a busy machine may fire the ticker less often, but it does fire

    // Cancel and a time-out return without the task; it finishes later on its own. The task
    // takes far longer than the cancel and the time-out, so a busy machine cannot let it end
    // before they do.
    auto late = std::make_shared<std::atomic<int>>(0);
    const auto slow = [late] {
        std::this_thread::sleep_for(1500ms);
        ++*late;
    };
    QTimer::singleShot(30, [&] { host.cancel = true; });
    EXPECT_EQ(RunWithEvents(slow, 5000, host, SystemTicks), SocketWait::Cancelled);
    host.cancel = false;
    EXPECT_EQ(RunWithEvents(slow, 50, host, SystemTicks), SocketWait::TimedOut);
    EXPECT_EQ(*late, 0);
    for (int i = 0; i < 1000 && *late < 2; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(*late, 2);
}

} // namespace
