// Preloaded into the real client by the end-to-end tests: it types into the login dialog and
// confirms the course chooser through their widgets, the way a teacher would. Nothing of it is
// part of the program.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString Setting(const char* name) {
    return qEnvironmentVariable(name);
}

void FillLogin(QWidget* dialog) {
    const std::pair<const char*, const char*> fields[] = {
        {"Edit_First", "QUORVANE_DRIVER_FIRST"},
        {"Edit_Last", "QUORVANE_DRIVER_LAST"},
        {"Edit_Passwd", "QUORVANE_DRIVER_PASSWORD"}};
    for (const auto& [name, variable] : fields)
        if (auto* edit = dialog->findChild<QLineEdit*>(name)) {
            edit->setFocus();
            QTest::keyClicks(edit, Setting(variable));
        }
    if (auto* ok = dialog->findChild<QPushButton*>("BitBtn_OK"))
        QTest::mouseClick(ok, Qt::LeftButton);
}

void ChooseCourse(QWidget* dialog) {
    if (auto* courses = dialog->findChild<QComboBox*>("ComboBox_Course"))
        courses->setCurrentIndex(Setting("QUORVANE_DRIVER_COURSE").toInt());
    if (auto* ok = dialog->findChild<QPushButton*>("BitBtn1"))
        QTest::mouseClick(ok, Qt::LeftButton);
}

class DialogDriver : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QString name = widget->objectName();
            // Act once the dialog's own event loop runs, or later when a test wants to look at
            // the dialog first.
            bool set = false;
            const int delay = Setting("QUORVANE_DRIVER_DELAY_MS").toInt(&set);
            const int ms = set ? delay : 200;
            if (name == QLatin1String("Form_Login"))
                QTimer::singleShot(ms, widget, [widget] { FillLogin(widget); });
            else if (name == QLatin1String("Form_Select"))
                QTimer::singleShot(ms, widget, [widget] { ChooseCourse(widget); });
        }
        return false;
    }
};

void InstallDriver() {
    qApp->installEventFilter(new DialogDriver);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallDriver)
