#pragma once

// Whether a name server answers at a host and port: a connection is opened and closed again,
// nothing is sent. It never holds the window: the name is looked up and the connection made in
// the background, and the result comes as a signal, in words for the teacher.

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

class NameServerProbe : public QObject {
    Q_OBJECT
public:
    explicit NameServerProbe(QObject* parent = nullptr);
    ~NameServerProbe() override;

    // Starts a try, dropping one still under way. `timeoutMs`: how long to wait for an answer.
    void Start(const QString& host, int port, int timeoutMs = DefaultTimeoutMs);
    bool Running() const { return socket_ != nullptr; }

    static constexpr int DefaultTimeoutMs = 5000;

signals:
    // `reached`: the name server accepted the connection; `text` says what happened.
    void Finished(bool reached, const QString& text);

private:
    void Done(bool reached, const QString& text);
    void Failed(QAbstractSocket::SocketError error);
    void Drop();

    QTcpSocket* socket_ = nullptr;
    QTimer timer_;
    QString host_;
    int port_ = 0;
    int timeoutMs_ = 0;
};
