#pragma once

// The one main window of the teacher's client: the frame. It holds the session (the three
// links, who is teaching which course, the class: session/ClassSession.h), builds the pages,
// hands each feature to its controller and connects what the session tells to the features.
// Every handler keeps its fixed name here as a one-line forwarder, so callers and tests reach
// the features by the names they always had.

#include "chat/ChatControls.h"
#include "classroom/PermissionsControls.h"
#include "classroom/SeatMapControls.h"
#include "course/CourseControls.h"
#include "faceimages/FaceImagesControls.h"
#include "report/LessonReportControls.h"
#include "report/TallyControls.h"
#include "skype/MessengerControls.h"
#include "whiteboard/WhiteboardControls.h"
#include "widgets/FormPort.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class AttendanceController;
class ChatController;
class ClassSession;
class ClearUrlBusObject;
class CourseController;
class ExpressionsController;
class FaceImagesController;
class MessengerController;
class PermissionsController;
class QSplitter;
class QTabWidget;
class SeatMapController;
class TForm_Login;
class TForm_Select;
class LessonReportController;
class TallyController;
class StatusLine;
class WhiteboardController;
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
                   public FormPort {
    Q_OBJECT

public:
    explicit TForm_Main(Services services = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // ---- The session: links, login, course and class (session/ClassSession.h) --------------
    std::unique_ptr<ClassSession> Session;
    TForm_Login* Form_Login = nullptr;
    TForm_Select* Form_Select = nullptr;
    bool CourseChooserOpen = false;

    // ---- Window and pages ------------------------------------------------------------------
    StatusLine* StatusBar = nullptr;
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
    // The chooser's choices from the session's course list, keeping the teacher's current pick
    // where it stays.
    void FillCourseChooser();
    void SetVersionTitle();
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
    // What the session tells, handed to the features.
    void ConnectSession();
    // The end of the program or the closed window: nothing blinks any more.
    void StopActivity();
    void CreateReportMenus();
    // A normal end keeps the lesson's reports, unless the configuration says not to.
    void SaveReportsAtEnd();

    Services services_;
    bool shown_ = false;
    ClearUrlBusObject* clearUrlBus_ = nullptr;
};
