/*
 * Runs a one-client loopback TCP server on a worker thread that appends every byte the client
 * sends to a shared buffer and notifies waiters on each change. The test thread writes straight to
 * the client's descriptor, while resets and receive limits are only requested through flags under
 * the mutex that the worker acts on at the top of its loop. All waiting methods block on the same
 * condition variable with a predicate over the buffer or the connection state.
 */
#include "ScriptedServer.h"

#include "common/Codec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back into
// `port`.
int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0)
        throw std::runtime_error("test server cannot listen");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// The listening socket is closed at once, so the returned port has nothing listening on it.
int UnusedPort() {
    int port = 0;
    const int fd = ListenOnLoopback(port);
    ::close(fd);
    return port;
}

ScriptedServer::ScriptedServer() {
    listenFd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Run(); });
}

// The background sender is joined first, since its Send may still be waiting for a client that
// only the worker thread can accept; the client descriptor is closed only after the worker has
// stopped reading it.
ScriptedServer::~ScriptedServer() {
    if (sender_.joinable())
        sender_.join();
    stop_ = true;
    thread_.join();
    std::lock_guard lock(mutex_);
    if (clientFd_ >= 0)
        ::close(clientFd_);
    ::close(listenFd_);
}

void ScriptedServer::Run() {
    while (!stop_) {
        int client;
        {
            std::lock_guard lock(mutex_);
            // For example, after ResetAfterReceiving(10) and ten received bytes, the connection is
            // reset here and the limit is cleared, so the next client is read without one.
            if (clientFd_ >= 0 && (resetWanted_ || (resetAtLimit_ && receiveLimit_ >= 0 &&
                                                    received_.size() >= receiveLimit_))) {
                // With a zero linger time, close sends a reset.
                const linger abort{1, 0};
                ::setsockopt(clientFd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
                ::close(clientFd_);
                clientFd_ = -1;
                clientGone_ = true;
                resetWanted_ = false;
                receiveLimit_ = -1;
                resetAtLimit_ = false;
                changed_.notify_all();
            }
            client = clientFd_;
        }
        // With no client the listening socket is polled for a new connection; the 20 ms time-out
        // keeps the loop checking stop_ and the reset flags.
        pollfd p{client >= 0 ? client : listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        if (client < 0) {
            const int accepted = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            // Each Send goes out as it is, not held back to be joined with the next: a test
            // that trickles bytes means them to arrive one by one, and without waiting for the
            // client's delayed acknowledgement.
            const int one = 1;
            ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::lock_guard lock(mutex_);
            clientFd_ = accepted;
            clientGone_ = false;
            changed_.notify_all();
            continue;
        }
        char chunk[65536];
        // A limit of 10 with 7 bytes received leaves room for 3, so the buffer never grows past
        // the limit.
        size_t room = sizeof chunk;
        {
            // The limit may have been set while this thread waited.
            std::lock_guard lock(mutex_);
            if (receiveLimit_ >= 0)
                room = std::min(room, static_cast<size_t>(receiveLimit_ - received_.size()));
        }
        if (room == 0) {
            // A reset comes at the top of the loop; a peer that stopped reading just waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // The read runs outside the lock so that waiters and Send are not held up by a blocking
        // recv.
        const ssize_t got = ::recv(client, chunk, room, 0);
        std::lock_guard lock(mutex_);
        if (got > 0) {
            received_.append(chunk, got);
        } else if (clientFd_ == client) {
            ::close(clientFd_);
            clientFd_ = -1;
            clientGone_ = true;
        }
        changed_.notify_all();
    }
}

// The descriptor is taken under the lock but written without it, looping until every byte is out;
// a refused or failed send throws.
void ScriptedServer::Send(const QByteArray& bytes) {
    if (!WaitForClient())
        throw std::runtime_error("no client connected to the test server");
    int fd;
    {
        std::lock_guard lock(mutex_);
        fd = clientFd_;
    }
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("test server cannot send");
        sent += n;
    }
}

void ScriptedServer::SendInBackground(const QByteArray& bytes) {
    if (sender_.joinable())
        sender_.join();
    // The bytes are captured by value, since the caller's array may be gone before the thread
    // sends them.
    sender_ = std::thread([this, bytes] {
        try {
            Send(bytes);
        } catch (const std::exception&) {
            // The test sees the missing bytes; a throw here would end the whole program.
        }
    });
}

void ScriptedServer::SendFramed(const QByteArray& body) {
    Send(FrameMessage(body) + "\r\n");
}

void ScriptedServer::CloseClient() {
    // Only shut the socket down here; the server thread closes it when it sees the end, so a
    // descriptor number is never reused while that thread may still read it.
    std::unique_lock lock(mutex_);
    if (clientFd_ < 0)
        return;
    ::shutdown(clientFd_, SHUT_RDWR);
    changed_.wait_for(lock, std::chrono::seconds(5), [&] { return clientFd_ < 0; });
}

// Only sets the flag; the worker does the reset within one poll interval, and this waits up to
// five seconds for it.
void ScriptedServer::ResetClient() {
    std::unique_lock lock(mutex_);
    if (clientFd_ < 0)
        return;
    resetWanted_ = true;
    changed_.wait_for(lock, std::chrono::seconds(5), [&] { return clientFd_ < 0; });
}

void ScriptedServer::ResetAfterReceiving(qsizetype count) {
    std::lock_guard lock(mutex_);
    receiveLimit_ = count;
    resetAtLimit_ = true;
}

// Unlike ResetAfterReceiving, the connection stays open: the worker just stops reading, so the
// client's sends back up in the socket buffers.
void ScriptedServer::StopReadingAt(qsizetype count) {
    std::lock_guard lock(mutex_);
    receiveLimit_ = count;
    resetAtLimit_ = false;
}

QByteArray ScriptedServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// The predicate is checked under the lock on each notification from the worker thread.
bool ScriptedServer::WaitFor(const std::function<bool(const QByteArray&)>& done,
                             int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return done(received_); });
}

// Returns everything received even after a time-out, so the caller sees a short buffer rather than
// a failure.
QByteArray ScriptedServer::WaitForBytes(qsizetype count, int timeoutMs) const {
    WaitFor([count](const QByteArray& r) { return r.size() >= count; }, timeoutMs);
    return Received();
}

bool ScriptedServer::WaitForClient(int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return clientFd_ >= 0; });
}

// clientGone_ is set by a close or reset and cleared only when the next client is accepted.
bool ScriptedServer::ClientClosed(int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return clientGone_; });
}
