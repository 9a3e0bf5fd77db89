#pragma once

// A notification service on a test's own bus that records every notice it is given.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

struct ReceivedNotice {
    QString app;
    uint replaces;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Joins the bus at `address` and takes the service's name there; Registered() says whether
    // that worked.
    explicit FakeNotifications(const QString& address)
        : bus_(QDBusConnection::connectToBus(address, QStringLiteral("fake-notifications"))) {
        registered_ = bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                          QDBusConnection::ExportAllSlots) &&
                      bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotifications() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    }

    bool Registered() const { return registered_; }
    std::vector<ReceivedNotice> received;

public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        received.push_back({app, replaces, icon, summary, body, actions, hints, timeout});
        return uint(received.size());
    }

private:
    QDBusConnection bus_;
    bool registered_ = false;
};
