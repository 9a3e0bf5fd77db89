/*
 * Accepts one connection at a time on a loopback port from its own thread, reads the request head,
 * and answers each request with the same fixed HTML page before closing. A request count is kept
 * atomically so the test thread can read it while the server runs.
 */
#include "TinyHttpServer.h"

#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

TinyHttpServer::TinyHttpServer(QByteArray html) : html_(std::move(html)) {
    listenFd_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Run(); });
}

TinyHttpServer::~TinyHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

void TinyHttpServer::Run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Read the request head (up to the blank line), then answer and close.
        QByteArray request;
        char chunk[4096];
        while (!request.contains("\r\n\r\n")) {
            pollfd c{client, POLLIN, 0};
            // Each read waits at most two seconds; a silent or closed client ends the read with
            // whatever head arrived, and the page is still sent.
            if (::poll(&c, 1, 2000) <= 0)
                break;
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            request.append(chunk, got);
        }
        // Counts every accepted connection, whether or not its head was complete.
        ++requests_;
        // Content-Length and Connection: close, with the write side shut down, let the browser
        // know where the page ends.
        const QByteArray response = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                    "Connection: close\r\nContent-Length: " +
                                    QByteArray::number(html_.size()) + "\r\n\r\n" + html_;
        ::send(client, response.constData(), static_cast<size_t>(response.size()), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_WR);
        ::close(client);
    }
}
