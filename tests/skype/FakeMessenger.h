#pragma once

// A messenger scripted by the test, on its own connection to the test's bus. It speaks the
// bus interface with plain QtDBus calls, not through the program's message layer, so the
// layer's wire format is checked rather than shared.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <functional>
#include <vector>

class FakeMessenger : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quorvane.DesktopMessages")

public:
    struct Message {
        uint msg;
        QString wparam;
        qlonglong lparam;
        QByteArray data;
    };

    FakeMessenger(const QString& busAddress, const QString& name)
        : name_(name), bus_(QDBusConnection::connectToBus(busAddress, name)) {
        bus_.registerObject("/DesktopWindow", this, QDBusConnection::ExportScriptableSlots);
        bus_.connect({}, "/DesktopWindow", "org.quorvane.DesktopMessages", "Broadcast", this,
                     SLOT(OnBroadcast(uint, QString, qlonglong)));
    }
    ~FakeMessenger() override { Leave(); }

    // Leaves the bus, as a messenger that quits.
    void Leave() {
        if (left_)
            return;
        bus_.unregisterObject("/DesktopWindow");
        QDBusConnection::disconnectFromBus(name_);
        left_ = true;
    }

    QString Handle() const { return bus_.baseService(); }

    // The well-known name a messenger holds on the bus; the program listens only to its holder.
    static QString ServiceName() { return QStringLiteral("org.quorvane.Messenger"); }
    bool TakeServiceName() { return bus_.registerService(ServiceName()); }
    bool ReleaseServiceName() { return bus_.unregisterService(ServiceName()); }

    // A message to every window, as the bus signal.
    void Broadcast(uint msg, const QString& wparam, qlonglong lparam) {
        QDBusMessage signal = QDBusMessage::createSignal(
            "/DesktopWindow", "org.quorvane.DesktopMessages", "Broadcast");
        signal << msg << wparam << lparam;
        bus_.send(signal);
    }

    // Sends a message to a window and waits for its result, processing events meanwhile.
    qlonglong SendTo(const QString& window, uint msg, const QString& wparam, qlonglong lparam,
                     const QByteArray& data = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(window, "/DesktopWindow",
                                                           "org.quorvane.DesktopMessages", "Send");
        call << msg << wparam << lparam << data;
        const QDBusMessage reply = bus_.call(call, QDBus::BlockWithGui, 5000);
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toLongLong()
                                                          : -1;
    }

    // The copy-data blocks received, exactly as they came.
    QByteArrayList CopyData() const {
        QByteArrayList blocks;
        for (const Message& m : received)
            if (m.msg == 0x004A)
                blocks << m.data;
        return blocks;
    }

    std::vector<Message> received;   // calls of Send
    std::vector<Message> broadcasts; // signals heard
    qlonglong answer = 1;            // what Send returns
    // Runs inside a call of Send, before it returns.
    std::function<void(const Message&)> onSend;

public slots:
    Q_SCRIPTABLE qlonglong Send(uint msg, const QString& wparam, qlonglong lparam,
                                const QByteArray& data) {
        const Message message{msg, wparam, lparam, data};
        received.push_back(message);
        if (onSend)
            onSend(message);
        return answer;
    }

private slots:
    void OnBroadcast(uint msg, const QString& wparam, qlonglong lparam) {
        broadcasts.push_back({msg, wparam, lparam, {}});
    }

private:
    QString name_;
    QDBusConnection bus_;
    bool left_ = false;
};
