/*
 * Opens a TCP connection to a host and port and reports through Finished whether it connected,
 * with a sentence for the teacher. Start makes the socket and arms a single-shot timer. Whichever
 * of connected, a socket error or the timeout comes first calls Done, which drops the socket and
 * emits.
 */
#include "settings/NameServerProbe.h"

#include <QTcpSocket>

NameServerProbe::NameServerProbe(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The seconds come from integer division, so 1500 ms reads as 1.
        Done(false, tr("No answer from %1, port %2, within %3 seconds: the computer may be off, "
                       "or a firewall may drop the connection.")
                        .arg(host_)
                        .arg(port_)
                        .arg(timeoutMs_ / 1000));
    });
}

NameServerProbe::~NameServerProbe() {
    Drop();
}

void NameServerProbe::Start(const QString& host, int port, int timeoutMs) {
    // Dropping first means a try still under way can no longer report.
    Drop();
    host_ = host;
    port_ = port;
    timeoutMs_ = timeoutMs;
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        Done(true, tr("The name server at %1, port %2, answers.").arg(host_).arg(port_));
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, &NameServerProbe::Failed);
    timer_.start(timeoutMs);
    socket_->connectToHost(host, static_cast<quint16>(port));
}

void NameServerProbe::Failed(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        Done(false,
             tr("There is no computer named %1: check the spelling of the host.").arg(host_));
        break;
    case QAbstractSocket::ConnectionRefusedError:
        Done(false, tr("The computer %1 is there, but nothing takes connections on port %2: "
                       "check the port, or whether the name server runs.")
                        .arg(host_)
                        .arg(port_));
        break;
    default:
        Done(false, tr("%1, port %2 cannot be reached: %3")
                        .arg(host_)
                        .arg(port_)
                        .arg(socket_ ? socket_->errorString() : QString()));
        break;
    }
}

void NameServerProbe::Done(bool reached, const QString& text) {
    // Once the socket is dropped, a late timeout or error emits nothing, so each Start gives at
    // most one Finished.
    if (!socket_)
        return;
    // Dropping before emitting lets a slot call Start again or see Running as false.
    Drop();
    emit Finished(reached, text);
}

void NameServerProbe::Drop() {
    timer_.stop();
    if (!socket_)
        return;
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    // Disconnecting first keeps anything abort triggers from reaching Failed or Done.
    socket->disconnect(this);
    socket->abort();
    // Deleted later because Drop can run inside a slot called by this socket's own signal.
    socket->deleteLater();
}
