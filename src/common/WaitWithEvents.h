#pragma once

#include <QEventLoop>

#include <cstdint>
#include <functional>

// A 32-bit millisecond tick counter. Elapsed time is always the unsigned 32-bit difference of
// two readings, so waits stay right when the counter wraps.
using TickSource = std::function<std::uint32_t()>;

// Milliseconds since an arbitrary start, cut to 32 bits (the system's tick counter).
std::uint32_t SystemTicks();

inline std::uint32_t TicksElapsed(std::uint32_t from, std::uint32_t to) {
    return to - from;
}

// Returns after at least `milliseconds` by `ticks`, processing user-interface events meanwhile.
// Events are processed at least once, even for a duration of zero or less. The wait sleeps in
// a nested event loop between events, so it costs no processor time while idle; it returns
// early once the application has been told to quit. No handler of the window waits like this
// (a wait that other handlers nest inside starves whatever sits below it); it is for code that
// owns the event loop, such as a test.
void WaitWithEvents(int milliseconds, const TickSource& ticks = SystemTicks);

// The window's side of a wait for a peer that may take long (a connect, the image server's
// answer): which events run meanwhile, and whether the wait is to end early. Asked whenever
// the wait wakes up, at least every WaitWakeMs.
class WaitHost {
public:
    virtual ~WaitHost() = default;
    // True ends the wait as cancelled (the teacher pressed Cancel, the program is ending).
    virtual bool Cancelled() = 0;
    // The events the nested loop handles now (for example no input before a dialog shows).
    virtual QEventLoop::ProcessEventsFlags Events() = 0;
};

inline constexpr int WaitWakeMs = 20;

enum class SocketWait { Ready, TimedOut, Cancelled };

// Waits until the socket can be read (or written, for `forWrite`), `timeoutMs` has passed by
// `ticks`, or the host cancels, running the event loop meanwhile without spinning.
SocketWait WaitForSocketWithEvents(int fd, bool forWrite, int timeoutMs, WaitHost& host,
                                   const TickSource& ticks);

// Runs `task` on a thread of its own and waits for it the way WaitForSocketWithEvents waits for
// a socket. For work the system may take long over and cannot be asked to do without blocking
// (a host-name lookup). After a time-out or a cancel the task still finishes on its thread, so
// anything it touches must be owned by the task itself (share it).
SocketWait RunWithEvents(std::function<void()> task, int timeoutMs, WaitHost& host,
                         const TickSource& ticks);
