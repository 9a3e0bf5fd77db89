#include "common/WaitWithEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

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
        // A loop refuses to run once the application is quitting: waiting on would only spin.
        if (loop.exec(QEventLoop::AllEvents) < 0)
            return;
    }
}

SocketWait WaitForSocketWithEvents(int fd, bool forWrite, int timeoutMs, WaitHost& host,
                                   const TickSource& ticks) {
    // A socket that is ready already needs no wait, whatever the host would say.
    pollfd now{fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
    if (::poll(&now, 1, 0) > 0)
        return SocketWait::Ready;
    const std::uint32_t start = ticks();
    QSocketNotifier notifier(static_cast<qintptr>(fd),
                             forWrite ? QSocketNotifier::Write : QSocketNotifier::Read);
    QEventLoop loop;
    bool ready = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        ready = true;
        loop.quit();
    });
    QTimer wake;
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    wake.start(WaitWakeMs);
    for (;;) {
        if (ready)
            return SocketWait::Ready;
        if (host.Cancelled())
            return SocketWait::Cancelled;
        if (timeoutMs >= 0 && TicksElapsed(start, ticks()) >= static_cast<std::uint32_t>(timeoutMs))
            return SocketWait::TimedOut;
        // A loop refuses to run once the application has been told to quit: the program is
        // ending, and waiting on would only spin.
        if (loop.exec(host.Events()) < 0)
            return SocketWait::Cancelled;
    }
}

SocketWait RunWithEvents(std::function<void()> task, int timeoutMs, WaitHost& host,
                         const TickSource& ticks) {
    // The thread signals an eventfd, which the wait watches like any socket. Either side may be
    // the last to let go of it.
    struct Signal {
        int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        std::atomic<bool> done{false};
        ~Signal() {
            if (fd >= 0)
                ::close(fd);
        }
    };
    const auto signal = std::make_shared<Signal>();
    if (signal->fd < 0) { // no descriptor to spare: do the work here rather than not at all
        task();
        return SocketWait::Ready;
    }
    std::thread([signal, task = std::move(task)] {
        task();
        signal->done.store(true, std::memory_order_release);
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(signal->fd, &one, sizeof one);
    }).detach();
    for (;;) {
        const SocketWait result =
            WaitForSocketWithEvents(signal->fd, false, timeoutMs, host, ticks);
        if (result != SocketWait::Ready || signal->done.load(std::memory_order_acquire))
            return result;
    }
}
