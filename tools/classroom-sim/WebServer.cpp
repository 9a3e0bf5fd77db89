/*
 * Serves a fixed set of in-memory files over HTTP/1.0. publish fills files_ with the course home
 * page, built for the given base address and the first configured course, plus the lesson audio
 * and video. Each accepted socket then gathers one request, is answered from files_, and is
 * closed. The per-connection state lives in two socket properties, the bytes gathered so far and
 * whether the answer has gone out, so no session object is needed. publish has to run before
 * clients connect; otherwise every GET or HEAD answers 404.
 */
#include "WebServer.h"

#include "CourseMedia.h"

#include <QTcpSocket>
#include <QTimer>

namespace sim {

namespace {
// A request of more than 16 KiB, headers included, is aborted without any answer.
constexpr qsizetype kMaxRequest = 16 * 1024;
constexpr int kRequestTimeoutMs = 10000;
} // namespace

WebServer::WebServer(SimContext& ctx, QObject* parent) : QTcpServer(parent), ctx_(ctx) {}

void WebServer::publish(const QByteArray& base) {
    // With no course configured, the page is built for an empty course name.
    const QByteArray course =
        ctx_.config.courses.isEmpty() ? QByteArray() : ctx_.config.courses.first();
    const QByteArray page = courseHomePage(course, base);
    files_["/"] = {"text/html; charset=iso-8859-1", page};
    // Copying the entry makes "/index.html" answer exactly as "/" does.
    files_["/index.html"] = files_["/"];
    files_["/lesson.wav"] = {"audio/wav", lessonAudioWav()};
    files_["/lesson.avi"] = {"video/x-msvideo", lessonVideoAvi()};
}

void WebServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // A client that never finishes its request is dropped after a while.
    QTimer::singleShot(kRequestTimeoutMs, socket, &QTcpSocket::disconnectFromHost);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // Anything sent after the answer is read and thrown away, so it does not pile up in the
        // socket's buffer.
        if (socket->property("answered").toBool()) {
            socket->readAll();
            return;
        }
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        if (request.size() > kMaxRequest) {
            socket->abort();
            return;
        }
        socket->setProperty("request", request);
        // Until the blank line that ends the headers arrives, the partial request waits in the
        // property for the next readyRead.
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Only the request line counts: "GET /lesson.wav?x=1 HTTP/1.0" splits into three words,
        // and the path becomes "/lesson.wav" once the query is cut off on the next lines.
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        QByteArray path = words.size() >= 2 ? words[1] : QByteArray();
        path = path.left(path.indexOf('?') >= 0 ? path.indexOf('?') : path.size());
        QByteArray status = "200 OK", type, body;
        // Any method other than GET and HEAD, including an empty request line, gets 405; HEAD
        // looks up its file like GET but leaves the body empty.
        if (words.value(0) != "GET" && words.value(0) != "HEAD") {
            status = "405 Method Not Allowed";
        } else if (const auto found = files_.constFind(path); found != files_.constEnd()) {
            type = found->first;
            body = words.value(0) == "GET" ? found->second : QByteArray();
        } else {
            status = "404 Not Found";
        }
        // Error answers and anything without a known type go out as plain text.
        if (type.isEmpty())
            type = "text/plain";
        ctx_.log.info(QStringLiteral("web"),
                      QStringLiteral("%1 %2 -> %3")
                          .arg(QString::fromLatin1(words.value(0)),
                               QString::fromLatin1(path.left(200)), QString::fromLatin1(status)));
        socket->setProperty("answered", true);
        // HEAD sends no body but reports the length the GET body would have; for an unknown path
        // value() yields an empty pair, so the length is 0.
        const qsizetype length =
            words.value(0) == "HEAD" ? files_.value(path).second.size() : body.size();
        socket->write("HTTP/1.0 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(length) + "\r\nConnection: close\r\n\r\n" + body);
        // disconnectFromHost waits until the queued answer is written before closing, and the
        // disconnected signal then deletes the socket.
        socket->disconnectFromHost();
    });
}

} // namespace sim
