#pragma once

// What the fuzz targets share: a failed check that stops the run the same way under libFuzzer
// and in the corpus replay, a loopback peer for the client connections, and the application.

#include "ScriptedServer.h"
#include "common/TcpClient.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// How long a poll may wait for loopback bytes to be handed over on a busy machine; they are
// always on their way, so this only bounds a stall.
inline constexpr int SettleMs = 1000;

inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The server end of client connections: one listening socket on 127.0.0.1 for the whole run.
class LoopbackPeer {
public:
    LoopbackPeer() : listenFd_(ListenOnLoopback(port_)) {}
    ~LoopbackPeer() {
        Close();
        ::close(listenFd_);
    }

    // Connects the client here and accepts it; the accepted end is this peer's until Close.
    void Accept(TcpClient& client) {
        Close();
        client.Host = "127.0.0.1";
        client.Port = port_;
        client.Connect();
        fd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        FUZZ_CHECK(fd_ >= 0);
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    void Send(const QByteArray& bytes) {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.constData() + sent,
                                     static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            FUZZ_CHECK(n > 0);
            sent += n;
        }
    }
    // Everything the client has sent so far, without waiting.
    QByteArray Received() {
        QByteArray bytes;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n <= 0)
                return bytes;
            bytes.append(chunk, n);
        }
    }
    void ShutdownWrite() { ::shutdown(fd_, SHUT_WR); }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int port_ = 0;
    int listenFd_;
    int fd_ = -1;
};

// The application object a target needs (QCoreApplication, QGuiApplication or Application), on
// the offscreen platform, for the whole run.
template <typename App> App* StartApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new App(argc, argv);
}

// Whether the bytes are a sequence of protocol lines: each starts with the marker, ends with
// CR LF and holds no other LF.
bool AreWellFormedLines(const QByteArray& bytes);
