#pragma once

// Desktop notifications through the freedesktop notification service on the session bus, for
// messages the teacher should not miss while working in another program.

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusConnection>
#include <QString>

#include <map>
#include <memory>

inline constexpr int NoticeBodyLimit = 200; // characters of the message text in a notice

// True when `text` holds `name` as a word of its own, letters compared without case: a message
// that speaks to "Ann" calls for her, one about the "annual" exam does not.
bool MentionsName(const QByteArray& text, const QByteArray& name);

// The body of a notice: the message's lines, cut to NoticeBodyLimit characters, with the
// characters that notification markup would take for tags escaped.
QString NoticeBody(const QByteArrayList& pieces);

class DesktopNotifier {
public:
    // `busAddress` empty: the session bus.
    explicit DesktopNotifier(const QString& busAddress);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows a notice if a notification service runs; never waits for it and never fails. While
    // the teacher is away, a notice with the summary of an earlier one (the same sender and kind
    // of message) takes its place and says how many messages are waiting, so a busy class does
    // not flood the desktop.
    void Notify(const QString& summary, const QString& body);
    // The teacher is back: what was waiting has been seen, and the next notice starts afresh.
    void Seen();
    // The service's number of the notice shown under `summary`; 0 while there is none, or
    // while the service has not answered yet.
    uint ShownNotice(const QString& summary) const;

private:
    struct Waiting {
        uint id = 0; // the service's number of the notice shown, once it has answered
        int count = 0;
    };
    QString ownConnection_;
    QDBusConnection bus_;
    // Shared with the answers still on their way, which may come after this object is gone.
    std::shared_ptr<std::map<QString, Waiting>> waiting_ =
        std::make_shared<std::map<QString, Waiting>>();
};
