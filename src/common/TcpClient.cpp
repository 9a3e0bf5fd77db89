#include "common/TcpClient.h"

#include "common/Errors.h"
#include "common/Trace.h"

#include <QString>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, for poll(); -1 stands for no deadline.
int Remaining(Clock::time_point deadline, bool unlimited) {
    if (unlimited)
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

QString SocketErrorText(int error) {
    return QStringLiteral("Socket Error # %1\n%2")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

int ConnectOne(const addrinfo& address, int timeoutMs, int& error) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            address.ai_protocol);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (::connect(fd, address.ai_addr, address.ai_addrlen) < 0 && errno != EINPROGRESS) {
        error = errno;
        ::close(fd);
        return -1;
    }
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do
        ready = ::poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    int soError = 0;
    socklen_t length = sizeof soError;
    if (ready == 0)
        soError = ETIMEDOUT;
    else if (ready < 0)
        soError = errno;
    else
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
    if (soError != 0) {
        error = soError;
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

} // namespace

TcpClient::~TcpClient() {
    CloseSocket();
}

void TcpClient::CloseSocket() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void TcpClient::Disconnect() {
    if (Trace && fd_ >= 0)
        TraceEvent(*Trace, QStringLiteral("closed"));
    CloseSocket();
    buffer_.clear();
}

void TcpClient::FailClosed() {
    if (Trace && fd_ >= 0)
        TraceEvent(*Trace, QStringLiteral("closed by the server"));
    CloseSocket();
    throw ConnectionError(QStringLiteral("Connection Closed Gracefully."));
}

void TcpClient::FailSocket(int error) {
    if (Trace)
        TraceEvent(*Trace, SocketErrorText(error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    CloseSocket();
    throw ConnectionError(SocketErrorText(error));
}

void TcpClient::Connect(int timeoutMs) {
    Disconnect();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(Port);
    const int status = ::getaddrinfo(Host.constData(), service.constData(), &hints, &found);
    if (status != 0)
        throw ConnectionError(
            QStringLiteral("Host not found: %1 (%2)")
                .arg(QString::fromLatin1(Host), QString::fromLocal8Bit(gai_strerror(status))));
    if (Trace)
        TraceEvent(*Trace,
                   QStringLiteral("connecting to %1 port %2").arg(TraceText(Host)).arg(Port));
    int error = ECONNREFUSED;
    for (addrinfo* a = found; a && fd_ < 0; a = a->ai_next)
        fd_ = ConnectOne(*a, timeoutMs, error);
    ::freeaddrinfo(found);
    if (fd_ < 0) {
        if (Trace)
            TraceEvent(*Trace, QStringLiteral("cannot connect: %1").arg(std::strerror(error)));
        throw ConnectionError(SocketErrorText(error));
    }
    if (Trace)
        TraceEvent(*Trace, QStringLiteral("connected"));
}

bool TcpClient::Receive(int timeoutMs, bool resetIsClose) {
    if (fd_ < 0)
        FailClosed();
    const bool unlimited = timeoutMs < 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(unlimited ? 0 : timeoutMs);
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, Remaining(deadline, unlimited));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            FailSocket(errno);
        }
        if (ready == 0)
            return false;
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            buffer_.append(chunk, got);
            return true;
        }
        if (got == 0 || (resetIsClose && errno == ECONNRESET))
            FailClosed();
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            FailSocket(errno);
    }
}

bool TcpClient::WaitForData(int timeoutMs) const {
    if (buffer_.contains('\n'))
        return true;
    if (fd_ < 0)
        return false;
    pollfd p{fd_, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

std::optional<QByteArray> TcpClient::TakeLine(qsizetype& scanned) {
    const qsizetype lf = buffer_.indexOf('\n', scanned);
    if (lf < 0) {
        scanned = buffer_.size();
        return std::nullopt;
    }
    QByteArray line = buffer_.left(lf);
    buffer_.remove(0, lf + 1);
    scanned = 0;
    if (line.endsWith('\r'))
        line.chop(1);
    if (Trace)
        TraceReceived(*Trace, line);
    return line;
}

QByteArray TcpClient::ReadLine(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    qsizetype scanned = 0;
    for (;;) {
        if (std::optional<QByteArray> line = TakeLine(scanned))
            return *line;
        if (!Receive(Remaining(deadline, false)))
            return {};
    }
}

QByteArray TcpClient::ReadExact(qsizetype count, int idleTimeoutMs) {
    while (buffer_.size() < count)
        if (!Receive(idleTimeoutMs))
            throw ConnectionTimeout(SocketErrorText(ETIMEDOUT));
    QByteArray bytes = buffer_.left(count);
    buffer_.remove(0, count);
    if (Trace)
        TraceReceivedBlock(*Trace, bytes);
    return bytes;
}

std::optional<QByteArray> TcpClient::ReadLineWithin(qsizetype maxLength, int idleTimeoutMs) {
    qsizetype scanned = 0;
    for (;;) {
        const qsizetype lf = buffer_.indexOf('\n', scanned);
        if (lf > maxLength || (lf < 0 && buffer_.size() > maxLength))
            return std::nullopt;
        if (std::optional<QByteArray> line = TakeLine(scanned))
            return line;
        if (!Receive(idleTimeoutMs))
            throw ConnectionTimeout(SocketErrorText(ETIMEDOUT));
    }
}

void TcpClient::WriteLine(const QByteArray& text, const std::optional<QByteArray>& tracedAs) {
    if (Trace)
        TraceSent(*Trace, tracedAs.value_or(text));
    Send(text + "\r\n");
}

void TcpClient::WriteRaw(const QByteArray& bytes) {
    if (Trace)
        TraceSentBlock(*Trace, bytes);
    Send(bytes);
}

void TcpClient::Send(const QByteArray& bytes) {
    if (fd_ < 0)
        FailClosed();
    // The kernel accepts the first write after the peer has gone; take in what has arrived so
    // that a close already announced fails this write instead of vanishing silently. A reset
    // found here is the same lost peer that the send below reports as a close.
    while (Receive(0, true)) {
    }
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n >= 0) {
            sent += n;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, -1);
            continue;
        }
        // A peer that has gone away is reported like an orderly close.
        if (errno == EPIPE || errno == ECONNRESET)
            FailClosed();
        FailSocket(errno);
    }
}
