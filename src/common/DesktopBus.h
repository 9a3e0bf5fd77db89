#pragma once

#include <QDBusConnection>
#include <QString>

// The bus at `address`, or the session bus when it is empty. A connection of its own gets a
// fresh name in `ownConnection`, for disconnecting it later.
QDBusConnection JoinDesktopBus(const QString& address, QString& ownConnection);
