// Preloaded into the real client by the end-to-end tests: it types into the login dialog and
// confirms the course chooser through their widgets, the way a teacher would. Nothing of it is
// part of the program.
//
// For measuring the end of the program (bench/lively_end.sh): with QUORVANE_DRIVER_CLOSE_AFTER_MS
// the main window is closed that long after it shows, every message box is answered 300 ms
// after it shows (No where it offers No, OK otherwise), and QUORVANE_DRIVER_ANSWER_FILE receives
// the wall-clock time of each answer in milliseconds since the epoch, the last line the last.
//
// For measuring a busy class (bench/busy_cost.sh): QUORVANE_DRIVER_PAGES names pages of the main
// window by object name, comma-separated (ts_WebBrowser,ts_ChatingRoom); once the login is over
// and the window is on screen they are made current one after the other, and the last one stays.
// QUORVANE_DRIVER_ANSWER_BOXES answers every message box (the server's welcome among them) 300 ms
// after it shows, as a teacher would, so that no box stays over the window.

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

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
        if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name))) {
            edit->setFocus();
            QTest::keyClicks(edit, Setting(variable));
        }
    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn_OK")))
        QTest::mouseClick(ok, Qt::LeftButton);
}

void ChooseCourse(QWidget* dialog) {
    if (auto* courses = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox_Course")))
        courses->setCurrentIndex(Setting("QUORVANE_DRIVER_COURSE").toInt());
    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1")))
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

void AnswerBox(QMessageBox* box) {
    QAbstractButton* answer = box->button(QMessageBox::No);
    if (!answer)
        answer = box->button(QMessageBox::Ok);
    if (!answer)
        return;
    QFile times(Setting("QUORVANE_DRIVER_ANSWER_FILE"));
    if (!times.fileName().isEmpty() && times.open(QIODevice::Append)) {
        times.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "\n");
        times.close();
    }
    answer->click();
}

void ShowPages(QWidget* window) {
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl_Main"));
    if (!pages)
        return;
    const QStringList names = Setting("QUORVANE_DRIVER_PAGES").split(QLatin1Char(','));
    for (const QString& name : names)
        if (auto* page = pages->findChild<QWidget*>(name.trimmed())) {
            pages->setCurrentWidget(page);
            // Each page gets its show and first paint before the next replaces it.
            QCoreApplication::processEvents();
        }
}

class DialogDriver : public QObject {
public:
    static void CloseAndAnswer(QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            QTimer::singleShot(300, box, [box] { AnswerBox(box); });
        else if (widget->objectName() == QLatin1String("Form_Main") && !closeStarted_) {
            closeStarted_ = true;
            QTimer::singleShot(Setting("QUORVANE_DRIVER_CLOSE_AFTER_MS").toInt(), widget,
                               [widget] { widget->close(); });
        }
    }
    static inline bool closeStarted_ = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QString name = widget->objectName();
            if (name == QLatin1String("Form_Login"))
                ActOn(widget, &FillLogin);
            else if (name == QLatin1String("Form_Select"))
                ActOn(widget, &ChooseCourse);
            else if (!Setting("QUORVANE_DRIVER_CLOSE_AFTER_MS").isEmpty())
                CloseAndAnswer(widget);
            else if (auto* box = qobject_cast<QMessageBox*>(widget);
                     box && !Setting("QUORVANE_DRIVER_ANSWER_BOXES").isEmpty())
                QTimer::singleShot(300, box, [box] { AnswerBox(box); });
            if (name == QLatin1String("Form_Main") && !pagesShown_ &&
                !Setting("QUORVANE_DRIVER_PAGES").isEmpty()) {
                pagesShown_ = true;
                // Once the login and the course choice are over and the window is on screen.
                auto* wait = new QTimer(widget);
                QObject::connect(wait, &QTimer::timeout, widget, [wait, widget] {
                    if (QApplication::activeModalWidget() || !widget->windowHandle() ||
                        !widget->windowHandle()->isExposed())
                        return;
                    wait->deleteLater();
                    ShowPages(widget);
                });
                wait->start(100);
            }
        }
        return false;
    }

private:
    bool pagesShown_ = false;
};

void InstallDriver() {
    qApp->installEventFilter(new DialogDriver);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallDriver)
