#include "common/WaitWithEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The system's clock shifted so that it wraps past 2^32 shortly after the wait begins.
TickSource ClockNearWrap(std::uint32_t ticksBeforeWrap) {
    const std::uint32_t offset = 0u - ticksBeforeWrap - SystemTicks();
    return [offset] { return SystemTicks() + offset; };
}

TEST(WaitWithEvents, WaitsTheFullTimeAcrossATickWrap) {
    QElapsedTimer watch;
    watch.start();
    WaitWithEvents(500, ClockNearWrap(100));
    const qint64 elapsed = watch.elapsed();
    // Both clocks count whole milliseconds, read at slightly different moments.
    EXPECT_GE(elapsed, 499);
    EXPECT_LT(elapsed, 1500);
}

TEST(WaitWithEvents, HandlesEventsWhileWaitingAndAtLeastOnce) {
    int fired = 0;
    QTimer::singleShot(50, [&] { ++fired; });
    WaitWithEvents(200);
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
    // A spinning wait would read the clock thousands of times in 300 ms.
    int readings = 0;
    WaitWithEvents(300, [&] {
        ++readings;
        return SystemTicks();
    });
    EXPECT_LT(readings, 50);
}

} // namespace
