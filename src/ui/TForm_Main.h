#pragma once

// The one main window of the teacher's client: the switchboard. It owns the session (the three
// links, who is teaching which course, the class), builds the pages, and hands each feature to
// its controller. Every handler keeps its fixed name here as a one-line forwarder, so callers
// and tests reach the features by the names they always had.

#include "chat/ChatControls.h"
#include "classroom/PermissionsControls.h"
#include "classroom/SeatMapControls.h"
#include "common/TcpClient.h"
#include "course/CourseControls.h"
#include "faceimages/FaceImagesControls.h"
#include "report/LessonReportControls.h"
#include "report/TallyControls.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "skype/MessengerControls.h"
#include "whiteboard/WhiteboardControls.h"
#include "widgets/FormPort.h"

#include <QByteArrayList>
#include <QMainWindow>

#include <functional>
#include <memory>

class AttendanceController;
class ChatController;
class ClearUrlBusObject;
class CourseController;
class ExpressionsController;
class FaceImagesController;
class MessengerController;
class PermissionsController;
class QSplitter;
class QTabWidget;
class SeatMapController;
class TCommDispatch;
class TForm_Login;
class TForm_Select;
class LessonReportController;
class TallyController;
class TLinkReader;
class TStatusBar;
class WhiteboardController;
struct CommLine;
enum class TSkypeUserProperty : int;

class TForm_Main : public QMainWindow,
                   public ChatControls,
                   public CourseControls,
                   public WhiteboardControls,
                   public SeatMapControls,
                   public PermissionsControls,
                   public FaceImagesControls,
                   public MessengerControls,
                   public TallyControls,
                   public LessonReportControls,
                   public ClassLink,
                   public FormPort {
    Q_OBJECT

public:
    explicit TForm_Main(Services services = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // ---- Session ---------------------------------------------------------------------------
    QByteArray LoginFirst;
    QByteArray LoginLast;
    QByteArray LoginPassword;
    QByteArray CourseName;
    QByteArrayList CourseList;
    QString AppPath; // folder of the program, with a trailing '/'
    QString ImageStorePath;
    QString TmpImageStorePath;
    QString ConfigPath; // the config_teacher.ini that is read (see session/Locations.h)
    QByteArray ServerHost;
    int CommPort = 0;
    int ImagePort = 0;
    QByteArray SkypeName;
    TStudentList Roster;
    TStudent OwnRecord;
    TcpClient TCPClient_NameServer;
    TcpClient TCPClient_VCServer;
    TcpClient TCPClient_imgServer;
    // The readers of the two message links: they call Timer1Timer and Timer2Timer as soon as
    // lines arrive (start, stop and isActive as the poll timers had them).
    std::unique_ptr<TLinkReader> Timer1;
    std::unique_ptr<TLinkReader> Timer2;
    TForm_Login* Form_Login = nullptr;
    TForm_Select* Form_Select = nullptr;
    bool CourseChooserOpen = false;
    // Lines nest when a handler's box runs the event loop and the next line is handled inside
    // it. At most MaxInboundBoxes boxes of inbound lines are open at once: a line that would
    // open one more waits (and everything behind it) until one is closed. Such a line also
    // waits while a connect or a synchronisation shows its busy dialog.
    int InboundDepth = 0; // handlers of inbound lines running now, one inside the other
    static constexpr int MaxInboundBoxes = 8;

    // ---- Window and pages ------------------------------------------------------------------
    TStatusBar* StatusBar = nullptr;
    QFrame* Panel_Classroom = nullptr;
    QTabWidget* PageControl_Main = nullptr;
    QWidget* ts_ChatingRoom = nullptr;
    QWidget* ts_Classroom = nullptr;
    QWidget* ts_image = nullptr;
    QWidget* ts_WebBrowser = nullptr;
    QWidget* ts_WhiteBoard = nullptr;
    QWidget* ts_MeetingInfo = nullptr;
    QWidget* ts_Skype = nullptr;
    QSplitter* Splitter_Main = nullptr;
    QSplitter* Splitter_minor = nullptr;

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

    // ---- Start-up and end (ui/MainStartUp.cpp) ---------------------------------------------
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormCloseQuery(bool& CanClose);
    bool RunLoginDialog(QByteArray& first, QByteArray& last, QByteArray& password);
    int RunCourseDialog();
    // The chooser's choices from CourseList, keeping the teacher's current pick where it stays.
    void FillCourseChooser();
    void SetVersionTitle();
    void LoadConfigAndConnect();
    // Ends the program: stops both readers and tells the event loop to stop after this handler.
    void EndProgram();
    // The end is decided: nothing is read or handled any more, not even inside the box that
    // tells the teacher why, which opens after this.
    void DecideEnd();

    // ---- The links (ui/MainLinks.cpp) ------------------------------------------------------
    // Handle the lines of the name server and the communication server that have arrived (one
    // slice of them); a communication link that fails ends the program.
    void Timer1Timer();
    void Timer2Timer();
    void HandleNameServerLine(const QByteArray& line);
    void HandleCommLine(const QByteArray& line);
    // Codes 8 and 10: the server's notice, and the answer to the identification.
    void HandleServerNotice(const CommLine& message);
    // A reply in the name-server dialogue. A server that closed right after its last lines
    // still had its say: while lines it sent wait to be handled, the failed reply is kept for
    // the end of the slice (Timer1Timer) instead of hiding those lines behind a box.
    void ReplyToNameServer(const QByteArray& line, const std::optional<QByteArray>& tracedAs = {});
    // Runs the handler of one inbound line of `link`, guarded, and tells the teacher in the
    // status bar when the server sent a line too long to keep.
    void HandleInboundLine(TcpClient& link, const std::function<void()>& handle);
    // Whether a line may be handled now; `opensBox` is asked only when that matters.
    bool MayHandleInboundLine(const std::function<bool()>& opensBox) const;
    void ResetSessionView();
    void ConnectServers();
    // Connects with a busy cursor, and a dialog with Cancel once it takes a while; Cancel
    // fails the connect like a refused one.
    void ConnectWithProgress(TcpClient& client, const QString& text);
    // The wait was cancelled because the program is ending (the teacher closed the window):
    // nothing failed that the teacher needs to hear of.
    bool EndedTheWait(const ConnectionError& error) const;
    void ShowLastSender(const QByteArray& first, const QByteArray& last);
    void MarkSenderOnline(const QByteArray& first, const QByteArray& last);
    void ClearUrlMessage();

    // ---- Handlers under their fixed names, forwarded to the features (ui/MainHandlers.cpp) --
    void Action_SendMsgExecute();
    void Action_ClearMsgExecute();
    void Action_RecordExecute();
    void ColorBoxChange();
    void ComboBox_OnlineDropDown();
    void Action_PushExecute();
    void Action_PreviewExecute();
    void Action_ClearExecute();
    void Action_MeetingInfoSendExecute();
    void Action_MeetingInfoClearExecute();
    void NavigateToUrlBox();
    void PageControl_MainChange();
    void LineButtonClick();
    void RectangleButtonClick();
    void EllipseButtonClick();
    void RoundRectButtonClick();
    void SpeedButton6Click();
    void PenSizeChange();
    void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Action_SendDrawingExecute();
    void Action_DrawingbackExecute();
    void Action_ClearDrawingExecute();
    void Panel_ClassResize();
    void changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button);
    void changeStatusClick();
    void Action_RefreshlistExecute();
    void Action_GrantExecute();
    void Action_RevokeExecute();
    void Action_ImgMgmtRefreshExecute();
    void Action_ImgMgmtGrantExecute();
    void Action_ImgMgmtRevokeExecute();
    void cbxOnlyTeacherClick();
    void cbxDisablePrivateClick();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtnUploadClick();
    void BitBtnDeleteClick();
    void BitBtnDownloadAllClick();
    void Action_CheckStatusExecute();
    void SkypeControl1APIAvailable(QObject* Sender);
    void Action_LessonReportExecute();
    void SkypeControl1UserInfo(const QByteArray& Username, TSkypeUserProperty UserProperty,
                               const QByteArray& data);

    // ---- The session port ------------------------------------------------------------------
    void SendToServer(const QByteArray& body) override;
    void SendRawToServer(const QByteArray& bytes) override;
    TStudentList& ClassRoster() override { return Roster; }
    TStudent& TeacherRecord() override { return OwnRecord; }
    const QByteArray& TeacherFirst() const override { return LoginFirst; }
    const QByteArray& TeacherLast() const override { return LoginLast; }
    const QByteArray& CurrentCourse() const override { return CourseName; }
    const QByteArray& MessengerName() const override { return SkypeName; }
    const QString& FaceStorePath() const override { return ImageStorePath; }
    const QString& FaceStoreTmpPath() const override { return TmpImageStorePath; }
    TcpClient& ImageServer() override { return TCPClient_imgServer; }
    bool Leaving() const override;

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
    void CreateControls(); // ui/TForm_Main_Layout.cpp
    void CreateActions();  // ui/TForm_Main_Layout.cpp
    void CreateFeatures();
    void SetUpKeyboardAccess(); // ui/Accessibility.cpp
    // Runs the reader's handler, guarded, whenever lines arrive on its link.
    void ConnectReader(TLinkReader& reader, void (TForm_Main::*handler)());
    // The end of the program or the closed window: nothing reads, blinks or waits any more.
    void StopActivity();
    void CreateReportMenus();
    // A normal end keeps the lesson's reports, unless the configuration says not to.
    void SaveReportsAtEnd();

    Services services_;
    std::unique_ptr<TCommDispatch> dispatch_; // which feature handles which inbound code
    bool ending_ = false;
    bool closed_ = false; // the teacher closed the window
    bool shown_ = false;
    bool commLinkLost_ = false;    // reported once; lines nested in that box must not report again
    QString nameServerReplyError_; // a reply that failed while the server's last lines waited
    ClearUrlBusObject* clearUrlBus_ = nullptr;
};
