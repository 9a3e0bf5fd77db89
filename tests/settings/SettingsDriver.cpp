// Preloaded into the real program by the settings tests: once the settings window shows, it types
// the port named by QUORVANE_SETTINGS_DRIVER_PORT and presses OK, the way a teacher would. Nothing
// of it is part of the program.

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class SettingsDriver : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QLatin1String("Form_Settings")) {
            auto* form = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, form, [form] {
                if (auto* port = form->findChild<QLineEdit*>(QStringLiteral("Edit_NameServerPort")))
                    port->setText(qEnvironmentVariable("QUORVANE_SETTINGS_DRIVER_PORT"));
                if (auto* ok = form->findChild<QPushButton*>(QStringLiteral("BitBtn_SettingsOK")))
                    ok->click();
            });
        }
        return false;
    }
};

void InstallDriver() {
    // Owned by the application, so it goes with it and the leak check finds nothing left.
    qApp->installEventFilter(new SettingsDriver(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallDriver)
