#pragma once

// One TCP client connection carrying protocol lines and, for the image transfers, raw bytes.
// Every call blocks the calling (user-interface) thread for at most its time-out; nothing here
// runs an event loop. Failures raise ConnectionError with the texts the error handler shows:
// "Connection Closed Gracefully." and "Socket Error # <n>" + line break + the system's text.

#include "common/Errors.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <optional>

// The peer sent nothing for as long as the reader was willing to wait.
class ConnectionTimeout : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

class TcpClient {
public:
    TcpClient() = default;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient();

    QByteArray Host;
    int Port = 0;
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
    // Sends the bytes as they are.
    void WriteRaw(const QByteArray& bytes);

    // The next line without its LF (and without a CR before it), or an empty result when no
    // complete line arrived within the time-out. Bytes of an incomplete line stay buffered.
    QByteArray ReadLine(int timeoutMs);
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

    static constexpr int DefaultConnectTimeoutMs = 10000;

private:
    // Waits up to timeoutMs (-1: no limit) for bytes and appends them to the buffer. False when
    // the time ran out. Raises when the peer has closed or the socket failed; with resetIsClose
    // a reset by the peer counts as its close.
    bool Receive(int timeoutMs, bool resetIsClose = false);
    // Takes the first complete line out of the buffer, searching from `scanned` on (bytes
    // before it are known to hold no LF); nullopt when there is none yet.
    std::optional<QByteArray> TakeLine(qsizetype& scanned);
    void Send(const QByteArray& bytes);
    [[noreturn]] void FailClosed();
    [[noreturn]] void FailSocket(int error);
    void CloseSocket();

    int fd_ = -1;
    QByteArray buffer_;
};
