/*
 * Plays the name server's side of the login dialogue as a fixed sequence of steps held in step_.
 * On connection it sends code 0 to ask for credentials. Correct teacher credentials are answered
 * with code 1 and the course list, and the chosen course with code 2, the host and the two ports.
 * The client's next line gets code 5 with the Skype name, followed by code 3 with the class. After
 * that, or after a refusal, every line is only logged as ignored.
 */
#include "NameServer.h"

namespace sim {

NameSession::NameSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent)
    : Session(socket, ctx, QStringLiteral("name#%1").arg(number), parent) {}

void NameSession::onConnected() {
    sendLine({"0"});
    log(QStringLiteral("asked for the credentials"));
}

void NameSession::onLine(const QByteArray& line) {
    FieldCursor fields(line);
    // The marker is checked before dispatching, so an unmarked line never advances the dialogue.
    if (fields.next() != kMarker) {
        logIgnored(QStringLiteral("ignored a line without the marker: %1").arg(printable(line)));
        return;
    }
    switch (step_) {
    case Step::Credentials:
        checkCredentials(fields);
        return;
    case Step::Course: {
        const QByteArray course = fields.next();
        // An unoffered course still moves the dialogue on; it is only logged here. With no courses
        // configured, only an empty name is accepted.
        if (!ctx_.courseAccepted(course))
            log(QStringLiteral("course '%1' was not offered; the communication server will "
                               "refuse it")
                    .arg(printable(course)));
        else
            log(QStringLiteral("course chosen: %1").arg(printable(course)));
        // The ports are the ones in the context rather than the configured ones, so the client is
        // pointed at what is actually listening.
        sendLine({"2", "127.0.0.1", QByteArray::number(ctx_.commPort),
                  QByteArray::number(ctx_.imagePort)});
        step_ = Step::Assignment;
        return;
    }
    case Step::Assignment: {
        // The client acknowledges the assignment with the bare marker; the
        // Skype name and the class list follow together.
        sendLine({"5", ctx_.config.skypeName});
        // A class of two students gives "3", first1, last1, first2, last2.
        QList<QByteArray> roster{"3"};
        for (const StudentName& s : ctx_.roster) {
            roster << s.first << s.last;
        }
        sendLine(roster);
        step_ = Step::Done;
        log(QStringLiteral("sent the Skype name and a class of %1; waiting for the client to "
                           "leave")
                .arg(ctx_.roster.size()));
        return;
    }
    case Step::Done:
        logIgnored(QStringLiteral("ignored a line after the dialogue: %1").arg(printable(line)));
        return;
    }
}

void NameSession::checkCredentials(FieldCursor& fields) {
    const QByteArray code = fields.next();
    const QByteArray first = fields.next();
    const QByteArray last = fields.next();
    const QByteArray password = fields.next();
    const SimConfig& cfg = ctx_.config;
    // All four fields must match byte for byte, and the request code must be "2".
    if (code != "2" || first != cfg.teacherFirst || last != cfg.teacherLast ||
        password != cfg.password) {
        log(QStringLiteral("refused the credentials %1 %2").arg(printable(first), printable(last)));
        sendLine({"9", "Wrong name or password."});
        // The client ends itself on this notice; closing first could race it.
        step_ = Step::Done;
        return;
    }
    log(QStringLiteral("teacher %1 %2 logged in").arg(printable(first), printable(last)));
    // Courses Biology and Chemistry give the line "1", "Biology", "Chemistry".
    QList<QByteArray> offer{"1"};
    offer += cfg.courses;
    sendLine(offer);
    step_ = Step::Course;
}

} // namespace sim
