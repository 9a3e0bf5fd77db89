// A small web server for the course material that scripted students push: the home page, the
// audio and the video. HTTP/1.0, GET only, one answer per connection.
#pragma once

#include "Context.h"

#include <QMap>
#include <QTcpServer>

namespace sim {

class WebServer : public QTcpServer {
    Q_OBJECT

public:
    WebServer(SimContext& ctx, QObject* parent = nullptr);
    // Prepares the pages for the address the server listens on.
    void publish(const QByteArray& base);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    SimContext& ctx_;
    QMap<QByteArray, QPair<QByteArray, QByteArray>> files_; // path -> (type, body)
};

} // namespace sim
