#pragma once

// Serves one fixed HTML page to every request on 127.0.0.1, from its own thread, so that the
// embedded browser under test can load a real page.

#include <QByteArray>

#include <atomic>
#include <thread>

class TinyHttpServer {
public:
    explicit TinyHttpServer(QByteArray html);
    ~TinyHttpServer();
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    int Port() const { return port_; }
    int Requests() const { return requests_; }

private:
    void Run();

    QByteArray html_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};
