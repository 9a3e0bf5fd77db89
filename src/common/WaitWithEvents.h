#pragma once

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

// Lets `milliseconds` pass while processing user-interface events. Whoever owns the clock
// decides how that time passes: the real wait is WaitWithEvents on the system's ticks; a test
// passes it faster.
using EventWait = std::function<void(int milliseconds)>;

// Returns after at least `milliseconds` by `ticks`, processing user-interface events meanwhile.
// Events are processed at least once, even for a duration of zero or less. The wait sleeps in
// a nested event loop between events, so it costs no processor time while idle.
void WaitWithEvents(int milliseconds, const TickSource& ticks = SystemTicks);
