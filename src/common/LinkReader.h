#pragma once

// Hands the lines of a message link to the program as soon as they arrive: every complete line
// once, in arrival order. A burst is handled in slices of about SliceMs with the event loop
// running between them, so the window paints and takes input while a backlog drains. A line
// the program may not take yet (too many boxes are open) is held back, and everything behind it
// waits in the socket, not in memory, until Resume.

#include "common/TcpClient.h"
#include "common/WaitWithEvents.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

class LinkReader {
public:
    explicit LinkReader(TcpClient& link, TickSource ticks = SystemTicks);
    ~LinkReader();
    LinkReader(const LinkReader&) = delete;
    LinkReader& operator=(const LinkReader&) = delete;

    // Called from the event loop while the reader is active: when lines may be waiting, and
    // every CheckMs besides, so that a link whose output has stalled is found out even while
    // the server sends nothing. It is expected to run Slice.
    std::function<void()> OnReady;
    static constexpr int CheckMs = 500;

    // From now on arrivals on the link (also on a connection made later) call OnReady.
    void start();
    // No line is handed over again, not even by a slice that is running now.
    void stop();
    bool isActive() const { return active_; }

    using Handler = std::function<void(const QByteArray& line)>;
    // False holds the line back (it goes first once Resume is called).
    using Gate = std::function<bool(const QByteArray& line)>;
    // Hands over the lines that have arrived until none is left, the gate holds one back or
    // SliceMs have passed; in the last case the next slice follows from the event loop. Raises
    // ConnectionError when the link fails.
    void Slice(const Handler& handle, const Gate& mayHandleNow = {});
    // A held-back line may be tried again: a slice follows from the event loop.
    void Resume();

    static constexpr int SliceMs = 10;

private:
    void Post();

    TcpClient& link_;
    TickSource ticks_;
    bool active_ = false;
    bool posted_ = false;
    unsigned stops_ = 0;
    std::optional<QByteArray> held_;
    // Owns the posted slices and the check, so that none runs once the reader is gone.
    QObject context_;
    QTimer* check_;
};
