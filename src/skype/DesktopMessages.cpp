#include "skype/DesktopMessages.h"

#include "widgets/DesktopBus.h"

#include <QDBusMessage>

namespace {

// A window that has not handled a message by then is taken as gone; the program must not
// stay blocked on a messenger that hangs.
constexpr int SendTimeoutMs = 5000;

} // namespace

quint32 RegisterWindowMessageA(const QByteArray& name) {
    quint32 hash = 2166136261u;
    for (const char byte : name) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return 0xC000u + hash % 0x4000u;
}

TDesktopWindow::TDesktopWindow(const QString& busAddress, QObject* parent)
    : QObject(parent), bus_(JoinDesktopBus(busAddress, ownConnection_)) {}

TDesktopWindow::~TDesktopWindow() {
    RemoveHook();
    if (!ownConnection_.isEmpty())
        QDBusConnection::disconnectFromBus(ownConnection_);
}

bool TDesktopWindow::Connected() const {
    return bus_.isConnected();
}

WindowHandle TDesktopWindow::Handle() const {
    return Connected() ? bus_.baseService() : WindowHandle();
}

bool TDesktopWindow::InstallHook(WindowHook hook) {
    if (exported_ || !Connected())
        return false;
    if (!bus_.registerObject(QString::fromLatin1(DesktopWindowPath), this,
                             QDBusConnection::ExportScriptableSlots))
        return false;
    // Broadcasts come from any participant, so no sender is named.
    bus_.connect(QString(), QString::fromLatin1(DesktopWindowPath),
                 QString::fromLatin1(DesktopMessagesInterface), QStringLiteral("Broadcast"), this,
                 SLOT(OnBroadcast(uint, QString, qlonglong)));
    hook_ = std::move(hook);
    exported_ = true;
    return true;
}

void TDesktopWindow::RemoveHook() {
    if (!exported_)
        return;
    bus_.disconnect(QString(), QString::fromLatin1(DesktopWindowPath),
                    QString::fromLatin1(DesktopMessagesInterface), QStringLiteral("Broadcast"),
                    this, SLOT(OnBroadcast(uint, QString, qlonglong)));
    bus_.unregisterObject(QString::fromLatin1(DesktopWindowPath));
    hook_ = nullptr;
    exported_ = false;
}

qint64 TDesktopWindow::SendMessageTo(const WindowHandle& window, quint32 msg,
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

qint64 TDesktopWindow::BroadcastMessage(quint32 msg, const WindowHandle& wparam, qint64 lparam) {
    if (!Connected())
        return 0;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DesktopWindowPath),
                                                     QString::fromLatin1(DesktopMessagesInterface),
                                                     QStringLiteral("Broadcast"));
    signal << msg << wparam << qlonglong(lparam);
    return bus_.send(signal) ? 1 : 0;
}

qlonglong TDesktopWindow::Send(uint msg, const QString& wparam, qlonglong lparam,
                               const QByteArray& data) {
    return Dispatch({msg, wparam, lparam, data});
}

void TDesktopWindow::OnBroadcast(uint msg, const QString& wparam, qlonglong lparam) {
    Dispatch({msg, wparam, lparam, {}});
}

qint64 TDesktopWindow::Dispatch(const WindowMessage& message) {
    qint64 result = 0;
    // A copy: the hook may remove itself while it runs.
    const WindowHook hook = hook_;
    if (hook && hook(message, result))
        return result;
    return 0; // nothing else on this window handles messages
}
