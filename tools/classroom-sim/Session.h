// One client connection of any of the three servers: reads, records, splits
// into lines, writes framed lines, and cleans itself up when the peer goes.
#pragma once

#include "Context.h"
#include "Wire.h"

#include <QObject>
#include <QTcpSocket>

namespace sim {

class Session : public QObject {
public:
    Session(QTcpSocket* socket, SimContext& ctx, QString name, QObject* parent);
    // Connects the socket; call once the derived object is fully built.
    void start();

protected:
    virtual void onConnected() {}
    virtual void onLine(const QByteArray& line) = 0;
    virtual void onClosed() {}
    // Handles buffered input; the default reads lines until none is complete.
    virtual void processInput();

    void sendLine(const QList<QByteArray>& fields);
    // False when the connection is closed and nothing was sent.
    bool sendRaw(const QByteArray& bytes);
    // Ends the connection without sending anything more.
    void drop(const QString& reason);
    bool closed() const { return closed_; }
    void log(const QString& what) const { ctx_.log.info(name_, what); }
    // Like log, but a client that sends nothing but junk cannot flood the log.
    void logIgnored(const QString& what);

    QTcpSocket* socket_;
    SimContext& ctx_;
    InputBuffer in_;
    QString name_;

private:
    void readAvailable();
    void finish();

    bool closed_ = false;
    int overlongReported_ = 0;
    int ignoredLogged_ = 0;
};

} // namespace sim
