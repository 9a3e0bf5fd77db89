/*
 * Returns the session bus, or connects to the given address under a connection name that is unique
 * within the process.
 */
#include "common/DesktopBus.h"

namespace {

QString NextConnectionName() {
    static int opened = 0;
    return QStringLiteral("quorvane-desktop-%1").arg(++opened);
}

} // namespace

QDBusConnection JoinDesktopBus(const QString& address, QString& ownConnection) {
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    ownConnection = NextConnectionName();
    return QDBusConnection::connectToBus(address, ownConnection);
}
