#pragma once

// The one main window of the teacher's client: the frame. It holds the session (the three
// links, who is teaching which course, the class: session/ClassSession.h), puts each feature's
// panels on its pages, hands them to the feature's controller and connects what the session
// tells to the features. Each handler keeps its fixed name on its feature's controller.

#include "widgets/FormPort.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class AttendanceController;
class BrowserPage;
class ChatController;
class ChatPanel;
class ClassSession;
class ClassroomPage;
class ClearUrlBusObject;
class CourseController;
class CoursePanel;
class ExpressionsController;
class FaceImagePage;
class FaceImagesController;
class ImagePermissionPanel;
class LessonArchiveController;
class LessonReportController;
class MeetingPage;
class MessengerController;
class MessengerPage;
class PermissionsController;
class PushPermissionPage;
class QuestionsController;
class QuestionsPanel;
class QFrame;
class QScrollArea;
class QSplitter;
class QTabWidget;
class ReportBar;
class SeatMapController;
class StatusLine;
class TForm_Login;
class TForm_Select;
class TallyController;
class TallyStrip;
class WhiteboardController;
class WhiteboardPanel;

class TForm_Main : public QMainWindow, public FormPort {
    Q_OBJECT

public:
    // How much the constructor builds. The program's own window shows its login dialog first:
    // the constructor makes the frame and the dialogs, and the pages, the features and the
    // archive's opening follow on the event loop once the dialog has painted, all of them done
    // before the login returns and the window first appears. A window made Whole (the tests')
    // has everything from the start.
    enum class Build { Whole, LoginFirst };
    explicit TForm_Main(Services services = {}, QWidget* parent = nullptr,
                        Build build = Build::Whole);
    ~TForm_Main() override;
    // Builds whatever of the pages and the features is still to be built; nothing once all is.
    void FinishBuild();
    bool Built() const { return buildSteps_ == 0; }

    // ---- The session: links, login, course and class (session/ClassSession.h) --------------
    std::unique_ptr<ClassSession> Session;
    TForm_Login* Form_Login = nullptr;
    TForm_Select* Form_Select = nullptr;
    bool CourseChooserOpen = false;

    // ---- The frame and its pages -----------------------------------------------------------
    StatusLine* StatusBar = nullptr;
    QFrame* Panel_Classroom = nullptr;
    QTabWidget* PageControl_Main = nullptr;
    QScrollArea* PageScroller = nullptr; // scrolls the pages of a window smaller than they need
    QWidget* ts_ChatingRoom = nullptr;
    QWidget* ts_Classroom = nullptr;
    QWidget* ts_image = nullptr;
    QWidget* ts_WebBrowser = nullptr;
    QWidget* ts_WhiteBoard = nullptr;
    QWidget* ts_MeetingInfo = nullptr;
    QWidget* ts_Skype = nullptr;
    QSplitter* Splitter_Main = nullptr;
    QSplitter* Splitter_minor = nullptr;

    // ---- The features' panels, each holding its controls under their fixed names ----------
    struct Panels {
        CoursePanel* Course = nullptr;                    // "Chatting Room", top
        ChatPanel* Chat = nullptr;                        // "Chatting Room", left
        WhiteboardPanel* Whiteboard = nullptr;            // "Chatting Room", right
        ClassroomPage* Classroom = nullptr;               // ts_Classroom
        TallyStrip* Tally = nullptr;                      // under the seat map
        FaceImagePage* FaceImages = nullptr;              // ts_image
        ImagePermissionPanel* ImagePermissions = nullptr; // on ts_image
        BrowserPage* Browser = nullptr;                   // ts_WebBrowser
        ReportBar* Report = nullptr;                      // above the browser
        PushPermissionPage* PushPermissions = nullptr;    // ts_WhiteBoard
        MeetingPage* Meeting = nullptr;                   // ts_MeetingInfo
        MessengerPage* Messenger = nullptr;               // ts_Skype
        QuestionsPanel* Questions = nullptr;              // over the pages' right edge
    } Ui;

    // ---- The features ----------------------------------------------------------------------
    std::unique_ptr<ChatController> Chat;
    std::unique_ptr<CourseController> Course;
    std::unique_ptr<WhiteboardController> Whiteboard;
    std::unique_ptr<SeatMapController> SeatMap;
    std::unique_ptr<ExpressionsController> Expressions;
    std::unique_ptr<AttendanceController> Attendance;
    std::unique_ptr<PermissionsController> Permissions;
    std::unique_ptr<FaceImagesController> FaceImages;
    std::unique_ptr<MessengerController> Messenger;
    std::unique_ptr<TallyController> Tally;
    std::unique_ptr<LessonReportController> LessonReport;
    std::unique_ptr<QuestionsController> Questions;
    std::unique_ptr<LessonArchiveController> LessonArchive;

    // ---- Start-up and end (ui/MainStartUp.cpp) ---------------------------------------------
    void FormCreate();
    void FormShow();
    void FormDestroy();
    bool RunLoginDialog(QByteArray& first, QByteArray& last, QByteArray& password);
    int RunCourseDialog();
    // The chooser's choices from the session's course list, keeping the teacher's current pick
    // where it stays.
    void FillCourseChooser();
    void SetVersionTitle();
    // The push-permission lists show who is online when their page comes up.
    void PageControl_MainChange();

    // ---- The form port ---------------------------------------------------------------------
    QString ApplicationTitle() const;
    void ShowMessage(const QString& text) override;
    void ShowErrorBox(const QString& text) override;
    void ShowInformation(const QString& text) override;
    bool ConfirmBox(const QString& text) override;
    // The general error handler: the text with the full-stop rule, application title, error icon.
    void ShowException(const QString& text);
    void Guarded(const std::function<void()>& handler) override;
    void SetStatusText(int panel, const QString& text) override;
    QString StatusText(int panel) const override;
    const Services& services() const override { return services_; }
    QWidget* Window() override { return this; }
    bool PageShown(const QWidget* control) const override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The frame: the status line and the empty pages control (ui/TForm_Main_Layout.cpp).
    void CreateFrame();
    // The seven pages and the panels on them (ui/TForm_Main_Layout.cpp).
    void CreatePages();
    void CreateFeatures();
    // The next step of the build left after the constructor: the pages, then the features.
    void BuildStep();
    // What the window needs before the login returns but the login dialog does not: the whole
    // build, today's date on the meeting sheet and the archive's opening. Runs once.
    void PrepareForLesson();
    // Runs the build a step at a time on the event loop once the login dialog has painted.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ContinueStartUp();
    void SetUpKeyboardAccess(); // ui/Accessibility.cpp
    // What the session tells, handed to the features.
    void ConnectSession();
    // The end of the program or the closed window: nothing blinks any more.
    void StopActivity();
    void CreateReportMenus();
    // The waiting students follow the chat and the seat map, and go into the lesson report.
    void ConnectQuestions();
    // Every end keeps the lesson's reports, unless the configuration says not to, and ends the
    // lesson in the archive the way it ended (`how`, one of the archive's words); only the
    // first end counts.
    void SaveReportsAtEnd(const QString& how);

    Services services_;
    bool shown_ = false;
    int buildSteps_ = 2; // the pages, the features
    bool preparedForLesson_ = false;
    bool lessonEnded_ = false;
    ClearUrlBusObject* clearUrlBus_ = nullptr;
};
