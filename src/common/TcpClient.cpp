/*
 * Runs one nonblocking TCP connection on POSIX sockets. It resolves and connects, then keeps
 * received bytes in buffer_, from which lines or fixed blocks are cut. Outgoing bytes queue in
 * outbound_, and Flush pushes them as far as the kernel takes them, leaving the rest to a write
 * notifier. Long waits go through the Waiting host so the event loop keeps running; short ones
 * poll directly. Failures close the socket and throw ConnectionError. A failure found from the
 * event loop is kept in deferredError_ and thrown by the next read, write or check.
 */
#include "common/TcpClient.h"

#include "common/Errors.h"
#include "common/Trace.h"

#include <QCoreApplication>
#include <QSocketNotifier>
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

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, for poll(); -1 stands for no deadline.
// Longer waits than this run the event loop when a host is set; the polls stay below it.
constexpr int LongestPlainWaitMs = 50;

// A passed deadline gives 0, so poll returns at once rather than getting a negative, endless wait.
// Only the unlimited case gives -1.
int Remaining(Clock::time_point deadline, bool unlimited) {
    if (unlimited)
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

QString SocketErrorText(int error) {
    return QCoreApplication::translate("TcpClient", "Socket Error # %1\n%2")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() {
    CloseSocket();
}

void TcpClient::CloseSocket() {
    // A notifier may be the one whose signal is running: let the event loop delete it.
    for (std::unique_ptr<QSocketNotifier>* notifier : {&writable_, &readable_})
        if (*notifier) {
            (*notifier)->setEnabled(false);
            // release hands the notifier to deleteLater and leaves the pointer empty. The next
            // socket then gets a fresh notifier bound to its own descriptor.
            notifier->release()->deleteLater();
        }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    // buffer_ is kept here, so lines received before a failure can still be read after it.
    outbound_.clear();
    outboundSent_ = 0;
}

void TcpClient::Disconnect() {
    if (Trace && fd_ >= 0)
        TraceEvent(*Trace, QStringLiteral("closed"));
    // Whatever the kernel still takes goes out; the rest of the queue has nowhere to go.
    if (fd_ >= 0 && PendingOutput() > 0) {
        // Flush may throw on a dead peer, but the close must still happen.
        try {
            Flush();
        } catch (const ConnectionError&) {
        }
    }
    CloseSocket();
    // Unlike CloseSocket, a deliberate disconnect also drops unread bytes, the overlong-line state
    // and any deferred error, so the next connection starts clean.
    buffer_.clear();
    discarding_ = false;
    overlongNotice_ = false;
    deferredError_.clear();
}

bool TcpClient::WaitReady(int fd, bool forWrite, int timeoutMs) {
    // Only unlimited waits, or those longer than LongestPlainWaitMs, run the event loop and can be
    // cancelled. A 20 ms wait polls directly; a 200 ms wait goes through WaitForSocketWithEvents.
    if (Waiting && (timeoutMs < 0 || timeoutMs > LongestPlainWaitMs)) {
        switch (WaitForSocketWithEvents(fd, forWrite, timeoutMs, *Waiting, Ticks)) {
        case SocketWait::Ready:
            return true;
        case SocketWait::TimedOut:
            return false;
        case SocketWait::Cancelled:
            throw ConnectionCancelled(QCoreApplication::translate("TcpClient", "Cancelled."));
        }
    }
    pollfd p{fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
    int ready;
    do
        ready = ::poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // FailSocket throws, so a poll failure never reaches the return.
    if (ready < 0)
        FailSocket(errno);
    return ready > 0;
}

int TcpClient::ConnectOne(const addrinfo& address, int timeoutMs, int& error) {
    // The socket is nonblocking, so connect returns EINPROGRESS and the wait below can be bounded
    // by timeoutMs.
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
    int soError = 0;
    try {
        // Writable means the connect has finished, well or badly; SO_ERROR below tells which.
        if (!WaitReady(fd, true, timeoutMs))
            soError = ETIMEDOUT;
    } catch (const ConnectionError&) {
        ::close(fd);
        // fd_ does not own this socket yet, so it is closed here before a cancel or poll failure
        // goes on.
        throw;
    }
    socklen_t length = sizeof soError;
    if (soError == 0)
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
    if (soError != 0) {
        error = soError;
        ::close(fd);
        return -1;
    }
    // Turning off Nagle lets short lines go out at once instead of waiting for earlier data to be
    // acknowledged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

void TcpClient::FailClosed() {
    if (Trace && fd_ >= 0)
        TraceEvent(*Trace, QStringLiteral("closed by the server"));
    CloseSocket();
    throw ConnectionError(
        QCoreApplication::translate("TcpClient", "Connection Closed Gracefully."));
}

void TcpClient::FailSocket(int error) {
    // The trace gets the text on one line; the thrown error keeps its line break.
    if (Trace)
        TraceEvent(*Trace, SocketErrorText(error).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    CloseSocket();
    throw ConnectionError(SocketErrorText(error));
}

// The addresses of a host. A dotted address is read at once; a name may wait on a slow name
// server, so while a WaitHost is set its lookup runs on a thread of its own and the window keeps
// going, bounded by the connect time-out and open to Cancel.
addrinfo* TcpClient::Resolve(int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    const QByteArray service = QByteArray::number(Port);
    const auto notFound = [this](const QString& reason) {
        return ConnectionError(QCoreApplication::translate("TcpClient", "Host not found: %1 (%2)")
                                   .arg(QString::fromLatin1(Host), reason));
    };
    addrinfo* found = nullptr;
    // A numeric address is tried first, with no lookup. Only EAI_NONAME for a non-empty host goes
    // on to a real name lookup.
    hints.ai_flags = AI_NUMERICHOST;
    int status = ::getaddrinfo(Host.constData(), service.constData(), &hints, &found);
    if (status == EAI_NONAME && !Host.isEmpty()) {
        struct Lookup {
            addrinfo* found = nullptr;
            int status = EAI_FAIL;
            ~Lookup() {
                if (found)
                    ::freeaddrinfo(found);
            }
        };
        // The result lives in a shared Lookup held by the lambda too, so it stays valid as long as
        // either side holds it. Its destructor frees any list still inside.
        const auto lookup = std::make_shared<Lookup>();
        hints.ai_flags = 0;
        // hints, host and service are copied into the lambda, so resolving touches no member of
        // this object.
        auto resolve = [lookup, hints, host = Host, service] {
            lookup->status =
                ::getaddrinfo(host.constData(), service.constData(), &hints, &lookup->found);
        };
        if (!Waiting) {
            resolve();
        } else {
            const SocketWait wait = RunWithEvents(std::move(resolve), timeoutMs, *Waiting, Ticks);
            if (wait == SocketWait::Cancelled)
                throw ConnectionCancelled(QCoreApplication::translate("TcpClient", "Cancelled."));
            if (wait == SocketWait::TimedOut)
                throw notFound(
                    QCoreApplication::translate("TcpClient", "the lookup took too long"));
        }
        status = lookup->status;
        // Taking the list out leaves the Lookup nothing to free; Connect now owns it.
        found = std::exchange(lookup->found, nullptr);
    }
    if (status != 0)
        throw notFound(QString::fromLocal8Bit(gai_strerror(status)));
    return found;
}

void TcpClient::Connect(int timeoutMs) {
    // Any earlier connection is dropped first, unread bytes included.
    Disconnect();
    addrinfo* const found = Resolve(timeoutMs);
    // The address list is freed on every way out, thrown errors included.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    if (Trace)
        TraceEvent(*Trace,
                   QStringLiteral("connecting to %1 port %2").arg(TraceText(Host)).arg(Port));
    // Each failing address overwrites error, so the reason reported is the last one's. The initial
    // value only stands when no address was tried.
    int error = ECONNREFUSED;
    for (addrinfo* a = found; a && fd_ < 0; a = a->ai_next)
        fd_ = ConnectOne(*a, timeoutMs, error);
    if (fd_ < 0) {
        if (Trace)
            TraceEvent(*Trace, QStringLiteral("cannot connect: %1")
                                   .arg(QString::fromLocal8Bit(std::strerror(error))));
        throw ConnectionError(SocketErrorText(error));
    }
    if (Trace)
        TraceEvent(*Trace, QStringLiteral("connected"));
    // A read watch that was switched on before this connection existed takes effect now.
    UpdateReadWatch();
}

void TcpClient::WatchReadable(std::function<void()> onReadable) {
    onReadable_ = std::move(onReadable);
}

void TcpClient::SetReadWatch(bool on) {
    readWatch_ = on;
    UpdateReadWatch();
}

void TcpClient::UpdateReadWatch() {
    // Without a wish to watch, a callback or a socket, the notifier is only disabled, not deleted.
    if (!readWatch_ || !onReadable_ || fd_ < 0) {
        if (readable_)
            readable_->setEnabled(false);
        return;
    }
    if (!readable_) {
        readable_ =
            std::make_unique<QSocketNotifier>(static_cast<qintptr>(fd_), QSocketNotifier::Read);
        // The notifier is itself the context, so this connection goes away when CloseSocket hands
        // it off.
        QObject::connect(readable_.get(), &QSocketNotifier::activated, readable_.get(), [this] {
            if (onReadable_)
                onReadable_();
        });
    }
    readable_->setEnabled(true);
}

void TcpClient::DisconnectAfterSending(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    try {
        while (fd_ >= 0 && PendingOutput() > 0) {
            Flush();
            if (PendingOutput() == 0 || Remaining(deadline, false) == 0)
                break;
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, std::min(Remaining(deadline, false), LongestPlainWaitMs));
        }
    } catch (const ConnectionError&) {
        // A peer that has gone takes nothing more; the close below is all that is left.
    }
    Disconnect();
}

bool TcpClient::Receive(int timeoutMs, bool resetIsClose) {
    // A failure seen from the event loop is reported before anything else is tried.
    RaiseDeferredError();
    if (fd_ < 0)
        FailClosed();
    // Pending output is pushed before waiting, so queued bytes are not held back while this waits
    // for input.
    if (PendingOutput() > 0)
        Flush();
    const bool unlimited = timeoutMs < 0;
    // For an unlimited wait the deadline is unused, and Remaining gives -1.
    const auto deadline = Clock::now() + std::chrono::milliseconds(unlimited ? 0 : timeoutMs);
    for (;;) {
        // A long wait measures its time-out by Ticks itself; a poll by the steady clock.
        if (!WaitReady(fd_, false, Remaining(deadline, unlimited)))
            return false;
        if (fd_ < 0) // a nested handler closed the connection meanwhile
            FailClosed();
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            buffer_.append(chunk, got);
            // Returns after the first chunk, however short; callers loop until they have a line or
            // a whole block.
            return true;
        }
        // A zero-byte recv is the peer's orderly close. A reset counts as a close only when the
        // caller asks, as Send does.
        if (got == 0 || (resetIsClose && errno == ECONNRESET))
            FailClosed();
        // EAGAIN after a ready poll, or EINTR, just waits again.
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            FailSocket(errno);
    }
}

bool TcpClient::WaitForData(int timeoutMs) const {
    // Neither receives nor throws. A buffered "abc" with no line feed still leads to a poll of the
    // socket.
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

void TcpClient::CheckLink() {
    RaiseDeferredError();
    if (fd_ < 0)
        return;
    CheckWriteStall();
    // POLLRDHUP asks whether the peer has shut its sending side; POLLERR and POLLHUP are reported
    // whether asked for or not.
    pollfd p{fd_, POLLRDHUP, 0};
    int ready;
    do
        ready = ::poll(&p, 1, 0);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return;
    if (p.revents & POLLERR) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        // SO_ERROR gives the pending error. ECONNRESET is used when it reads zero.
        FailSocket(error != 0 ? error : ECONNRESET);
    }
    if (p.revents & (POLLRDHUP | POLLHUP))
        FailClosed();
}

std::optional<QByteArray> TcpClient::TakeLine(qsizetype& scanned) {
    // On a miss, scanned moves to the buffer's end, so after the next Receive only new bytes are
    // searched. After a hit it goes back to 0, since the buffer has shifted.
    const qsizetype lf = buffer_.indexOf('\n', scanned);
    if (lf < 0) {
        scanned = buffer_.size();
        return std::nullopt;
    }
    QByteArray line = buffer_.left(lf);
    buffer_.remove(0, lf + 1);
    scanned = 0;
    // "a\r\n" and "a\n" both give "a".
    if (line.endsWith('\r'))
        line.chop(1);
    if (Trace)
        TraceReceived(*Trace, line);
    return line;
}

bool TcpClient::DiscardOverlong() {
    const qsizetype lf = buffer_.indexOf('\n');
    if (lf < 0) {
        // With no line feed yet, the whole buffer belongs to the overlong line. It is dropped to
        // keep memory bounded, and discarding_ stays set.
        buffer_.clear();
        return false;
    }
    // Removes up to and including the line feed; the next line starts clean.
    buffer_.remove(0, lf + 1);
    discarding_ = false;
    return true;
}

bool TcpClient::TakeOverlongNotice() {
    // Reading clears the flag, so each dropped line is reported once.
    return std::exchange(overlongNotice_, false);
}

QByteArray TcpClient::ReadLine(int timeoutMs) {
    // A time-out and an empty line both come back empty; NextLine tells them apart.
    return NextLine(timeoutMs).value_or(QByteArray());
}

std::optional<QByteArray> TcpClient::NextLine(int timeoutMs) {
    RaiseDeferredError();
    CheckWriteStall();
    // Receive gets only the time left. NextLine(0) takes only what is buffered or readable now,
    // without blocking.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    qsizetype scanned = 0;
    for (;;) {
        if (discarding_) {
            if (DiscardOverlong())
                return QByteArray(); // the dropped line was this read's line
        } else {
            const qsizetype lf = buffer_.indexOf('\n', scanned);
            // lf is the line's length. A line of exactly MaxLineBytes passes, while one byte more,
            // or that many bytes with no line feed yet, starts discarding.
            if (lf > MaxLineBytes || (lf < 0 && buffer_.size() > MaxLineBytes)) {
                discarding_ = true;
                overlongNotice_ = true;
                if (Trace)
                    TraceEvent(
                        *Trace,
                        QStringLiteral("dropping a line longer than %1 bytes").arg(MaxLineBytes));
                // Loops back so the discarding branch handles the buffer at once.
                continue;
            }
            if (std::optional<QByteArray> line = TakeLine(scanned))
                return line;
        }
        // Nothing complete yet: read more within the time left. A time-out gives null, and a lost
        // link throws.
        if (!Receive(Remaining(deadline, false)))
            return std::nullopt;
    }
}

QByteArray TcpClient::ReadExact(qsizetype count, int idleTimeoutMs) {
    // Each Receive gets the full idle time again, so the limit bounds silence between chunks, not
    // the whole block.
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
        // Unlike NextLine, an overlong line is not dropped: null comes back and its bytes stay in
        // buffer_.
        if (lf > maxLength || (lf < 0 && buffer_.size() > maxLength))
            return std::nullopt;
        if (std::optional<QByteArray> line = TakeLine(scanned))
            return line;
        if (!Receive(idleTimeoutMs))
            throw ConnectionTimeout(SocketErrorText(ETIMEDOUT));
    }
}

void TcpClient::WriteLine(const QByteArray& text, const std::optional<QByteArray>& tracedAs) {
    // The trace may show tracedAs instead of the text, but the wire always gets text.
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
    RaiseDeferredError();
    if (fd_ < 0)
        FailClosed();
    // The kernel accepts the first write after the peer has gone. When the peer has announced
    // its close, take in what it sent before (so those lines are still read) and fail this
    // write instead of letting it vanish silently.
    pollfd p{fd_, POLLRDHUP, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        // A reset found here is the same lost peer that a send reports as a close.
        while (Receive(0, true)) {
        }
    // The stall clock starts only when the queue goes from empty to non-empty. Bytes already
    // waiting keep their older start, so new writes cannot hide a stall.
    if (PendingOutput() == 0)
        lastProgress_ = Ticks();
    outbound_.append(bytes);
    Flush();
}

void TcpClient::Flush() {
    // MSG_NOSIGNAL keeps a dead peer from raising SIGPIPE; MSG_DONTWAIT never blocks, whatever the
    // descriptor's mode.
    while (outboundSent_ < outbound_.size()) {
        const ssize_t n = ::send(fd_, outbound_.constData() + outboundSent_,
                                 static_cast<size_t>(outbound_.size() - outboundSent_),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            outboundSent_ += n;
            // Every byte taken resets the stall clock that CheckWriteStall reads.
            lastProgress_ = Ticks();
            continue;
        }
        if (errno == EINTR)
            continue;
        // The kernel's buffer is full: stop here and let the write notifier resume.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        // A peer that has gone away is reported like an orderly close.
        if (errno == EPIPE || errno == ECONNRESET)
            FailClosed();
        // Both failure calls throw, so nothing past here runs after an error.
        FailSocket(errno);
    }
    if (outboundSent_ == outbound_.size()) {
        outbound_.clear();
        outboundSent_ = 0;
        // An empty queue needs no write notifier, which would otherwise fire on every writable
        // socket.
        if (writable_)
            writable_->setEnabled(false);
        return;
    }
    // Keep the queue from holding on to what has gone out already.
    if (outboundSent_ > (1 << 20) && outboundSent_ > outbound_.size() / 2) {
        outbound_.remove(0, outboundSent_);
        outboundSent_ = 0;
    }
    // The notifier is created once per socket and enabled only while bytes wait.
    if (!writable_) {
        writable_ =
            std::make_unique<QSocketNotifier>(static_cast<qintptr>(fd_), QSocketNotifier::Write);
        QObject::connect(writable_.get(), &QSocketNotifier::activated, writable_.get(),
                         [this] { FlushLater(); });
    }
    writable_->setEnabled(true);
}

void TcpClient::FlushLater() {
    try {
        Flush();
    } catch (const ConnectionError& error) {
        // Raised from the event loop nobody would hear it. The reader of the link hears of it
        // at once and reports the loss of the link; where nobody reads, the next read or write
        // reports it.
        deferredError_ = error.Text();
        if (onReadable_)
            onReadable_();
    }
}

void TcpClient::RaiseDeferredError() {
    // exchange clears the text, so one failure is thrown once.
    if (!deferredError_.isEmpty())
        throw ConnectionError(std::exchange(deferredError_, QString()));
}

void TcpClient::CheckWriteStall() {
    if (fd_ < 0 || PendingOutput() == 0)
        return;
    Flush();
    // Only a queue that has made no progress for WriteStallLimitMs fails, as a time-out. A slow
    // peer that keeps taking bytes resets lastProgress_ in Flush.
    if (PendingOutput() > 0 &&
        TicksElapsed(lastProgress_, Ticks()) >= static_cast<std::uint32_t>(WriteStallLimitMs))
        FailSocket(ETIMEDOUT);
}
