// Creating the main window, logging in, reading the configuration and reaching the name server.

#include "classroom/ClassroomPage.h"
#include "classroom/SeatLayout.h"
#include "common/Codec.h"
#include "common/Errors.h"
#include "common/LinkReader.h"
#include "common/WireCharset.h"
#include "course/MeetingPage.h"
#include "journal/LessonArchiveController.h"
#include "session/ClassSession.h"
#include "session/Config.h"
#include "session/Locations.h"
#include "ui/Application.h"
#include "ui/ClearUrlBus.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Main.h"
#include "ui/TForm_Select.h"
#include "widgets/CenterForm.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowPlacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>
namespace {
// The version is the project's own, set once in the build.
constexpr char VersionSuffix[] = " Version " QUORVANE_VERSION;
constexpr char BlankPasswordReplacement[] = "8417";
} // namespace

void TForm_Main::FormCreate() {
    Session->Roster.Clear();
    Session->AppPath =
        services_.appPath.isEmpty() ? QCoreApplication::applicationDirPath() : services_.appPath;
    if (!Session->AppPath.endsWith(QLatin1Char('/')))
        Session->AppPath += QLatin1Char('/');
    // A folder given by the caller is used as a portable folder whether or not it holds a
    // configuration yet.
    const Locations where = !services_.configFile.isEmpty() ? LocationsBeside(services_.configFile)
                            : !services_.appPath.isEmpty()
                                ? LocationsBeside(Session->AppPath + QLatin1String(ConfigFileName))
                                : FindLocations(Session->AppPath);
    Session->ConfigPath = where.ConfigFile;
    Session->CourseList.clear();
    Session->OwnRecord = TStudent{};
    Session->ImageStorePath = where.DataPath + QStringLiteral("imagestore/");
    Session->TmpImageStorePath = where.DataPath + QStringLiteral("tmpimagestore/");
    // An installed copy's data folder may not exist yet, so the whole path is made.
    QDir().mkpath(Session->ImageStorePath);

    Form_Login = new TForm_Login(this);
    Form_Select = new TForm_Select(this);
    Session->Timer1->start();
}

void TForm_Main::BuildStep() {
    if (buildSteps_ == 2) {
        CreatePages();
        Ui.Classroom->imgClassroom->SetWhitePicture(
            QSize(SeatLayout::PictureWidth, SeatLayout::PictureMinHeight));
    } else if (buildSteps_ == 1) {
        CreateFeatures();
        clearUrlBus_ = new ClearUrlBusObject(*this);
    } else
        return;
    --buildSteps_;
}

void TForm_Main::FinishBuild() {
    while (!Built())
        BuildStep();
}

void TForm_Main::PrepareForLesson() {
    if (std::exchange(preparedForLesson_, true))
        return;
    FinishBuild();
    Ui.Meeting->dtsDate->setDate(QDate::currentDate());
    // The archive opens on its own thread while the teacher logs in; what it has to tell waits
    // until the login is over.
    LessonArchive->Start(Session->ConfigPath);
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Form_Login && event->type() == QEvent::Paint) {
        Form_Login->removeEventFilter(this);
        // Once the paint is through; then one step per turn, so the dialog keeps answering.
        QTimer::singleShot(0, this, &TForm_Main::ContinueStartUp);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm_Main::ContinueStartUp() {
    if (Built()) {
        Guarded([this] { PrepareForLesson(); });
        return;
    }
    BuildStep();
    QTimer::singleShot(0, this, &TForm_Main::ContinueStartUp);
}

void TForm_Main::FormShow() {
    // Where and as large as the teacher left it, within the screen it opens on.
    PlaceWindow(*this, ReadWindowPlacement(WindowPlacementFile()));
    SetVersionTitle();
    if (!QDir(Session->ImageStorePath).exists())
        ShowErrorBox(tr("The folder for face pictures, %1, cannot be created. The "
                        "lesson goes on without face pictures.")
                         .arg(QDir::toNativeSeparators(Session->ImageStorePath)));
    // The classroom's character set holds from the first byte sent: the login.
    const WireCharsetConfig wire = ReadWireCharsetConfig(Session->ConfigPath);
    SetWireCharacterSet(wire.Name);
    if (!wire.Error.isEmpty())
        ShowErrorBox(wire.Error);
    // What the login dialog does not need comes once it has painted, while the teacher types;
    // a window built whole has it at once. Whatever is left is done before the login returns.
    if (Built())
        PrepareForLesson();
    else
        Form_Login->installEventFilter(this);
    const bool loggedIn =
        RunLoginDialog(Session->LoginFirst, Session->LoginLast, Session->LoginPassword);
    Form_Login->removeEventFilter(this);
    PrepareForLesson();
    if (loggedIn) {
        Session->LoadConfigAndConnect();
        // Told over the shown window with the class on its way, not over an empty screen before
        // anything is connected.
        QTimer::singleShot(0, this, [this] {
            if (!Session->Ending())
                LessonArchive->TeacherReady();
        });
    } else
        Session->EndProgram();
}

void TForm_Main::SetVersionTitle() {
    QString title = ::ApplicationTitle();
    if (!title.endsWith(QLatin1String(VersionSuffix)))
        title += QLatin1String(VersionSuffix);
    SetApplicationTitle(title);
    setWindowTitle(title);
    Form_Login->setWindowTitle(title);
}

bool TForm_Main::RunLoginDialog(QByteArray& first, QByteArray& last, QByteArray& password) {
    CenterForm(*Form_Login);
    // A name or password the classroom cannot carry would log in as someone else, or never:
    // the dialog comes back until the teacher changes it.
    do {
        if (services_.dialogs->ExecDialog(*Form_Login) != QDialog::Accepted)
            return false;
    } while (RefuseUnsendable(*this, {Form_Login->Edit_First->text(), Form_Login->Edit_Last->text(),
                                      Form_Login->Edit_Passwd->text()}));
    first = TextToWire(Form_Login->Edit_First->text());
    last = TextToWire(Form_Login->Edit_Last->text());
    password = TextToWire(Form_Login->Edit_Passwd->text());
    if (TrimBlanks(password).isEmpty())
        password = BlankPasswordReplacement;
    return true;
}

int TForm_Main::RunCourseDialog() {
    CenterForm(*Form_Select);
    if (Session->CourseList.isEmpty())
        return 0;
    QComboBox& courses = *Form_Select->ComboBox_Course;
    courses.clear();
    FillCourseChooser();
    courses.setCurrentIndex(0);
    // However the dialog was closed, the selected course is taken.
    CourseChooserOpen = true;
    services_.dialogs->ExecDialog(*Form_Select);
    CourseChooserOpen = false;
    Session->CourseName = TrimBlanks(TextToWire(courses.currentText()));
    return courses.currentIndex();
}

void TForm_Main::FillCourseChooser() {
    QComboBox& courses = *Form_Select->ComboBox_Course;
    // The teacher's pick stays picked while it is still offered.
    const QString picked = courses.currentText();
    const QSignalBlocker quiet(courses);
    courses.clear();
    for (const QByteArray& course : Session->CourseList)
        courses.addItem(WireToText(course));
    courses.setCurrentIndex(std::max(0, courses.findText(picked)));
}

void TForm_Main::FormDestroy() {
    StopActivity();
    Session->Close();
}
