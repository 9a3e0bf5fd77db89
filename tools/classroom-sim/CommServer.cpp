/*
 * CommSession plays the communication server for one client connection: it asks the client to
 * identify itself, checks the teacher's name and course, and then runs a ClassScript that sends
 * scripted student lines on a timer. Input is split into text lines, except after an upload line
 * (code 16), when a counted run of binary records, each an 8-byte big-endian header of record
 * number and length followed by the body, must be read before lines resume. The state goes from
 * AwaitingIdentity to Teaching or Refused, and only Teaching handles the teacher's codes. With a
 * configured rate, a 10 ms ticker sends the lines due since identification; otherwise each tickMs
 * sends one scripted event. Pictures, lag tracking and the online count live in the context, keyed
 * by the connection number where per-connection, and onClosed removes this connection's entries.
 */
#include "CommServer.h"

#include <QtEndian>

namespace sim {

namespace {

// Sender of every server-originated line: the identification request, welcome or refusal, status
// list and lag probes.
const QByteArray kServerFirst = "Server";
const QByteArray kServerLast = "Admin";

// No face picture is anywhere near this; a larger length means the stream is
// out of step and nothing after it can be trusted.
constexpr qint64 kMaxRecordBytes = 16 * 1024 * 1024;
// Upper bound on the records of one upload; a larger or negative count drops the connection in
// beginUpload.
constexpr qint32 kMaxRecords = 1000;
// A client that stops reading gets no more scripted traffic piled up for it.
constexpr qint64 kMaxBacklog = 1024 * 1024;
// A class at a given rate sends what is due this often.
constexpr int kRateTickMs = 10;
// The client's lag is probed this often.
constexpr int kProbeMs = 500;

// Names client codes for the log only; any code not listed is logged with its number.
QString codeName(qint32 code) {
    switch (code) {
    case 1:
        return QStringLiteral("course push");
    case 2:
        return QStringLiteral("public chat");
    case 3:
        return QStringLiteral("drawing");
    case 5:
        return QStringLiteral("push permission");
    case 7:
        return QStringLiteral("expression");
    case 11:
        return QStringLiteral("meeting information");
    case 13:
        return QStringLiteral("private chat");
    case 14:
        return QStringLiteral("only-teacher switch");
    case 15:
        return QStringLiteral("private-talk switch");
    case 16:
        return QStringLiteral("face-image upload");
    case 17:
        return QStringLiteral("face-image delete");
    case 19:
        return QStringLiteral("image permission");
    default:
        return QStringLiteral("unknown code %1").arg(code);
    }
}

// Rebuilds a payload as it goes on the wire, joined with kSeparator, for the log line of
// sendClassLine.
QString joined(const QList<QByteArray>& fields) {
    QByteArray all;
    for (const QByteArray& f : fields) {
        if (!all.isEmpty())
            all += kSeparator;
        all += f;
    }
    return printable(all);
}

} // namespace

// Connection 1 uses the configured seed, connection 2 the seed plus 1, and so on, so each class
// differs from the others yet repeats across runs.
CommSession::CommSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent)
    : Session(socket, ctx, QStringLiteral("comm#%1").arg(number), parent), number_(number),
      seed_(ctx.config.seed + quint32(number - 1)) {
    // The timer mode is fixed per connection here; identify starts the ticker, so nothing is sent
    // before the teacher is accepted.
    if (ctx.config.rate > 0) {
        ticker_.setInterval(kRateTickMs);
        ticker_.setTimerType(Qt::PreciseTimer);
        connect(&ticker_, &QTimer::timeout, this, &CommSession::onRateTick);
    } else {
        ticker_.setInterval(ctx.config.tickMs);
        connect(&ticker_, &QTimer::timeout, this, &CommSession::onTick);
    }
    prober_.setInterval(kProbeMs);
    connect(&prober_, &QTimer::timeout, this, &CommSession::probe);
}

// Code 0 asks the client to identify itself; probe reuses the same line to measure lag.
void CommSession::onConnected() {
    sendAs(kServerFirst, kServerLast, {"0"});
    log(QStringLiteral("asked the client to identify itself"));
}

// Removes this connection's lag entry and online count so totals no longer include a closed
// session.
void CommSession::onClosed() {
    ticker_.stop();
    prober_.stop();
    ctx_.lag.forget(number_);
    ctx_.stats.onlineByConnection.remove(number_);
}

// Before identification there is no script, so the connection is not counted.
void CommSession::countOnline() {
    if (script_)
        ctx_.stats.onlineByConnection.insert(number_, script_->online());
}

void CommSession::sendAs(const QByteArray& first, const QByteArray& last,
                         const QList<QByteArray>& fields) {
    sendLine(QList<QByteArray>{first, last} + fields);
}

// While an upload has records left, bytes go to readUpload instead of the line splitter, since
// bodies may contain anything; a false return means more bytes are needed or the connection was
// dropped, so the loop waits for the next input.
void CommSession::processInput() {
    while (!closed()) {
        if (recordsLeft_ > 0) {
            if (!readUpload())
                return;
            continue;
        }
        const std::optional<QByteArray> line = in_.takeLine();
        if (!line)
            return;
        onLine(*line);
    }
}

// A line must start with kMarker; the second field must parse as the numeric code.
void CommSession::onLine(const QByteArray& line) {
    FieldCursor fields(line);
    if (fields.next() != kMarker) {
        logIgnored(QStringLiteral("ignored a line without the marker: %1").arg(printable(line)));
        return;
    }
    const QByteArray codeText = fields.next();
    const std::optional<qint32> code = parseInt(codeText);
    if (!code) {
        logIgnored(
            QStringLiteral("ignored a line whose code is no number: %1").arg(printable(line)));
        return;
    }
    // The upload's binary records follow on the stream whatever the session's
    // state, so they must be consumed even from a client that was refused.
    if (*code == 16) {
        beginUpload(fields);
        return;
    }
    // Codes other than 16 depend on the state: only code 2 counts before identification, and a
    // refused client gets nothing further.
    switch (state_) {
    case State::AwaitingIdentity:
        if (*code == 2)
            identify(fields);
        else
            logIgnored(QStringLiteral("ignored %1 before the identification").arg(codeName(*code)));
        return;
    case State::Refused:
        logIgnored(QStringLiteral("ignored %1 from a refused client").arg(codeName(*code)));
        return;
    case State::Teaching:
        handleTeacher(*code, fields);
        return;
    }
}

// The identification carries first name, last name and course; all three must match the
// configuration or be accepted by the context.
void CommSession::identify(FieldCursor& fields) {
    const QByteArray first = fields.next();
    const QByteArray last = fields.next();
    const QByteArray course = fields.next();
    const SimConfig& cfg = ctx_.config;
    if (first != cfg.teacherFirst || last != cfg.teacherLast || !ctx_.courseAccepted(course)) {
        log(QStringLiteral("refused the identification %1 %2 for course '%3'")
                .arg(printable(first), printable(last), printable(course)));
        // The client ends itself after showing this; the connection stays open
        // so that it reads the notice rather than a closed socket.
        sendAs(kServerFirst, kServerLast, {"10", "Authentication Failed!"});
        // Refused is final for this connection: later identifications fall into the Refused branch
        // of onLine.
        state_ = State::Refused;
        return;
    }
    state_ = State::Teaching;
    course_ = course;
    log(QStringLiteral("teacher %1 %2 identified for course '%3' (class seed %4)")
            .arg(printable(first), printable(last), printable(course))
            .arg(seed_));
    sendAs(kServerFirst, kServerLast,
           {"10", course.isEmpty() ? QByteArray("Welcome!") : "Welcome to " + course + "!"});

    // A busy class pushes the course material about as often in time as an ordinary one.
    const int pushOneIn = cfg.busy ? SimConfig().tickMs / cfg.tickMs : 1;
    // In busy mode, pushOneIn is the default tick over the configured one; with 2000 ms and 200 ms
    // it is 10, and if the configured tick is longer, the division gives 0, which ClassScript
    // raises to 1.
    script_ = std::make_unique<ClassScript>(
        ctx_.roster, seed_,
        [this](const StudentName& s) {
            const QByteArray prefix = s.first + s.last;
            for (int n = 1; n <= 7; ++n) {
                if (ctx_.pictures.contains(prefix + QByteArray::number(n) + "L.jpg"))
                    return true;
            }
            return false;
        },
        pushOneIn);
    // Course material is set only with a web base, and always as three addresses, the count
    // setCourseMaterial needs before it queues a push.
    if (!ctx_.webBase.isEmpty())
        script_->setCourseMaterial({ctx_.webBase + "/index.html", ctx_.webBase + "/lesson.wav",
                                    ctx_.webBase + "/lesson.avi"});
    // The teacher shows status 1 in the first status list.
    sendAs(kServerFirst, kServerLast, script_->statusList(1));
    countOnline();
    ticker_.start();
    // The rate clock starts at identification, so onRateTick counts due lines from here.
    rateClock_.start();
    // Lag is probed only when a lag file is configured.
    if (!cfg.lagFile.isEmpty())
        prober_.start();
}

void CommSession::handleTeacher(qint32 code, FieldCursor& fields) {
    const SimConfig& cfg = ctx_.config;
    switch (code) {
    case 2:
        // While a probe is outstanding, a code-2 line that is exactly the teacher's name and
        // course is the probe's answer, not chat.
        if (isProbeAnswer(fields)) {
            ctx_.lag.answered(number_, ctx_.clock.elapsed());
            return;
        }
        relayChat(code, fields);
        return;
    case 13:
        relayChat(code, fields);
        return;
    case 7: {
        // The teacher's expression line carries the face set, then the status; both must be
        // numbers to be echoed.
        const QByteArray faceText = fields.next();
        const QByteArray statusText = fields.next();
        const std::optional<qint32> faceSet = parseInt(faceText);
        const std::optional<qint32> status = parseInt(statusText);
        if (!faceSet || !status) {
            log(QStringLiteral("expression with bad numbers not echoed: %1$$$%2")
                    .arg(printable(faceText), printable(statusText)));
            return;
        }
        log(QStringLiteral("teacher's expression: face set %1, status %2")
                .arg(*faceSet)
                .arg(*status));
        // The server confirms the teacher's own expression; that is what moves
        // the teacher's seat on the client.
        sendAs(cfg.teacherFirst, cfg.teacherLast,
               {"7", QByteArray::number(*faceSet), QByteArray::number(*status)});
        return;
    }
    case 17:
        deletePictures(fields);
        return;
    case 1:
    case 3:
    case 5:
    case 11:
    case 14:
    case 15:
    case 19:
        // Codes the simulator accepts but does not act on are logged with their payload.
        log(QStringLiteral("%1: %2").arg(codeName(code), printable(fields.rest())));
        return;
    default:
        logIgnored(QStringLiteral("ignored %1: %2").arg(codeName(code), printable(fields.rest())));
        return;
    }
}

void CommSession::relayChat(qint32 code, FieldCursor& fields) {
    const SimConfig& cfg = ctx_.config;
    // Only private chat has a recipient field, before the colour; the text is the rest, so it may
    // itself contain separators.
    const QByteArray recipient = code == 13 ? fields.next() : QByteArray();
    const QByteArray colour = fields.next();
    const QByteArray audio = fields.next();
    const QByteArray text = fields.rest();
    log(QStringLiteral("%1%2: %3")
            .arg(codeName(code),
                 code == 13 ? QStringLiteral(" to ") + printable(recipient) : QString(),
                 printable(text)));
    // Parsing comes after the log line, so a rejected chat still shows in the log.
    if (!parseInt(colour) || !parseInt(audio)) {
        log(QStringLiteral("chat with a bad colour or audio flag not relayed"));
        return;
    }
    if (code == 2) {
        // Everyone in the class sees public chat, the teacher included.
        sendAs(cfg.teacherFirst, cfg.teacherLast, {"2", colour, audio, text});
        script_->teacherSpokePublicly();
    } else {
        // A private message comes back as the server copies it to the teacher's
        // side: signed "Teacher" and the teacher's last name.
        sendAs("Teacher", cfg.teacherLast, {"13", recipient, colour, audio, text});
        // The script answers only if the recipient matches the full name of a student who is
        // online.
        script_->teacherSpokePrivately(recipient);
    }
}

// For a teacher with first name "T" and last name "S", expression 3 is stored as "TS3L.jpg".
QByteArray CommSession::pictureName(qint32 n) const {
    return ctx_.config.teacherFirst + ctx_.config.teacherLast + QByteArray::number(n) + "L.jpg";
}

void CommSession::beginUpload(FieldCursor& fields) {
    const QByteArray countText = fields.next();
    const std::optional<qint32> count = parseInt(countText);
    // A count of 0 is valid and means no records follow.
    if (!count || *count < 0 || *count > kMaxRecords) {
        // Without a believable count the binary part cannot be found again.
        drop(QStringLiteral("face-image upload with the count '%1'").arg(printable(countText)));
        return;
    }
    log(QStringLiteral("face-image upload of %1 picture(s)").arg(*count));
    recordsLeft_ = *count;
    haveHeader_ = false;
}

// Returns true after each complete record and false while bytes are missing or after a drop;
// haveHeader_ keeps a half-read body resumable across calls.
bool CommSession::readUpload() {
    if (!haveHeader_) {
        if (in_.available() < 8)
            return false;
        const QByteArray header = in_.take(8);
        recordNumber_ = qFromBigEndian<qint32>(header.constData());
        const qint32 length = qFromBigEndian<qint32>(header.constData() + 4);
        // A bad length leaves the stream out of step, so the connection is dropped instead of read
        // on.
        if (length < 0 || length > kMaxRecordBytes) {
            drop(QStringLiteral("face-image record %1 claims %2 bytes")
                     .arg(recordNumber_)
                     .arg(length));
            return false;
        }
        haveHeader_ = true;
        bodyLeft_ = length;
        body_.clear();
        // Only the teacher's own expressions are kept; anything else is read
        // past so the line stream stays in step.
        keepBody_ = state_ == State::Teaching && recordNumber_ >= 1 && recordNumber_ <= 7;
    }
    if (bodyLeft_ > 0) {
        if (in_.available() == 0)
            return false;
        // Takes only what has arrived, so a body may span many reads.
        const QByteArray part = in_.take(qMin(bodyLeft_, qint64(in_.available())));
        bodyLeft_ -= part.size();
        if (keepBody_)
            body_ += part;
        if (bodyLeft_ > 0)
            return false;
    }
    // The header flag is cleared before the next record, whose header must be read first.
    haveHeader_ = false;
    --recordsLeft_;
    if (keepBody_) {
        const QByteArray name = pictureName(recordNumber_);
        ctx_.pictures.insert(name, body_);
        log(QStringLiteral("stored %1 (%2 bytes)").arg(printable(name)).arg(body_.size()));
    } else {
        log(QStringLiteral("read past face-image record %1").arg(recordNumber_));
    }
    body_.clear();
    return true;
}

// The count only has to parse; every field after it is taken as an expression number and its
// picture removed.
void CommSession::deletePictures(FieldCursor& fields) {
    const QByteArray countText = fields.next();
    const std::optional<qint32> count = parseInt(countText);
    if (!count) {
        log(QStringLiteral("face-image delete with the count '%1' ignored")
                .arg(printable(countText)));
        return;
    }
    while (!fields.atEnd()) {
        const QByteArray numberText = fields.next();
        const std::optional<qint32> n = parseInt(numberText);
        if (!n) {
            log(QStringLiteral("face-image delete: '%1' is no expression number")
                    .arg(printable(numberText)));
            continue;
        }
        const QByteArray name = pictureName(*n);
        log(QStringLiteral("%1 %2").arg(ctx_.pictures.remove(name) ? QStringLiteral("deleted")
                                                                   : QStringLiteral("no picture"),
                                        printable(name)));
    }
}

bool CommSession::isProbeAnswer(const FieldCursor& fields) const {
    if (!ctx_.lag.awaiting(number_))
        return false;
    // The copy leaves the caller's cursor where it was, so a line that is no answer can still be
    // relayed as chat.
    FieldCursor copy = fields;
    const SimConfig& cfg = ctx_.config;
    return copy.next() == cfg.teacherFirst && copy.next() == cfg.teacherLast &&
           copy.next() == course_ && copy.atEnd();
}

void CommSession::probe() {
    if (closed())
        return;
    sendAs(kServerFirst, kServerLast, {"0"});
    // The number of class lines sent so far goes with the probe time, so the lag can be related to
    // the traffic before it.
    ctx_.lag.sent(number_, ctx_.clock.elapsed(), classLines_);
}

void CommSession::sendClassLine(const OutMessage& message) {
    log(QStringLiteral("%1 %2 says %3")
            .arg(printable(message.first), printable(message.last), joined(message.fields)));
    sendAs(message.first, message.last, message.fields);
    ++classLines_;
}

void CommSession::onRateTick() {
    if (closed() || !script_)
        return;
    // Lines due since identification: at rate 50 after 1200 ms, due is 60, so with 40 already sent
    // this tick sends 20.
    const qint64 due = rateClock_.elapsed() * ctx_.config.rate / 1000;
    // A client that stops reading gets no pile of lines; what falls due meanwhile is given up,
    // not sent in one burst later.
    if (socket_->bytesToWrite() > kMaxBacklog) {
        // Lines due during a backlog are counted as sent and given up.
        rateSent_ = due;
        return;
    }
    // After a long stall of the simulator itself, at most a second's worth at once.
    rateSent_ = qMax(rateSent_, due - ctx_.config.rate);
    while (rateSent_ < due) {
        ++rateSent_;
        const std::optional<OutMessage> message = script_->busyLine();
        // An empty class ends the loop early; the due count has already advanced.
        if (!message)
            break;
        sendClassLine(*message);
    }
    countOnline();
}

void CommSession::onTick() {
    if (closed() || !script_)
        return;
    // A backlog skips the tick without advancing the script, so no event is lost, only delayed.
    if (socket_->bytesToWrite() > kMaxBacklog)
        return;
    const std::optional<OutMessage> message = script_->tick();
    // The count is refreshed before the nullopt check, since tick may change who is online.
    countOnline();
    if (!message)
        return;
    sendClassLine(*message);
}

} // namespace sim
