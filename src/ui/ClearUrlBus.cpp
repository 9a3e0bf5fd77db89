#include "ui/ClearUrlBus.h"

#include "course/CourseController.h"
#include "ui/TForm_Main.h"

#include <QDBusConnection>

ClearUrlBusObject::ClearUrlBusObject(TForm_Main& form) : QObject(&form), form_(form) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // A second client on the same desktop keeps the well-known name with the first one; its
    // object is still reachable through its unique connection name.
    bus.registerService(QString::fromLatin1(ClearUrlBusService));
    registered_ = bus.registerObject(QString::fromLatin1(ClearUrlBusPath), this,
                                     QDBusConnection::ExportScriptableSlots);
}

ClearUrlBusObject::~ClearUrlBusObject() {
    if (!registered_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(ClearUrlBusPath));
    bus.unregisterService(QString::fromLatin1(ClearUrlBusService));
}

void ClearUrlBusObject::ClearUrl() {
    form_.Guarded([this] { form_.Course->ClearUrlMessage(); });
}
