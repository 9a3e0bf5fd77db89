// How far behind the client is: the communication server asks it to identify itself (code 0)
// every half second, and the client answers each request only after every line sent before it.
// The time from a request to its answer is the lag; the class lines sent before the last answered
// request are the lines the client has handled, counted from the window's first answer (of a
// request asked before the window or in it) to its last. Pure bookkeeping, no sockets.
#pragma once

#include <QByteArray>
#include <QList>
#include <deque>

namespace sim {

class LagProbe {
public:
    // A request is sent at `nowMs`, after `linesBefore` class lines on its connection.
    void sent(int connection, qint64 nowMs, qint64 linesBefore);
    // The oldest open request of the connection is answered; false when none was open.
    bool answered(int connection, qint64 nowMs);
    bool awaiting(int connection) const;
    void forget(int connection);
    // Starts a new measured window: the figures so far are dropped, open requests stay open.
    void restart(qint64 nowMs);

    // The figures as "name value" lines: probes, median_ms, p95_ms, worst_ms, unanswered,
    // oldest_unanswered_ms, handled_lines, handled_per_s, window_s.
    QByteArray report(qint64 nowMs) const;

private:
    struct Open {
        int connection;
        qint64 sentMs;
        qint64 linesBefore;
    };
    std::deque<Open> open_;
    QList<qint64> lagsMs_;
    qint64 windowStartMs_ = 0;
    qint64 handledLines_ = 0; // class lines handled between the window's first and last answer
    qint64 firstAnswerMs_ = -1;
    qint64 lastAnswerMs_ = -1;
    qint64 linesAtWindowStart_ = -1; // class lines behind the window's first answer
};

} // namespace sim
