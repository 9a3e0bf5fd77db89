#include "skype/DesktopMessages.h"

#include "common/DesktopBus.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace {

// A window that has not handled a message by then is taken as gone; the program must not
// stay blocked on a messenger that hangs.
constexpr int SendTimeoutMs = 5000;

// The bus daemon answers a question about a name by itself, at once; this bounds a daemon that
// has stopped answering anybody.
constexpr int AskBusTimeoutMs = 1000;

} // namespace

quint32 RegisterWindowMessageA(const QByteArray& name) {
    quint32 hash = 2166136261u;
    for (const char byte : name) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return 0xC000u + hash % 0x4000u;
}

DesktopWindow::DesktopWindow(const QString& busAddress, QObject* parent)
    : QObject(parent), bus_(JoinDesktopBus(busAddress, ownConnection_)) {}

DesktopWindow::~DesktopWindow() {
    RemoveHook();
    if (!ownConnection_.isEmpty())
        QDBusConnection::disconnectFromBus(ownConnection_);
}

bool DesktopWindow::Connected() const {
    return bus_.isConnected();
}

WindowHandle DesktopWindow::Handle() const {
    return Connected() ? bus_.baseService() : WindowHandle();
}

bool DesktopWindow::InstallHook(WindowHook hook) {
    if (exported_ || !Connected())
        return false;
    if (!bus_.registerObject(QString::fromLatin1(DesktopWindowPath), this,
                             QDBusConnection::ExportScriptableSlots))
        return false;
    // Broadcasts come from any participant, so no sender is named.
    bus_.connect(QString(), QString::fromLatin1(DesktopWindowPath),
                 QString::fromLatin1(DesktopMessagesInterface), QStringLiteral("Broadcast"), this,
                 SLOT(OnBroadcast(uint, QString, qlonglong, QDBusMessage)));
    hook_ = std::move(hook);
    exported_ = true;
    return true;
}

void DesktopWindow::RemoveHook() {
    if (!exported_)
        return;
    bus_.disconnect(QString(), QString::fromLatin1(DesktopWindowPath),
                    QString::fromLatin1(DesktopMessagesInterface), QStringLiteral("Broadcast"),
                    this, SLOT(OnBroadcast(uint, QString, qlonglong, QDBusMessage)));
    bus_.unregisterObject(QString::fromLatin1(DesktopWindowPath));
    hook_ = nullptr;
    exported_ = false;
}

qint64 DesktopWindow::SendMessageTo(const WindowHandle& window, quint32 msg,
                                    const WindowHandle& wparam, qint64 lparam,
                                    const QByteArray& data) {
    if (!Connected() || window.isEmpty())
        return 0;
    QDBusMessage call = QDBusMessage::createMethodCall(
        window, QString::fromLatin1(DesktopWindowPath),
        QString::fromLatin1(DesktopMessagesInterface), QStringLiteral("Send"));
    call << msg << wparam << qlonglong(lparam) << data;
    // Events go on while we wait: the other side may send its own messages to us first.
    const QDBusMessage reply = bus_.call(call, QDBus::BlockWithGui, SendTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return 0;
    return reply.arguments().constFirst().toLongLong();
}

qint64 DesktopWindow::BroadcastMessage(quint32 msg, const WindowHandle& wparam, qint64 lparam) {
    if (!Connected())
        return 0;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DesktopWindowPath),
                                                     QString::fromLatin1(DesktopMessagesInterface),
                                                     QStringLiteral("Broadcast"));
    signal << msg << wparam << qlonglong(lparam);
    return bus_.send(signal) ? 1 : 0;
}

bool DesktopWindow::FollowService(const QString& service) {
    if (!Connected() || !followedService_.isEmpty())
        return false;
    followedService_ = service;
    // Listening starts before the question below goes out on the same connection: a change the
    // answer misses is heard afterwards, and the changes are applied in the order they came.
    auto* watcher =
        new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &DesktopWindow::OnServiceOwnerChanged);
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    ask << service;
    // Asked once, while the program starts, so that the first message from the holder is
    // recognised; an error answer means nobody holds the name.
    const QDBusMessage reply = bus_.call(ask, QDBus::Block, AskBusTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        serviceOwner_ = reply.arguments().constFirst().toString();
    return true;
}

void DesktopWindow::OnServiceOwnerChanged(const QString& service, const QString&,
                                          const QString& newOwner) {
    if (service == followedService_)
        serviceOwner_ = newOwner;
}

qlonglong DesktopWindow::Send(uint msg, const QString& wparam, qlonglong lparam,
                              const QByteArray& data, const QDBusMessage& call) {
    return Dispatch({msg, wparam, lparam, data, call.service()});
}

void DesktopWindow::OnBroadcast(uint msg, const QString& wparam, qlonglong lparam,
                                const QDBusMessage& signal) {
    Dispatch({msg, wparam, lparam, {}, signal.service()});
}

qint64 DesktopWindow::Dispatch(const WindowMessage& message) {
    qint64 result = 0;
    // A copy: the hook may remove itself while it runs.
    const WindowHook hook = hook_;
    if (hook && hook(message, result))
        return result;
    return 0; // nothing else on this window handles messages
}
