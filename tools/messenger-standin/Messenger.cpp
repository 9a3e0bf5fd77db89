/*
 * Exports this object on the bus, listens for broadcasts on the same path and queues for the
 * messenger's well-known name. Once the name is held, announce() broadcasts the attach message
 * number with this connection's unique name, and does so once only. A client's discover broadcast
 * is answered by onBroadcast with attach statuses chosen by the config, and commands arrive as
 * Send calls whose reply goes back through sendTo after the call has returned. All outgoing calls
 * are asynchronous, and a failed one is only logged.
 */
#include "Messenger.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QTimer>

#include <cstdio>

namespace {

// Used both to export this object and as the target path of every outgoing call and signal.
constexpr char kPath[] = "/DesktopWindow";
constexpr char kInterface[] = "org.quorvane.DesktopMessages";
// Only a Send with this msg value carries a command; any other msg gets 0.
constexpr uint kCopyData = 0x004A;

// Attach statuses travel as the lparam of the attach message; Ask sends pending first and success
// later.
constexpr qlonglong kAttachSuccess = 0;
constexpr qlonglong kAttachPending = 1;
constexpr qlonglong kAttachRefused = 2;
constexpr qlonglong kAttachNotAvailable = 3;
constexpr qlonglong kApiAvailable = 0x8001;

// Latin-1 maps every byte to one character, so any command bytes can be logged.
QString printable(const QByteArray& text) {
    return QString::fromLatin1(text);
}

} // namespace

// The low 14 bits are kept and 0xC000 is set, so a hash of 0x12345678 gives 0x1678 | 0xC000 =
// 0xD678.
quint32 messageNumber(const QByteArray& name) {
    quint32 h = 0x811C9DC5u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x01000193u;
    }
    return 0xC000u | (h & 0x3FFFu);
}

// main computes the same two numbers for --print-message-numbers.
Messenger::Messenger(const QDBusConnection& bus, const MessengerConfig& config)
    : bus_(bus), config_(config), attachMessage_(messageNumber("SkypeControlAPIAttach")),
      discoverMessage_(messageNumber("SkypeControlAPIDiscover")) {}

bool Messenger::start(QString& error) {
    // Only scriptable slots are exported, so Send can be called over the bus but onBroadcast
    // cannot.
    if (!bus_.registerObject(QString::fromLatin1(kPath), this,
                             QDBusConnection::ExportScriptableSlots)) {
        error = QStringLiteral("cannot export %1: %2")
                    .arg(QLatin1String(kPath), bus_.lastError().message());
        return false;
    }
    // An empty service name accepts the signal from any sender.
    if (!bus_.connect(QString(), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                      QStringLiteral("Broadcast"), this,
                      SLOT(onBroadcast(uint, QString, qlonglong)))) {
        error = QStringLiteral("cannot listen to broadcasts: %1").arg(bus_.lastError().message());
        return false;
    }
    // A messenger that is just quitting may still hold the name: wait in line for it.
    const QString service = QString::fromLatin1(kMessengerService);
    // The watcher is set up before the name is requested, so a queued request that is granted
    // later still triggers announce().
    auto* watcher =
        new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // handle() is this connection's unique name, so only a change that hands the name
                // to us counts.
                if (newOwner == handle())
                    announce();
            });
    // Queued rather than refused while another holder has the name, and no later requester can
    // take it from us.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> taken =
        bus_.interface()->registerService(service, QDBusConnectionInterface::QueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!taken.isValid()) {
        error = QStringLiteral("cannot ask for %1: %2").arg(service, taken.error().message());
        return false;
    }
    // Otherwise the request is queued and the watcher announces once the name arrives.
    if (taken.value() == QDBusConnectionInterface::ServiceRegistered)
        announce();
    else
        log(QStringLiteral("waiting for %1").arg(service));
    return true;
}

void Messenger::announce() {
    // Both the registration result and the owner-change signal can report the same grant, and this
    // flag keeps the broadcast to one.
    if (announced_)
        return;
    announced_ = true;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QStringLiteral("Broadcast"));
    signal << uint(attachMessage_) << handle() << kApiAvailable;
    bus_.send(signal);
    log(QStringLiteral("announced: API available"));
    // main prints its ready line on this signal.
    emit ready();
}

qlonglong Messenger::Send(uint msg, const QString& wparam, qlonglong, const QByteArray& data) {
    if (msg != kCopyData || wparam.isEmpty())
        return 0;
    // The command ends at the first NUL, or spans all the data without one: "PROTOCOL 8\0x" yields
    // "PROTOCOL 8".
    const qsizetype zero = data.indexOf('\0');
    const QByteArray command = zero < 0 ? data : data.left(zero);
    log(QStringLiteral("<- %1 %2").arg(wparam, printable(command)));
    // The reply goes out after this call has returned, as a real messenger would do it.
    const QByteArray reply = answer(command);
    // wparam and reply are captured by value because the lambda runs after this call has returned.
    QTimer::singleShot(0, this, [this, wparam, reply] {
        log(QStringLiteral("-> %1 %2").arg(wparam, printable(reply)));
        QByteArray bytes = reply;
        // The reply is NUL-terminated, like the command it answers.
        bytes.append('\0');
        sendTo(wparam, kCopyData, 0, bytes);
    });
    return 1;
}

void Messenger::onBroadcast(uint msg, const QString& wparam, qlonglong) {
    if (msg != discoverMessage_ || wparam.isEmpty())
        return;
    log(QStringLiteral("discover from %1").arg(wparam));
    switch (config_.attach) {
    case AttachAnswer::Accept:
        sendAttach(wparam, kAttachSuccess);
        break;
    case AttachAnswer::Ask:
        sendAttach(wparam, kAttachPending);
        // Each discover starts its own timer, so two discovers give two pending and two success
        // messages.
        QTimer::singleShot(config_.askDelayMs, this,
                           [this, wparam] { sendAttach(wparam, kAttachSuccess); });
        break;
    case AttachAnswer::Refuse:
        sendAttach(wparam, kAttachRefused);
        break;
    case AttachAnswer::Unavailable:
        sendAttach(wparam, kAttachNotAvailable);
        break;
    }
}

void Messenger::sendAttach(const QString& client, qlonglong status) {
    log(QStringLiteral("-> %1 attach status %2").arg(client).arg(status));
    sendTo(client, attachMessage_, status);
}

void Messenger::sendTo(const QString& window, uint msg, qlonglong lparam, const QByteArray& data) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(window, QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Send"));
    call << msg << handle() << lparam << data;
    // Parented to this; it deletes itself once the call finishes.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, window](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<qlonglong> reply = *done;
                // A failed delivery is only logged and never retried.
                if (reply.isError())
                    log(QStringLiteral("   %1 did not take it: %2")
                            .arg(window, reply.error().message()));
                done->deleteLater();
            });
}

QByteArray Messenger::answer(const QByteArray& command) const {
    // Splitting on single spaces keeps empty words: "GET USER  ONLINESTATUS" has four words, the
    // third empty.
    const QList<QByteArray> words = command.split(' ');
    if (words.value(0) == "NAME" && words.size() > 1)
        return "OK";
    if (words.value(0) == "PROTOCOL") {
        bool ok = false;
        const int asked = words.value(1).toInt(&ok);
        // Protocol 8 with a highest of 4 grants 4, and 2 grants 2; 0 or a non-number grants 1.
        const int granted = ok && asked >= 1 ? qMin(asked, config_.highestProtocol) : 1;
        return "PROTOCOL " + QByteArray::number(granted);
    }
    // GET USER <name> <property>; the name may be empty.
    if (words.size() == 4 && words[0] == "GET" && words[1] == "USER") {
        // Any other property is echoed with an empty value: "GET USER bob FULLNAME" answers "USER
        // bob FULLNAME ".
        const QByteArray value = words[3] == "ONLINESTATUS" ? config_.status : QByteArray();
        return "USER " + words[2] + ' ' + words[3] + ' ' + value;
    }
    return "ERROR 2 Unknown command";
}

void Messenger::log(const QString& text) const {
    // Quiet silences only this log; error messages and the ready line on stdout still print.
    if (config_.quiet)
        return;
    std::fprintf(stderr, "messenger-standin: %s\n", text.toLocal8Bit().constData());
    // Flushed so that a process reading stderr sees each line at once.
    std::fflush(stderr);
}
