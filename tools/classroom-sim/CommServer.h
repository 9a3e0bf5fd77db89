// The communication server: identifies the teacher, plays the class, echoes
// the teacher's expression and chat, and swallows everything else the client
// sends, binary face-image uploads included.
#pragma once

#include "Classroom.h"
#include "Session.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace sim {

class CommSession : public Session {
public:
    CommSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent);

protected:
    void onConnected() override;
    void onLine(const QByteArray& line) override;
    void onClosed() override;
    void processInput() override;

private:
    enum class State { AwaitingIdentity, Refused, Teaching };

    void identify(FieldCursor& fields);
    void handleTeacher(qint32 code, FieldCursor& fields);
    void relayChat(qint32 code, FieldCursor& fields);
    void beginUpload(FieldCursor& fields);
    bool readUpload();
    void deletePictures(FieldCursor& fields);
    void onTick();
    // At a given rate: the lines due since the class began, however the timer keeps time.
    void onRateTick();
    void sendClassLine(const OutMessage& message);
    void probe();
    // An identification that answers one of our probes rather than a chat line.
    bool isProbeAnswer(const FieldCursor& fields) const;
    void sendAs(const QByteArray& first, const QByteArray& last, const QList<QByteArray>& fields);
    QByteArray pictureName(qint32 n) const;

    // Tells the summary line how many of this connection's class are online.
    void countOnline();

    State state_ = State::AwaitingIdentity;
    int number_;
    quint32 seed_;
    QTimer ticker_;
    QTimer prober_;
    QByteArray course_;
    qint64 classLines_ = 0; // class lines sent on this connection
    QElapsedTimer rateClock_;
    qint64 rateSent_ = 0; // lines of the rate schedule sent or given up
    std::unique_ptr<ClassScript> script_;

    // Face-image upload in progress: records still to come, and the current one.
    int recordsLeft_ = 0;
    bool haveHeader_ = false;
    qint32 recordNumber_ = 0;
    qint64 bodyLeft_ = 0;
    bool keepBody_ = false;
    QByteArray body_;
};

} // namespace sim
