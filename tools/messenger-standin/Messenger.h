#pragma once

// One messenger on the desktop bus: the object /DesktopWindow with the interface
// org.quorvane.DesktopMessages, as every participant has it.

#include <QDBusConnection>
#include <QObject>

enum class AttachAnswer { Accept, Ask, Refuse, Unavailable };

struct MessengerConfig {
    AttachAnswer attach = AttachAnswer::Accept;
    int askDelayMs = 3000;
    int highestProtocol = 4;
    QByteArray status = "ONLINE";
    bool quiet = false;
};

// The well-known name a messenger holds on the bus; clients listen only to its holder.
inline constexpr char kMessengerService[] = "org.quorvane.Messenger";

// The number every participant gives a message name: FNV-1a (32 bits) of its bytes, folded
// into the registered-message range 0xC000..0xFFFF.
quint32 messageNumber(const QByteArray& name);

class Messenger : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.DesktopMessages")

public:
    Messenger(const QDBusConnection& bus, const MessengerConfig& config);

    // Exports the window, listens to broadcasts and asks for the messenger's well-known name;
    // once it holds the name (at once, or when an earlier holder leaves) it announces that the
    // API is available and emits ready().
    bool start(QString& error);
    QString handle() const { return bus_.baseService(); }

signals:
    void ready();

public slots:
    Q_SCRIPTABLE qlonglong Send(uint msg, const QString& wparam, qlonglong lparam,
                                const QByteArray& data);

private slots:
    void onBroadcast(uint msg, const QString& wparam, qlonglong lparam);

private:
    void announce();
    // Sends without waiting: the client may call us back before it answers.
    void sendTo(const QString& window, uint msg, qlonglong lparam, const QByteArray& data = {});
    void sendAttach(const QString& client, qlonglong status);
    QByteArray answer(const QByteArray& command) const;
    void log(const QString& text) const;

    QDBusConnection bus_;
    MessengerConfig config_;
    quint32 attachMessage_;
    quint32 discoverMessage_;
    bool announced_ = false;
};
