#pragma once

// What the fuzz targets share: a failed check that stops the run the same way under libFuzzer
// and in the corpus replay, a loopback peer for the client connections, and one main window
// with scripted services.

#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "common/LinkReader.h"
#include "common/TcpClient.h"
#include "ui/Application.h"
#include "ui/TForm_Main.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

// A shell that only records what it was asked to open.
class RecordingShell : public ShellService {
public:
    QStringList opened;
    void OpenWithShell(const QString& target, int) override { opened << target; }
};

// The application object a target needs (QCoreApplication, QGuiApplication or TApplication), on
// the offscreen platform, for the whole run.
template <typename App> App* StartApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new App(argc, argv);
}

// The application and one main window with scripted boxes, shell, speech and end, in a
// temporary program folder. Its clock jumps a second per reading, so a slice of lines is over
// after one line; the readers are stopped, the target calls their handlers itself.
struct FormHarness {
    FormHarness() {
        PrepareBrowserEnvironment();
        app.reset(StartApplication<TApplication>());
        services.dialogs = dialogs;
        services.ender = ender;
        services.shell = shell;
        services.speech = speech;
        services.appPath = folder.path();
        services.ticks = [clock = std::uint32_t{0}]() mutable { return clock += 1000; };
        NewForm();
    }

    // A window whose program has ended handles nothing more: the next input gets a new one.
    bool RenewIfEnded() {
        if (ender->calls == 0)
            return false;
        ender->calls = 0;
        NewForm();
        return true;
    }

    void NewForm() {
        form.reset();
        form = std::make_unique<TForm_Main>(services);
        form->Timer1->stop();
        form->Timer2->stop();
    }

    std::unique_ptr<TApplication> app;
    QTemporaryDir folder;
    Services services;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingEnder> ender = std::make_shared<RecordingEnder>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<ScriptedSpeech> speech = std::make_shared<ScriptedSpeech>();
    std::unique_ptr<TForm_Main> form;
    LoopbackPeer peer; // the server end of the link under test
};

// Whether the bytes are a sequence of protocol lines: each starts with the marker, ends with
// CR LF and holds no other LF.
bool AreWellFormedLines(const QByteArray& bytes);
