#pragma once

// One TCP client connection carrying protocol lines and, for the image transfers, raw bytes.
// The lines of the two message links are read as they arrive: the event loop says when the
// socket has something (WatchReadable) and NextLine(0) takes it without waiting. Reads with a
// time-out block the calling (user-interface) thread for at most that long; longer waits (a
// connect, the image server's answer) run the event loop when a WaitHost is set. Writes never wait:
// what the kernel does not take at once is queued and goes out, in order, as the peer reads, driven
// by the event loop. Failures raise ConnectionError with the texts the error handler shows:
// "Connection Closed Gracefully." and "Socket Error # <n>" + line break + the system's text.

#include "common/Errors.h"
#include "common/WaitWithEvents.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

// The peer sent nothing for as long as the reader was willing to wait.
class ConnectionTimeout : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

// The teacher cancelled a wait, or the program is ending during one.
class ConnectionCancelled : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

class TcpClient {
public:
    TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient();

    QByteArray Host;
    int Port = 0;
    // The clock of the write-stall limit and of the waits that run the event loop.
    TickSource Ticks = SystemTicks;
    // A peer that takes no byte of pending output for this long counts as gone.
    int WriteStallLimitMs = DefaultWriteStallLimitMs;
    // While set, waits longer than a poll run the event loop through it (see WaitHost).
    WaitHost* Waiting = nullptr;
    // Where the support trace of this link goes (see common/Trace.h); none when null.
    const QLoggingCategory* Trace = nullptr;

    // Resolves Host (a name or a dotted address) and connects to Port. Closes any earlier
    // connection first.
    void Connect(int timeoutMs = DefaultConnectTimeoutMs);
    bool Connected() const { return fd_ >= 0; }
    void Disconnect();

    // Sends the text followed by CR LF, as one unit. A line that carries a password names the
    // copy the trace shows instead.
    void WriteLine(const QByteArray& text, const std::optional<QByteArray>& tracedAs = {});
    // Sends the bytes as they are, after everything written before. Returns at once; bytes the
    // peer is not ready for wait in the outbound queue.
    void WriteRaw(const QByteArray& bytes);
    qsizetype PendingOutput() const { return outbound_.size() - outboundSent_; }

    // The next line without its LF (and without a CR before it), or an empty result when no
    // complete line arrived within the time-out. Bytes of an incomplete line stay buffered.
    // A line longer than MaxLineBytes is thrown away as it arrives, up to its LF; the read
    // that finds that LF gives an empty result. Also raises when pending output has made no
    // progress for WriteStallLimitMs.
    QByteArray ReadLine(int timeoutMs);
    // The same read, with "no line yet" told apart from an empty line: nullopt when no complete
    // line arrived within the time-out. A dropped over-long line gives an empty line.
    std::optional<QByteArray> NextLine(int timeoutMs);
    // True once since ReadLine started throwing an over-long line away.
    bool TakeOverlongNotice();
    qsizetype BufferedInput() const { return buffer_.size(); }
    bool HasBufferedLine() const { return buffer_.contains('\n'); }
    // Exactly `count` bytes; waits as long as it takes unless a time-out (>= 0) is given, which
    // bounds each wait for more bytes: ConnectionTimeout when none arrive for that long.
    QByteArray ReadExact(qsizetype count, int idleTimeoutMs = -1);
    // The next line like ReadLine, but an empty line is told apart from silence: waits while
    // bytes keep coming and raises ConnectionTimeout when none arrive for idleTimeoutMs.
    // nullopt when no LF comes within maxLength bytes (they stay buffered).
    std::optional<QByteArray> ReadLineWithin(qsizetype maxLength, int idleTimeoutMs);

    // True once a complete line is buffered or the connection has something to report (bytes,
    // or its end) within the time-out.
    bool WaitForData(int timeoutMs) const;
    // Raises as a read would when the open connection has failed: the peer closed or reset it, a
    // write from the event loop failed, or pending output has stalled past its limit. Reads
    // nothing, so a reader that holds a line back (and leaves the rest in the socket) still
    // finds a lost link.
    void CheckLink();

    // Calls `onReadable` from the event loop whenever the socket has bytes (or its end) to read,
    // while watching is on; the connection made by a later Connect is watched the same way. The
    // call must read (NextLine) or switch watching off, or the event loop calls it again at once.
    void WatchReadable(std::function<void()> onReadable);
    void SetReadWatch(bool on);
    // Gives the queued output up to `timeoutMs` to go out, then closes. For the end of the run,
    // when nothing will drive the queue any more.
    void DisconnectAfterSending(int timeoutMs);

    static constexpr int DefaultConnectTimeoutMs = 10000;
    static constexpr int DefaultWriteStallLimitMs = 30000;
    static constexpr qsizetype MaxLineBytes = qsizetype{16} * 1024 * 1024;

private:
    // Waits up to timeoutMs (-1: no limit) for bytes and appends them to the buffer. False when
    // the time ran out. Raises when the peer has closed or the socket failed; with resetIsClose
    // a reset by the peer counts as its close.
    bool Receive(int timeoutMs, bool resetIsClose = false);
    // Takes the first complete line out of the buffer, searching from `scanned` on (bytes
    // before it are known to hold no LF); nullopt when there is none yet.
    std::optional<QByteArray> TakeLine(qsizetype& scanned);
    // Drops the bytes of an over-long line up to and including its LF; true once that LF came.
    bool DiscardOverlong();
    // Waits for the socket as `timeoutMs` allows: poll() for short waits or without a host,
    // the event loop otherwise. False when the time ran out; raises when cancelled.
    bool WaitReady(int fd, bool forWrite, int timeoutMs);
    struct addrinfo* Resolve(int timeoutMs);
    int ConnectOne(const struct addrinfo& address, int timeoutMs, int& error);
    // Sends what the kernel takes of the outbound queue without waiting.
    void Flush();
    // The flush of the event loop's write notifier: its errors wait for the next call.
    void FlushLater();
    void CheckWriteStall();
    // Raises the error a flush from the event loop ran into.
    void RaiseDeferredError();
    // Queues the bytes behind earlier output and sends what the kernel takes now.
    void Send(const QByteArray& bytes);
    [[noreturn]] void FailClosed();
    [[noreturn]] void FailSocket(int error);
    void CloseSocket();
    // Makes or updates the read notifier to match readWatch_ and the socket.
    void UpdateReadWatch();

    int fd_ = -1;
    QByteArray buffer_;
    bool discarding_ = false;
    bool overlongNotice_ = false;
    QByteArray outbound_;
    qsizetype outboundSent_ = 0;
    std::uint32_t lastProgress_ = 0;
    std::unique_ptr<QSocketNotifier> writable_;
    std::unique_ptr<QSocketNotifier> readable_;
    std::function<void()> onReadable_;
    bool readWatch_ = false;
    QString deferredError_;
};
