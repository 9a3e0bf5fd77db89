#pragma once

// The one main window of the teacher's client. Its handlers keep the fixed names the rest of
// the program and the tests refer to; their bodies live in the feature folders (session/,
// course/, classroom/, ...), this file only declares them.

#include "classroom/Attendance.h"
#include "common/LinkReader.h"
#include "common/TcpClient.h"
#include "roster/StudentList.h"
#include "whiteboard/DrawAction.h"
#include "widgets/Services.h"

#include <QByteArrayList>
#include <QDate>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QPainter;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TBoardImage;
class TForm_Login;
class TForm_Select;
class TImageList;
class TLazyBrowser;
class TPictureBox;
class TSeatFlashes;
class TStatusBar;
class TTranscriptFindBar;
class ClearUrlBusObject;
class DesktopNotifier;
class StoreListing;
// Only named in a handler's signature: editing the messenger's word tables recompiles the
// messenger page, not every file of the window.
enum class TSkypeUserProperty : int;

// Where an open or save dialog starts: its filter and default extension.
struct FileDialogSettings {
    QString Filter;
    QString DefaultExt;
};

class TForm_Main : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm_Main(Services services = {}, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // ---- Session state ---------------------------------------------------------------------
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

    // ---- Non-visual components -------------------------------------------------------------
    TcpClient TCPClient_NameServer;
    TcpClient TCPClient_VCServer;
    TcpClient TCPClient_imgServer;
    // The readers of the two message links: they call Timer1Timer and Timer2Timer as soon as
    // lines arrive (start, stop and isActive as the poll timers had them).
    std::unique_ptr<TLinkReader> Timer1;
    std::unique_ptr<TLinkReader> Timer2;
    TImageList* ImageList = nullptr;       // 32 x 32 faces, index = status value
    TImageList* ImageList_Large = nullptr; // the same faces at 64 x 64
    FileDialogSettings SaveDialog;
    FileDialogSettings OpenImageDialog;
    TForm_Login* Form_Login = nullptr;
    TForm_Select* Form_Select = nullptr;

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

    // Page "Chatting Room": course addresses
    QGroupBox* GroupBox_Course = nullptr;
    QLineEdit* Edit_Main = nullptr;
    QLineEdit* Edit_Audio = nullptr;
    QLineEdit* Edit_Video = nullptr;
    QPushButton* BitBtn1 = nullptr;       // Preview, tag 1
    QPushButton* Preview_Audio = nullptr; // tag 2
    QPushButton* Preview_Video = nullptr; // tag 3
    QPushButton* BitBtn_CourseClear = nullptr;
    QPushButton* BitBtn_CoursePush = nullptr;
    QSplitter* Splitter_Main = nullptr;
    QSplitter* Splitter_minor = nullptr;
    // Page "Chatting Room": instant messages
    QGroupBox* GroupBox5 = nullptr;
    QTextEdit* Memo_msg = nullptr;
    QComboBox* ComboBox_Online = nullptr;
    QLabel* Color = nullptr;
    QComboBox* ColorBox = nullptr;
    QCheckBox* chb_Audio = nullptr;
    QTextEdit* Memo_SendMsg = nullptr;
    QToolButton* SpeedButton2 = nullptr; // Clear
    QToolButton* SpeedButton3 = nullptr; // Send (Ctrl+S)
    QToolButton* SpeedButton5 = nullptr; // Save
    // Page "Chatting Room": whiteboard
    QGroupBox* GroupBox10 = nullptr;
    TBoardImage* Image = nullptr;
    QPushButton* BitBtn6 = nullptr; // Send
    QPushButton* BitBtn5 = nullptr; // Clear
    QPushButton* BitBtn7 = nullptr; // Back
    QFrame* Panel_DrawTool = nullptr;
    QGroupBox* GroupBox_DrawTools = nullptr;
    QGroupBox* GroupBox_LineStyle = nullptr;
    QGroupBox* GroupBox_BrushStyle = nullptr;
    QToolButton* LineButton = nullptr;
    QToolButton* EllipseButton = nullptr;
    QToolButton* RectangleButton = nullptr;
    QToolButton* RoundRectButton = nullptr;
    QToolButton* SpeedButton6 = nullptr; // Text
    QButtonGroup* DrawToolGroup = nullptr;
    QToolButton* SolidPen = nullptr;
    QToolButton* DotPen = nullptr;
    QButtonGroup* PenStyleGroup = nullptr;
    QSpinBox* PenWidth = nullptr; // the up-down; its edit is PenSize
    QLineEdit* PenSize = nullptr;
    QToolButton* PenColor = nullptr;
    QFrame* Panel_LineColor = nullptr;
    QToolButton* SolidBrush = nullptr;
    QToolButton* ClearBrush = nullptr;
    QToolButton* DiagCrossBrush = nullptr;
    QButtonGroup* BrushStyleGroup = nullptr;
    QToolButton* BrushColor = nullptr;
    QFrame* Panel_BrushColor = nullptr;

    // Page "Classroom"
    QFrame* Panel_Class = nullptr;
    QScrollArea* ScrollBox_Class = nullptr; // scrolls the map of a class larger than the panel
    TPictureBox* imgClassroom = nullptr;
    QGroupBox* grbExpression = nullptr;
    QToolButton* changeStatus = nullptr;  // Happy, tag 1
    QToolButton* SpeedButton7 = nullptr;  // Sad, tag 2
    QToolButton* SpeedButton8 = nullptr;  // Winking, tag 3
    QToolButton* SpeedButton9 = nullptr;  // Crying, tag 4
    QToolButton* SpeedButton10 = nullptr; // Yes, tag 5
    QToolButton* SpeedButton11 = nullptr; // No, tag 6
    QButtonGroup* ExpressionGroup = nullptr;

    // Page "Manage Face Image"
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* chkBoxHappy = nullptr;
    QCheckBox* chkBoxSad = nullptr;
    QCheckBox* chkBoxWinking = nullptr;
    QCheckBox* chkBoxCrying = nullptr;
    QLineEdit* edtHappy = nullptr;
    QLineEdit* edtSad = nullptr;
    QLineEdit* edtWinking = nullptr;
    QLineEdit* edtCrying = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtnUpload = nullptr;
    QPushButton* BitBtnDownloadAll = nullptr;
    QPushButton* BitBtnDelete = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ListBox_img_online = nullptr;
    QListWidget* ListBox_img_grant = nullptr;
    QToolButton* spdBtnImgGrant = nullptr;
    QToolButton* spdBtnImgRevoke = nullptr;
    QPushButton* BitBtnImgRefresh = nullptr;

    // Page "Web Browser"
    TLazyBrowser* WebBrowser1 = nullptr; // makes its browser view when first needed
    QFrame* CoolBar1 = nullptr;          // hidden address bar
    QComboBox* URLs = nullptr;

    // Page "Push Permission"
    QGroupBox* GroupBox9 = nullptr;
    QListWidget* ListBox_online = nullptr;
    QListWidget* ListBox_Push = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Grant
    QToolButton* SpeedButton4 = nullptr; // Revoke
    QCheckBox* cbxOnlyTeacher = nullptr;
    QCheckBox* cbxDisablePrivate = nullptr;
    QPushButton* BitBtn2 = nullptr; // Refresh

    // Page "Meeting Information"
    QGroupBox* grbMeeting = nullptr;
    QPlainTextEdit* memMPurpose = nullptr;
    QPlainTextEdit* memMAgenda = nullptr;
    QPlainTextEdit* memMConclusion = nullptr;
    QDateEdit* dtsDate = nullptr;
    QPushButton* BitBtn3 = nullptr; // Clear
    QPushButton* BitBtn8 = nullptr; // Send

    // Page "Skype"
    QFrame* pnlSkype = nullptr;
    QLabel* imgSkype = nullptr;
    QGroupBox* gbxSkype = nullptr;
    QPlainTextEdit* memo_message = nullptr;
    QFrame* pnlSkypeBtn = nullptr;
    QToolButton* spdbtnCheck = nullptr;

    // ---- Actions ---------------------------------------------------------------------------
    QAction* Action_Push = nullptr;
    QAction* Action_Preview = nullptr;
    QAction* Action_Clear = nullptr;
    QAction* Action_ClearMsg = nullptr;
    QAction* Action_SendMsg = nullptr;
    QAction* Action_ClearDrawing = nullptr;
    QAction* Action_SendDrawing = nullptr;
    QAction* Action_Drawingback = nullptr;
    QAction* Action_Grant = nullptr;
    QAction* Action_Revoke = nullptr;
    QAction* Action_Record = nullptr;
    QAction* Action_Refreshlist = nullptr;
    QAction* Action_MeetingInfoClear = nullptr;
    QAction* Action_MeetingInfoSend = nullptr;
    QAction* Action_CheckStatus = nullptr;
    QAction* Action_ImgMgmtGrant = nullptr;
    QAction* Action_ImgMgmtRevoke = nullptr;
    QAction* Action_ImgMgmtRefresh = nullptr;

    // ---- Start-up and end (session/StartUp.cpp) --------------------------------------------
    void FormCreate();
    void FormShow();
    bool RunLoginDialog(QByteArray& first, QByteArray& last, QByteArray& password);
    int RunCourseDialog();
    // The chooser's choices from CourseList, keeping the teacher's current pick where it stays.
    void FillCourseChooser();
    bool CourseChooserOpen = false;
    void SetVersionTitle();
    void LoadConfigAndConnect();
    void FormDestroy();
    // Ends the program: stops both polls and tells the event loop to stop after this handler.
    void EndProgram();
    // The program is ending or the window was closed: long waits stop.
    bool Leaving() const;

    // ---- Name-server dialogue (session/NameServerDialogue.cpp) -----------------------------
    // Handles the name server's lines that have arrived (one slice of them).
    void Timer1Timer();
    void HandleNameServerLine(const QByteArray& line);
    void ResetSessionView();
    void ConnectServers();
    // Connects with a busy cursor, and a dialog with Cancel once it takes a while; Cancel
    // fails the connect like a refused one.
    void ConnectWithProgress(TcpClient& client, const QString& text);

    // ---- Communication-server link (session/CommunicationLink.cpp) -------------------------
    // Handles the communication server's lines that have arrived (one slice of them); a link
    // that fails ends the program.
    void Timer2Timer();
    void HandleCommLine(const QByteArray& line);
    // Runs the handler of one inbound line of `link`, guarded, and tells the teacher in the
    // status bar when the server sent a line too long to keep.
    void HandleInboundLine(TcpClient& link, const std::function<void()>& handle);
    // Lines nest when a handler's box runs the event loop and the next line is handled inside
    // it. At most MaxInboundBoxes boxes of inbound lines are open at once: a line that would
    // open one more waits (and everything behind it) until one is closed. Such a line also
    // waits while a connect or a synchronisation shows its busy dialog.
    // `opensBox` tells whether the line would open one; it is asked only when that matters.
    bool MayHandleInboundLine(const std::function<bool()>& opensBox) const;
    int InboundDepth = 0; // handlers of inbound lines running now, one inside the other
    static constexpr int MaxInboundBoxes = 8;
    void ShowLastSender(const QByteArray& first, const QByteArray& last);
    void MarkSenderOnline(const QByteArray& first, const QByteArray& last);
    void SetOwnStatus(int status);
    void ClearUrlMessage();
    // Frames the body and writes it to the communication server.
    void SendToServer(const QByteArray& body);

    // ---- Feature handlers reached from the link --------------------------------------------
    void HandleCoursePush(QByteArray rest); // course/CourseHandlers.cpp
    void HandleChatMessage(int code, const QByteArray& first, const QByteArray& last,
                           QByteArray rest);
    void HandlePrivateChatMessage(const QByteArray& first, const QByteArray& last, QByteArray rest);
    void HandleStudentStatus(const QByteArray& first, const QByteArray& last, QByteArray rest);
    void HandleOwnStatus(QByteArray rest);
    void HandleClassStatus(QByteArray rest);
    // Replaces the store by the image server's set; false when it was cancelled (or another
    // one is running), which leaves the store as it was.
    bool SyncFaceImages();

    // ---- Classroom page (classroom/) --------------------------------------------------------
    void DrawClassroom();
    // The person's picture for a status value: the own face picture for face set 1 where the
    // store has one, the icon otherwise. `letter` 's' gives 32 x 32, 'L' 64 x 64. A listing of
    // the store taken once per redraw can be passed in.
    QImage LoadFaceBitmap(const QByteArray& first, const QByteArray& last, char letter, int faceSet,
                          int status, const StoreListing* store = nullptr);
    // Blinks a seat's large picture three times (see TSeatFlashes) and then redraws the map;
    // returns at once.
    void FlashSeat(int seat);
    // One step of a blink: the picture at (x, y) of the map, or white where it was.
    void BlinkPicture(int x, int y, const QImage& bitmap, bool shown);
    std::unique_ptr<TSeatFlashes> SeatFlashes;
    void CreateSeatFlashes();
    void DropOfflineFromPushList(const TStudent& student);
    void Panel_ClassResize();
    // The description of the seat under a point of the map, for its tooltip; empty between seats.
    QString SeatToolTip(QPoint position) const;
    void changeStatusMouseDown(QToolButton* sender, Qt::MouseButton button);
    void changeStatusClick();
    // The keyboard on an expression button; true when the key was taken.
    bool changeStatusKeyDown(QToolButton* sender, QKeyEvent* event);

    // ---- Keyboard and screen reader (ui/Accessibility.cpp) ---------------------------------
    int FocusedSeat = 0; // the seat the map's keyboard focus is on: 0 the teacher
    void SetUpKeyboardAccess();
    // An arrow key (or Home, End) on the focused map moves its focus ring; false for other keys.
    bool SeatMapKey(QKeyEvent* event);
    QString FocusedSeatDescription() const;
    void AnnounceFocusedSeat();
    void DrawSeatFocusRing(QPainter& painter);

    // ---- Attendance report (classroom/AttendanceHandlers.cpp) ------------------------------
    TAttendance Attendance;
    QAction* Action_SaveAttendance = nullptr; // "Save Attendance..." on the seat map's menu
    QMenu* ClassroomMenu = nullptr;
    void CreateClassroomMenu();
    // Records who came online or went offline; run wherever a student's status changes.
    void NoteAttendance();
    QByteArray AttendanceReport();
    void Action_SaveAttendanceExecute();
    // Saves the report to the attendance folder without asking; a failure is shown in a box.
    void SaveAttendanceAtEnd();

    // ---- The two permission pages (classroom/Permissions.cpp) ------------------------------
    void Action_RefreshlistExecute();
    void Action_GrantExecute();
    void Action_RevokeExecute();
    void Action_ImgMgmtRefreshExecute();
    void Action_ImgMgmtGrantExecute();
    void Action_ImgMgmtRevokeExecute();
    void cbxOnlyTeacherClick();
    void cbxDisablePrivateClick();

    // ---- Other pages -----------------------------------------------------------------------
    void NavigateToUrlBox();
    void PageControl_MainChange();
    void NewBoardBitmap();

    // ---- Chat (chat/) ----------------------------------------------------------------------
    void SetUpChat(); // fills the colour box and gives the compose box its colour
    void Action_SendMsgExecute();
    void Action_ClearMsgExecute();
    void Action_RecordExecute();
    void ColorBoxChange();
    void ComboBox_OnlineDropDown();
    void FormCloseQuery(bool& CanClose);
    void InitSpeech();
    void SpeakText(const QString& text);
    // The wire value of the colour selected in ColorBox.
    std::int32_t SelectedChatColor() const;
    // The transcript shows its newest line as lines come, until the teacher scrolls back.
    bool TranscriptFollowsEnd = true;
    // Appends one line to the transcript in the given style.
    void AppendTranscriptLine(const QByteArray& text, std::int32_t colour, bool bold, bool italic);
    // While the window is not active, a private message or one that names the teacher shows a
    // desktop notice and asks the task bar for attention.
    void NoticeIfAway(const QByteArray& header, const QByteArrayList& pieces);
    std::unique_ptr<DesktopNotifier> Notifier;
    // Finding in the transcript (chat/TranscriptHandlers.cpp).
    TTranscriptFindBar* FindBar_Transcript = nullptr;
    QAction* Action_Find = nullptr;         // Ctrl+F
    QAction* Action_FindNext = nullptr;     // F3
    QAction* Action_FindPrevious = nullptr; // Shift+F3
    void CreateFindBar();
    bool SpeechTried = false;
    bool SpeechAvailable = false;
    std::unique_ptr<SpeechEngine> Voice;

    // ---- Whiteboard (whiteboard/) ----------------------------------------------------------
    bool IsDrawing = false; // a press on the board is in progress
    QPoint StartPoint;
    QPoint CurrentPoint; // where the rubber band was last drawn
    TDrawKind CurrentTool = dkLine;
    std::vector<TDrawAction> PendingActions; // drawn since the last Send
    std::vector<TDrawAction> SentActions;    // sent since the last Clear
    TBoardCanvas BoardCanvas;                // the pen and brush of the board's picture
    TBrushStyle SavedBrushStyle = bsSolid;
    TPenStyle SavedPenStyle = psSolid;
    int SavedPenWidth = 1;
    QAction* Action_UndoDrawing = nullptr; // Ctrl+Z on the whiteboard
    QAction* Action_SaveBoard = nullptr;   // "Save Board as PNG..."
    QMenu* BoardMenu = nullptr;
    void CreateBoardMenu();
    void LineButtonClick();
    void RectangleButtonClick();
    void EllipseButtonClick();
    void RoundRectButtonClick();
    void SpeedButton6Click();
    void SetPenStyle(QAbstractButton* sender);
    void SetBrushStyle(QAbstractButton* sender);
    void PenSizeChange();
    void ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DrawToolShape(QPoint p1, QPoint p2, TPenMode mode);
    void Action_SendDrawingExecute();
    void Action_DrawingbackExecute();
    void Action_ClearDrawingExecute();
    void SaveCanvasStyle();
    void RestoreCanvasStyle();
    // Repaints the board from the sent records and then the pending ones.
    void RepaintBoard();
    // Copies of the board along the replayed records, so that Back and Undo repaint only the
    // records after the last copy; brought up to date with every Send.
    TBoardReplay BoardReplay;
    // A white board of the surface's size with the canvas NewBoardBitmap gives it.
    TBoardState FreshBoard() const;
    void Action_UndoDrawingExecute();
    void Action_SaveBoardExecute();
    void ImageContextMenu(QPoint position);

    // ---- Course material and meeting sheet (course/) ---------------------------------------
    QByteArray PushedMainPage;
    QByteArray PushedAudio;
    QByteArray PushedVideo;
    void Action_PushExecute();
    void Action_PreviewExecute();
    void Action_ClearExecute();
    // Opens an audio or video target of an inbound push, unless it could start a program.
    void OpenPushedTarget(const QByteArray& target, int showMode);
    void Action_MeetingInfoSendExecute();
    void Action_MeetingInfoClearExecute();

    // ---- Face images (faceimages/) ---------------------------------------------------------
    // Browse, one per expression row: the chosen file goes into the row's edit.
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtnUploadClick();
    void BitBtnDeleteClick();
    void BitBtnDownloadAllClick();
    // True, after saying so in a box, while a synchronisation has the store set aside.
    bool StoreInUse();
    // The store operations of the teacher's own pictures, expression n = 1..4.
    bool PrepareFaceImage(const QString& source, int n);
    void CommitFaceImage(int n);
    void DeleteFaceImage(int n);
    // Writes one upload record of expression n to the communication server.
    void SendFaceImage(int n, const QByteArray& largeFile);
    // The expressions 1..4 whose check box is ticked, in order.
    QList<int> CheckedExpressions() const;
    QLineEdit* FaceFileEdit(int n) const;

    // ---- Messenger page (skype/) -----------------------------------------------------------
    class TSkypeControl* SkypeControl1 = nullptr; // owned by the window
    void CreateSkypeControl();
    void SkypeControl1APIAvailable(QObject* Sender);
    void Action_CheckStatusExecute();
    // The messenger's answer to the attach request of a check: the check goes on or fails.
    void SkypeAttachAnswered(bool attached);
    void RetrieveSkypeStatus();
    bool CheckStatusPending = false; // a check waits for the messenger's attach answer
    QTimer* CheckStatusWait = nullptr;
    static constexpr int CheckStatusWaitMs = 2000;
    void SkypeControl1UserInfo(const QByteArray& Username, TSkypeUserProperty UserProperty,
                               const QByteArray& data);

    // ---- Boxes through the dialog service --------------------------------------------------
    QString ApplicationTitle() const;
    void ShowMessage(const QString& text);  // application title, no icon
    void ShowErrorBox(const QString& text); // caption "Error"
    void ShowInformation(const QString& text);
    bool ConfirmBox(const QString& text);
    // The general error handler: the text with the full-stop rule, application title, error icon.
    void ShowException(const QString& text);
    // Runs a handler; an error escaping it is shown by the general error handler and the
    // program goes on.
    void Guarded(const std::function<void()>& handler);

    // The status bar's panels: 0 holds the caption "Status:", 1 stays empty, 2 tells the last
    // thing that happened (who sent the last line, a blocked address, where a drawing starts),
    // 3 follows the pointer on the whiteboard.
    enum StatusPanel : int { CaptionPanel = 0, EventPanel = 2, PointerPanel = 3 };
    // Text of status-bar panel 0..3.
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    const Services& services() const { return services_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What differs between the push and the image-management permission pages.
    struct PermissionPage {
        QListWidget* online;
        QListWidget* granted;
        bool TStudent::*flag;
        QByteArray (*compose)(const QByteArray& first, const QByteArray& last, bool granted);
        QString grantQuestion;
        QString alreadyGranted;
        QString revokeQuestion;
    };
    PermissionPage PushPermissionPage();
    PermissionPage ImagePermissionPage();
    void RefreshPermissionLists(const PermissionPage& page);
    void GrantPermission(const PermissionPage& page);
    void RevokePermission(const PermissionPage& page);
    void SendPermission(const PermissionPage& page, const QString& name, bool granted);
    // Sizes the map for the class and its picture for the part in view; the map row the
    // picture starts at.
    int FitClassroomPicture(int perRow);

    void CreateControls(); // ui/TForm_Main_Layout.cpp
    void CreateActions();  // ui/TForm_Main_Layout.cpp
    void WireEvents();
    // Runs the reader's handler, guarded, whenever lines arrive on its link.
    void ConnectReader(TLinkReader& reader, void (TForm_Main::*handler)());
    // The end of the program or the closed window: nothing reads, blinks or waits any more.
    void StopActivity();
    // Runs the handler, guarded by the general error handler, whenever the signal fires.
    template <typename Sender, typename Signal>
    void ConnectHandler(Sender* sender, Signal signal, void (TForm_Main::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    }

    Services services_;
    bool ending_ = false;
    bool closed_ = false; // the teacher closed the window
    bool shown_ = false;
    bool commLinkLost_ = false; // reported once; polls nested in that box must not report again
    bool storeBusy_ = false;    // a synchronisation is replacing the face-image store
    ClearUrlBusObject* clearUrlBus_ = nullptr;
};
