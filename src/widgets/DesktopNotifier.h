#pragma once

// Desktop notifications through the freedesktop notification service on the session bus, for
// messages the teacher should not miss while working in another program.

#include "common/WaitWithEvents.h"

#include <QByteArrayList>
#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

inline constexpr int NoticeBodyLimit = 200; // characters of the message text in a notice
// However busy the class, one sender gets at most one notice in this many milliseconds.
inline constexpr std::uint32_t NoticeIntervalMs = 5000;

// The body of a notice: the message's lines, cut to NoticeBodyLimit characters, with the
// characters that notification markup would take for tags escaped.
QString NoticeBody(const QStringList& pieces);

class DesktopNotifier {
public:
    // `busAddress` empty: the session bus. `ticks` tells when a sender's interval is over.
    DesktopNotifier(const QString& busAddress, TickSource ticks);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows a notice if a notification service runs; never waits for it and never fails. While
    // the teacher is away, a notice with the summary of an earlier one (the same sender and kind
    // of message) takes its place and says how many messages are waiting, so a busy class does
    // not flood the desktop. A message that comes within NoticeIntervalMs of its sender's last
    // notice waits until the interval is over, and only the newest waiting one is shown then.
    void Notify(const QString& sender, const QString& summary, const QString& body);
    // Shows each waiting message whose sender's interval is over; the notifier's own timer calls
    // it when the first interval ends.
    void ShowHeld();
    // The teacher is back: what was waiting has been seen, and the next notice starts afresh.
    void Seen();
    // The service's number of the notice shown under `summary`; 0 while there is none, or
    // while the service has not answered yet.
    uint ShownNotice(const QString& summary) const;

private:
    void Show(const QString& sender, const QString& summary, const QString& body);
    void ScheduleHeld();

    struct Held {
        QString summary;
        QString body;
    };
    struct Waiting {
        uint id = 0; // the service's number of the notice shown, once it has answered
        int count = 0;
    };
    QString ownConnection_;
    QDBusConnection bus_;
    TickSource ticks_;
    std::map<QString, std::uint32_t> lastShown_; // sender -> tick of their last notice
    std::map<QString, Held> held_;               // sender -> their newest message not shown yet
    QTimer heldTimer_;
    // Shared with the answers still on their way, which may come after this object is gone.
    std::shared_ptr<std::map<QString, Waiting>> waiting_ =
        std::make_shared<std::map<QString, Waiting>>();
};
