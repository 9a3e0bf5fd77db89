/*
 * Connections of all three servers share this base class. start hooks up the socket's signals.
 * readAvailable records every received byte, feeds it to the InputBuffer, and lets processInput
 * hand each complete line to the derived onLine. finish runs once: it lowers the connection count,
 * calls onClosed and schedules deletion. The closed_ flag is the shared guard: once it is set, no
 * more lines are dispatched, nothing is sent, and both drop and finish return at once. start must
 * run only after the derived constructor has finished, because it calls the virtual onConnected.
 */
#include "Session.h"

namespace sim {

namespace {
// Long enough for any drawing or meeting message, short enough that a client
// streaming bytes without line ends cannot eat the machine's memory.
constexpr qsizetype kMaxLine = 8 * 1024 * 1024;
} // namespace

// The session takes ownership of the socket by reparenting it, so deleting the session also
// deletes the socket; the connection count raised here is lowered again only in finish, whose
// guard keeps the pair balanced.
Session::Session(QTcpSocket* socket, SimContext& ctx, QString name, QObject* parent)
    : QObject(parent), socket_(socket), ctx_(ctx), in_(kMaxLine), name_(std::move(name)) {
    socket_->setParent(this);
    ++ctx_.stats.connections;
}

void Session::start() {
    connect(socket_, &QTcpSocket::readyRead, this, &Session::readAvailable);
    connect(socket_, &QTcpSocket::disconnected, this, &Session::finish);
    // A peer that closes normally is not logged as an error, but every error, that one included,
    // ends the session; if a disconnected signal follows, finish's guard makes it do nothing.
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            log(QStringLiteral("socket error: %1").arg(socket_->errorString()));
        finish();
    });
    log(QStringLiteral("client connected from %1:%2")
            .arg(socket_->peerAddress().toString())
            .arg(socket_->peerPort()));
    // onConnected may send a greeting or already drop the client, which is why the check for early
    // bytes below tests closed_ first.
    onConnected();
    // Bytes may have arrived before the signals were connected.
    if (!closed_ && socket_->bytesAvailable() > 0)
        readAvailable();
}

void Session::readAvailable() {
    if (closed_) {
        // Still record what a dropped client managed to send.
        ctx_.recorder.write(socket_->readAll());
        return;
    }
    // The recorder gets the raw bytes before any line splitting, so it keeps over-long and partial
    // lines too.
    const QByteArray bytes = socket_->readAll();
    ctx_.recorder.write(bytes);
    in_.append(bytes);
    processInput();
    // Compacting once after the whole batch, rather than after each line, keeps the buffer from
    // being shifted once for every line in a burst.
    in_.compact();
    // The counter only grows, so comparing it with the last reported value gives one message per
    // batch that threw lines away, however many lines were thrown away in it.
    if (in_.overlongLines() > overlongReported_) {
        overlongReported_ = in_.overlongLines();
        log(QStringLiteral("a line longer than %1 bytes was thrown away").arg(kMaxLine));
    }
}

void Session::processInput() {
    // closed_ is checked on every pass, so dispatch stops as soon as onLine drops the connection
    // and the rest of the batch stays unread.
    while (!closed_) {
        const std::optional<QByteArray> line = in_.takeLine();
        if (!line)
            break;
        onLine(*line);
    }
}

void Session::logIgnored(const QString& what) {
    constexpr int kMaxIgnoredLogged = 20;
    // With the limit of 20, calls 1 to 20 are logged, call 21 logs the notice once, and every
    // later call is only counted.
    if (ignoredLogged_ < kMaxIgnoredLogged)
        log(what);
    else if (ignoredLogged_ == kMaxIgnoredLogged)
        log(QStringLiteral("more ignored lines follow; they are not logged"));
    ++ignoredLogged_;
}

void Session::sendLine(const QList<QByteArray>& fields) {
    // linesSent counts only lines actually handed to the socket, not those refused because the
    // connection is already closed.
    if (sendRaw(frameLine(fields)))
        ++ctx_.stats.linesSent;
}

bool Session::sendRaw(const QByteArray& bytes) {
    if (closed_ || socket_->state() != QAbstractSocket::ConnectedState)
        return false;
    // write only queues the bytes in the socket's buffer, so true means the bytes were accepted,
    // not that they were delivered.
    socket_->write(bytes);
    return true;
}

void Session::drop(const QString& reason) {
    if (closed_)
        return;
    log(QStringLiteral("dropping the connection: %1").arg(reason));
    // abort throws away any queued output and closes at once, unlike a graceful disconnect that
    // would first flush it.
    socket_->abort();
    finish();
}

void Session::finish() {
    if (closed_)
        return;
    closed_ = true;
    --ctx_.stats.connections;
    log(QStringLiteral("connection closed"));
    onClosed();
    // deleteLater is used rather than delete because finish is reached from the session's own
    // slots and methods, which still run on this object after it returns.
    deleteLater();
}

} // namespace sim
