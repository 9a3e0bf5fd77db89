/*
 * Shows desktop notices through the freedesktop Notifications service on the D-Bus, at most one
 * per sender within NoticeIntervalMs. A notice that comes too soon is held, and a single-shot
 * timer shows the held notices as their senders' intervals end. Notices are counted per summary in
 * waiting_, and each shown notice passes the number the service returned for that summary, so
 * repeated notices replace one another and report how many came. Seen clears the counts and the
 * held notices.
 */
#include "widgets/DesktopNotifier.h"

#include "common/Codec.h"
#include "common/DesktopBus.h"
#include "common/DesktopEntry.h"
#include "common/HtmlText.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t KeptSenders = 64;

} // namespace

// The pieces are joined and cut to NoticeBodyLimit before escaping, so the escaped body can run
// longer than the limit.
QString NoticeBody(const QStringList& pieces) {
    // Notification services read the body as simple markup; what a student typed is text.
    return HtmlEscaped(pieces.join(QLatin1Char('\n')).left(NoticeBodyLimit), HtmlLineBreaks::Keep);
}

DesktopNotifier::DesktopNotifier(const QString& busAddress, TickSource ticks)
    : bus_(JoinDesktopBus(busAddress, ownConnection_)), ticks_(std::move(ticks)) {
    heldTimer_.setSingleShot(true);
    heldTimer_.callOnTimeout([this] { ShowHeld(); });
}

DesktopNotifier::~DesktopNotifier() {
    if (!ownConnection_.isEmpty())
        QDBusConnection::disconnectFromBus(ownConnection_);
}

void DesktopNotifier::Notify(const QString& sender, const QString& summary, const QString& body) {
    if (!bus_.isConnected())
        return;
    // The count goes up even for a notice that is held, so the notice finally shown counts every
    // message since Seen.
    ++(*waiting_)[summary].count;
    const auto last = lastShown_.find(sender);
    if (last != lastShown_.end() && TicksElapsed(last->second, ticks_()) < NoticeIntervalMs) {
        // Only the newest held notice of a sender is kept; an earlier one is overwritten.
        held_[sender] = {summary, body};
        ScheduleHeld();
        return;
    }
    Show(sender, summary, body);
}

void DesktopNotifier::ShowHeld() {
    const std::uint32_t now = ticks_();
    for (auto it = held_.begin(); it != held_.end();) {
        if (TicksElapsed(lastShown_[it->first], now) < NoticeIntervalMs) {
            ++it;
            continue;
        }
        // The entry is copied out before erase destroys it, and erase hands back the next iterator
        // so the loop goes on.
        const auto [sender, held] = *it;
        it = held_.erase(it);
        Show(sender, held.summary, held.body);
    }
    ScheduleHeld();
}

void DesktopNotifier::ScheduleHeld() {
    if (held_.empty()) {
        heldTimer_.stop();
        return;
    }
    const std::uint32_t now = ticks_();
    // Starts at a whole interval and takes the shortest remaining wait of any held sender; elapsed
    // is capped at the interval so that the unsigned subtraction cannot wrap. With an interval of
    // 5000 ms, a sender shown 3200 ms ago gives a wait of 1800 ms.
    std::uint32_t soonest = NoticeIntervalMs;
    for (const auto& entry : held_) {
        const std::uint32_t elapsed =
            std::min(NoticeIntervalMs, TicksElapsed(lastShown_[entry.first], now));
        soonest = std::min(soonest, NoticeIntervalMs - elapsed);
    }
    heldTimer_.start(static_cast<int>(soonest));
}

void DesktopNotifier::Show(const QString& sender, const QString& summary, const QString& body) {
    const std::uint32_t now = ticks_();
    // Senders are whoever the server names: only those still inside their interval are kept.
    if (lastShown_.size() >= KeptSenders)
        std::erase_if(lastShown_, [now](const auto& entry) {
            return TicksElapsed(entry.second, now) >= NoticeIntervalMs;
        });
    lastShown_[sender] = now;
    Waiting& waiting = (*waiting_)[summary];
    // When more than one notice of this summary has come since Seen, their number goes in front of
    // the body.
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
    // The arguments come in the order Notify takes them: application name, the notice to replace
    // (0 for a new one), icon, summary, body, no actions, hints, and -1 for the service's default
    // timeout.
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
    held_.clear();
    heldTimer_.stop();
}

uint DesktopNotifier::ShownNotice(const QString& summary) const {
    const auto found = waiting_->find(summary);
    return found == waiting_->end() ? 0 : found->second.id;
}
