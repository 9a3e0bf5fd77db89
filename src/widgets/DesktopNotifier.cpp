#include "widgets/DesktopNotifier.h"

#include "common/Codec.h"
#include "common/DesktopEntry.h"
#include "roster/StudentList.h"
#include "widgets/DesktopBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

} // namespace

bool MentionsName(const QByteArray& text, const QByteArray& name) {
    const QByteArray wanted = TrimBlanks(name);
    if (wanted.isEmpty())
        return false;
    for (qsizetype at = 0; at + wanted.size() <= text.size(); ++at) {
        if (!SameNameAsciiCase(text.mid(at, wanted.size()), wanted))
            continue;
        const bool startsWord = at == 0 || !IsWordByte(text[at - 1]);
        const qsizetype end = at + wanted.size();
        const bool endsWord = end == text.size() || !IsWordByte(text[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

QString NoticeBody(const QByteArrayList& pieces) {
    // Notification services read the body as simple markup; what a student typed is text.
    return WireToText(pieces.join('\n')).left(NoticeBodyLimit).toHtmlEscaped();
}

DesktopNotifier::DesktopNotifier(const QString& busAddress)
    : bus_(JoinDesktopBus(busAddress, ownConnection_)) {}

DesktopNotifier::~DesktopNotifier() {
    if (!ownConnection_.isEmpty())
        QDBusConnection::disconnectFromBus(ownConnection_);
}

void DesktopNotifier::Notify(const QString& summary, const QString& body) {
    if (!bus_.isConnected())
        return;
    Waiting& waiting = (*waiting_)[summary];
    ++waiting.count;
    const QString text =
        waiting.count > 1
            ? QCoreApplication::translate("Widgets", "%n new messages", nullptr, waiting.count) +
                  QLatin1Char('\n') + body
            : body;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString desktopEntry = QLatin1String(DesktopEntryName);
    call << QStringLiteral("Quorvane") << quint32(waiting.id) << desktopEntry << summary << text
         << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), desktopEntry}}
         << qint32(-1);
    // No answer is awaited; the number of the notice is taken when it comes. Without a
    // notification service the error reply is simply dropped.
    auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer,
                     [answer, waitingNow = waiting_, summary, count = waiting.count] {
                         const QDBusPendingReply<uint> reply = *answer;
                         const auto found = waitingNow->find(summary);
                         // Not for a notice the teacher has seen meanwhile.
                         if (reply.isValid() && found != waitingNow->end() &&
                             found->second.count >= count)
                             found->second.id = reply.value();
                         answer->deleteLater();
                     });
}

void DesktopNotifier::Seen() {
    waiting_->clear();
}

uint DesktopNotifier::ShownNotice(const QString& summary) const {
    const auto found = waiting_->find(summary);
    return found == waiting_->end() ? 0 : found->second.id;
}
