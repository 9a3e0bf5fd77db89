#include "ui/TForm_Main.h"

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveWriter.h"
#include "browser/WebEngine.h"
#include "chat/ChatController.h"
#include "chat/ChatPanel.h"
#include "classroom/AttendanceController.h"
#include "classroom/ClassroomPage.h"
#include "classroom/ExpressionsController.h"
#include "classroom/PermissionsController.h"
#include "classroom/SeatMapController.h"
#include "common/Errors.h"
#include "course/BrowserPage.h"
#include "course/CourseController.h"
#include "course/LazyBrowser.h"
#include "faceimages/FaceImagesController.h"
#include "journal/LessonArchiveController.h"
#include "questions/QuestionsController.h"
#include "report/LessonReportController.h"
#include "report/TallyController.h"
#include "session/ClassSession.h"
#include "session/Config.h"
#include "skype/MessengerController.h"
#include "ui/Application.h"
#include "ui/DesktopServices.h"
#include "whiteboard/BoardImage.h"
#include "whiteboard/WhiteboardController.h"
#include "whiteboard/WhiteboardPanel.h"
#include "widgets/StatusBar.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include <utility>

TForm_Main::TForm_Main(Services services, QWidget* parent, Build build)
    : QMainWindow(parent), services_(WithDesktopServices(std::move(services))) {
    setObjectName(QStringLiteral("Form_Main"));
    Session = std::make_unique<ClassSession>(*this);
    CreateFrame();
    FormCreate();
    if (build == Build::Whole)
        FinishBuild();
}

TForm_Main::~TForm_Main() {
    FormDestroy();
    // The pages are deleted after the features are gone; a page change on the way must not
    // reach them.
    if (PageControl_Main)
        PageControl_Main->disconnect(this);
}

void TForm_Main::CreateFeatures() {
    ClassSession& session = *Session;
    Chat = std::make_unique<ChatController>(*Ui.Chat, session, *this);
    Course =
        std::make_unique<CourseController>(*Ui.Course, *Ui.Browser, *Ui.Meeting, session, *this);
    Whiteboard = std::make_unique<WhiteboardController>(*Ui.Whiteboard, session, *this);
    SeatMap = std::make_unique<SeatMapController>(*Ui.Classroom, session, *this);
    Expressions = std::make_unique<ExpressionsController>(*Ui.Classroom, session, *this);
    Attendance = std::make_unique<AttendanceController>(*Ui.Classroom, session, *this);
    Permissions = std::make_unique<PermissionsController>(*Ui.PushPermissions, *Ui.ImagePermissions,
                                                          session, *this);
    FaceImages = std::make_unique<FaceImagesController>(*Ui.FaceImages, session, *this);
    Messenger = std::make_unique<MessengerController>(*Ui.Messenger, session, *this);
    Tally = std::make_unique<TallyController>(*Ui.Tally, session, *this);
    LessonReport = std::make_unique<LessonReportController>(*Ui.Report, session, *this);
    Questions = std::make_unique<QuestionsController>(*Ui.Questions, session, *this);
    LessonArchive = std::make_unique<LessonArchiveController>(*Ui.Report, session, *this);
    LessonReport->Journal = LessonArchive.get();
    // The report reads the chat's transcript, which keeps every line, rather than a copy.
    LessonReport->Record.ShareTranscript(Chat->Transcript);
    // The pages link no browser engine: the window hands in the program's.
    Ui.Browser->WebBrowser1->SetEngine(&ProgramWebEngine());
    LessonReport->Engine = &ProgramWebEngine();

    // Each feature routes the communication server's codes it takes to its own handlers; the
    // session routes its own codes, the server's notices among them.
    Chat->Register(session);
    Course->Register(session);
    SeatMap->Register(session);
    ConnectSession();

    // What one feature does that another shows.
    connect(SeatMap.get(), &SeatMapController::StatusesChanged, Attendance.get(),
            &AttendanceController::NoteAttendance);
    connect(SeatMap.get(), &SeatMapController::StatusesChanged, Tally.get(),
            &TallyController::Update);
    connect(SeatMap.get(), &SeatMapController::StudentReported, Tally.get(),
            &TallyController::StudentReported);
    // The lesson report records what the features report.
    connect(SeatMap.get(), &SeatMapController::StatusesChanged, LessonReport.get(),
            &LessonReportController::ClassChanged);
    connect(Tally.get(), &TallyController::PollFinished, LessonReport.get(),
            &LessonReportController::PollFinished);
    connect(Chat.get(), &ChatController::MessageArrived, LessonReport.get(),
            &LessonReportController::ChatMessage);
    connect(Chat.get(), &ChatController::TranscriptLineAdded, LessonReport.get(),
            &LessonReportController::TranscriptLine);
    connect(Course.get(), &CourseController::CoursePushed, LessonReport.get(),
            &LessonReportController::CoursePush);
    connect(Whiteboard.get(), &WhiteboardController::BoardSent, LessonReport.get(),
            &LessonReportController::BoardSent);
    connect(Course.get(), &CourseController::MeetingSheetSent, LessonReport.get(),
            &LessonReportController::MeetingSheetSent);
    connect(Permissions.get(), &PermissionsController::PermissionSent, LessonReport.get(),
            &LessonReportController::PermissionSent);
    connect(Permissions.get(), &PermissionsController::SwitchSent, LessonReport.get(),
            &LessonReportController::SwitchSent);
    // The files the teacher saves are named after the lesson.
    Chat->SuggestSaveName = [this](const QString& ext) { return LessonReport->SuggestedName(ext); };
    Attendance->LessonStart = [this] { return LessonReport->Record.Start(); };
    CreateReportMenus();
    ConnectQuestions();
    connect(SeatMap.get(), &SeatMapController::StudentWentOffline, Permissions.get(),
            &PermissionsController::DropOfflineFromPushList);
    connect(FaceImages.get(), &FaceImagesController::StoreBusy, SeatMap.get(),
            [this](bool busy) { Guarded([this, busy] { SeatMap->SetStoreBusy(busy); }); });

    connect(PageControl_Main, &QTabWidget::currentChanged, this,
            [this] { Guarded([this] { PageControl_MainChange(); }); });
    SetUpKeyboardAccess();
}

void TForm_Main::ConnectSession() {
    ClassSession& session = *Session;
    connect(&session, &ClassSession::SessionReset, this, [this] {
        SeatMap->DrawClassroom();
        Whiteboard->NewBoardBitmap();
        Course->StartSession(Session->ConfigPath);
        Questions->StartSession(Session->ConfigPath);
    });
    connect(&session, &ClassSession::ClassListArrived, this, [this] {
        SeatMap->DrawClassroom();
        LessonReport->LessonStarted();
        Tally->Update();
    });
    connect(&session, &ClassSession::MessengerAccountKnown, Messenger.get(),
            &MessengerController::ShowAccount);
    connect(&session, &ClassSession::SenderCameOnline, SeatMap.get(),
            &SeatMapController::MarkOnline);
    connect(&session, &ClassSession::ServersConnected, FaceImages.get(),
            &FaceImagesController::SyncFaceImages);
    connect(&session, &ClassSession::EndDecided, this, &TForm_Main::StopActivity);
    // An end the program decides on itself keeps the lesson as a close does.
    connect(&session, &ClassSession::Ended, this, [this](SessionEnd why) {
        if (why == SessionEnd::BeforeLesson)
            return;
        Guarded([&] {
            SaveReportsAtEnd(QLatin1String(why == SessionEnd::LinkLost ? LessonEnd::LinkLost
                                                                       : LessonEnd::EndedByServer));
        });
    });
    session.ChooseCourse = [this] {
        if (CourseChooserOpen) {
            FillCourseChooser();
            return false;
        }
        RunCourseDialog();
        return true;
    };
}

void TForm_Main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window is shown once; showing it again after a minimise must not log in again.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TForm_Main::changeEvent(QEvent* event) {
    // Back in the window, the teacher sees what the desktop's notices told of.
    // A window still being built has not been on screen yet: there is nothing to tell.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Chat)
        Chat->WindowActivated();
    QMainWindow::changeEvent(event);
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    // Closed during the login (the desktop's session ending), the window ends as a built one.
    FinishBuild();
    bool canClose = true;
    // An end the program decided on itself asks nothing.
    if (!Session->Ending())
        Guarded([&] { Chat->FormCloseQuery(canClose); });
    if (canClose && !Session->Ending())
        Guarded([this] { SaveReportsAtEnd(QLatin1String(LessonEnd::Closed)); });
    if (canClose) {
        // The next start opens the window where the teacher left it.
        if (shown_)
            WriteWindowPlacement(WindowPlacementFile(), CurrentPlacement(*this));
        Session->WindowClosed(); // a wait for a server still running below this ends as cancelled
        StopActivity();
        event->accept();
    } else
        event->ignore();
}

void TForm_Main::StopActivity() {
    // A window made with the login first and gone before its features were built has nothing
    // running.
    if (SeatMap)
        SeatMap->StopFlashes();
}

QString TForm_Main::ApplicationTitle() const {
    return ::ApplicationTitle();
}

void TForm_Main::ShowMessage(const QString& text) {
    services_.dialogs->MessageBox(ApplicationTitle(), text, BoxIcon::None);
}

void TForm_Main::ShowErrorBox(const QString& text) {
    services_.dialogs->MessageBox(tr("Error"), text, BoxIcon::Error);
}

void TForm_Main::ShowInformation(const QString& text) {
    services_.dialogs->MessageBox(tr("Information"), text, BoxIcon::Information);
}

bool TForm_Main::ConfirmBox(const QString& text) {
    return services_.dialogs->Confirm(tr("Confirm"), text);
}

void TForm_Main::ShowException(const QString& text) {
    services_.dialogs->MessageBox(ApplicationTitle(), WithFullStop(text), BoxIcon::Error);
}

void TForm_Main::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(ErrorText(error));
    }
}

void TForm_Main::SetStatusText(int panel, const QString& text) {
    StatusBar->SetPanelText(panel, text);
}

QString TForm_Main::StatusText(int panel) const {
    return StatusBar->PanelText(panel);
}

bool TForm_Main::PageShown(const QWidget* control) const {
    const QWidget* page = PageControl_Main->currentWidget();
    return page && (page == control || page->isAncestorOf(control));
}

void TForm_Main::ConnectQuestions() {
    // The waiting students follow the chat and the seat map; answering one opens the chat.
    connect(Chat.get(), &ChatController::MessageArrived, Questions.get(),
            &QuestionsController::ChatMessage);
    connect(Chat.get(), &ChatController::MessageSent, Questions.get(),
            &QuestionsController::TeacherMessageSent);
    connect(SeatMap.get(), &SeatMapController::StudentReported, Questions.get(),
            &QuestionsController::StudentReported);
    connect(Questions.get(), &QuestionsController::WriteTo, this, [this](const QByteArray& name) {
        PageControl_Main->setCurrentWidget(ts_ChatingRoom);
        Chat->ChooseRecipient(name);
    });
    // The archive keeps the questions as they stand, so an archived lesson's report has them.
    connect(Questions.get(), &QuestionsController::QuestionsNoted, this,
            [this](const QuestionsSummary& summary) {
                if (ArchiveWriter* archive = LessonArchive->Writer())
                    archive->QuestionsNoted(summary);
            });
    LessonReport->MoreSections = [this](const QDateTime& end) {
        return std::vector<ReportSection>{Questions->ReportSectionAt(end)};
    };
}

void TForm_Main::CreateReportMenus() {
    // The seat map's menu, and the transcript's own menu with the report below it.
    QAction* report = Ui.Report->Action_LessonReport;
    QAction* archive = Ui.Report->Action_LessonArchive;
    Ui.Classroom->ClassroomMenu->addAction(report);
    Ui.Classroom->ClassroomMenu->addAction(archive);
    QTextEdit* transcript = Ui.Chat->Memo_msg;
    transcript->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(transcript, &QWidget::customContextMenuRequested, this,
            [transcript, report, archive](QPoint at) {
                QMenu* menu = transcript->createStandardContextMenu(at);
                menu->setObjectName(QStringLiteral("TranscriptMenu"));
                menu->addSeparator();
                menu->addAction(report);
                menu->addAction(archive);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(transcript->viewport()->mapToGlobal(at));
            });
}

void TForm_Main::SaveReportsAtEnd(const QString& how) {
    if (std::exchange(lessonEnded_, true))
        return;
    Questions->NoteQuestions();
    LessonReport->LessonEnded(Ui.Whiteboard->Image->Picture(), how);
    LessonArchive->Flush();
    if (!ReadReportAutoSave(Session->ConfigPath))
        return;
    Attendance->SaveAttendanceAtEnd(LessonReport->Record.Start());
    LessonReport->SaveReportAtEnd();
}

void TForm_Main::PageControl_MainChange() {
    if (PageControl_Main->currentWidget() == ts_WhiteBoard)
        Permissions->Action_RefreshlistExecute();
}
