#pragma once

// A real TCP server on 127.0.0.1 for tests: it accepts one client at a time, records every byte
// the client sends, and sends what the test tells it to. Its socket work runs on its own thread
// so that the client under test can block on the user-interface thread meanwhile.

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int Port() const { return port_; }

    // Sends raw bytes to the connected client (waits for the client to connect first).
    void Send(const QByteArray& bytes);
    // Sends from another thread, for more bytes than the socket buffers hold while the client
    // under test has not started reading yet. The destructor waits for it.
    void SendInBackground(const QByteArray& bytes);
    // Sends marker + "$$$" + body + CR LF.
    void SendFramed(const QByteArray& body);
    // Closes the connection to the client; the server keeps listening for the next one.
    void CloseClient();
    // Drops the connection with a reset, as a crashed or restarted peer does.
    void ResetClient();

    QByteArray Received() const;
    // Waits until the received bytes satisfy the predicate; false after the time-out.
    bool WaitFor(const std::function<bool(const QByteArray&)>& done, int timeoutMs = 5000) const;
    // Waits for `count` received bytes and returns all received so far.
    QByteArray WaitForBytes(qsizetype count, int timeoutMs = 5000) const;
    bool WaitForClient(int timeoutMs = 5000) const;
    bool ClientClosed(int timeoutMs = 5000) const;

private:
    void Run();

    int listenFd_ = -1;
    int port_ = 0;
    int clientFd_ = -1;
    bool clientGone_ = false;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    QByteArray received_;
    std::thread thread_;
    std::thread sender_;
};

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();
// A listening socket on 127.0.0.1 at a free port, which is stored in `port`.
int ListenOnLoopback(int& port);
