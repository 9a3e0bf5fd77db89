#pragma once

// Desktop notifications through the freedesktop notification service on the session bus, for
// messages the teacher should not miss while working in another program.

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusConnection>
#include <QString>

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

    // Shows a notice if a notification service runs; never waits for it and never fails.
    void Notify(const QString& summary, const QString& body);

private:
    QString ownConnection_;
    QDBusConnection bus_;
};
