// Preloaded into the real client by the end-to-end tests: it types into the login dialog and
// confirms the course chooser through their widgets, the way a teacher would. Nothing of it is
// part of the program.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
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

// Runs `act` once the dialog's own event loop runs. A test that wants to look at the dialog
// first names a folder in QUORVANE_DRIVER_RELEASE_DIR; the dialog then waits until a file named
// like it appears there.
void ActOn(QWidget* dialog, void (*act)(QWidget*)) {
    const QString folder = Setting("QUORVANE_DRIVER_RELEASE_DIR");
    if (folder.isEmpty()) {
        QTimer::singleShot(50, dialog, [dialog, act] { act(dialog); });
        return;
    }
    const QString release = folder + QLatin1Char('/') + dialog->objectName();
    auto* poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, act, release] {
        if (!QFileInfo::exists(release))
            return;
        poll->deleteLater();
        act(dialog);
    });
    poll->start(20);
}

class DialogDriver : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QString name = widget->objectName();
            if (name == QLatin1String("Form_Login"))
                ActOn(widget, &FillLogin);
            else if (name == QLatin1String("Form_Select"))
                ActOn(widget, &ChooseCourse);
        }
        return false;
    }
};

void InstallDriver() {
    qApp->installEventFilter(new DialogDriver);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallDriver)
