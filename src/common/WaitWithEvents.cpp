#include "common/WaitWithEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

std::uint32_t SystemTicks() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(now.count());
}

void WaitWithEvents(int milliseconds, const TickSource& ticks) {
    const std::uint32_t start = ticks();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (milliseconds <= 0)
        return;
    const auto wanted = static_cast<std::uint32_t>(milliseconds);
    for (;;) {
        const std::uint32_t elapsed = TicksElapsed(start, ticks());
        if (elapsed >= wanted)
            return;
        // Sleep until the rest has passed or an event arrives; the timer wakes the loop.
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(wanted - elapsed), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec(QEventLoop::AllEvents);
    }
}
