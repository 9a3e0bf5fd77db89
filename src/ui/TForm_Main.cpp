#include "ui/TForm_Main.h"

#include "classroom/SeatFlashes.h"
#include "common/Errors.h"
#include "common/Trace.h"
#include "session/ClearUrlBus.h"
#include "skype/SkypeControl.h"
#include "ui/Application.h"
#include "ui/DesktopServices.h"
#include "whiteboard/BoardImage.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/DropDownComboBox.h"
#include "widgets/LayoutKit.h"
#include "widgets/PictureBox.h"
#include "widgets/StatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

TForm_Main::TForm_Main(Services services, QWidget* parent)
    : QMainWindow(parent), services_(WithDesktopServices(std::move(services))) {
    setObjectName(QStringLiteral("Form_Main"));
    TCPClient_NameServer.Trace = &TraceNameServer();
    TCPClient_VCServer.Trace = &TraceCommServer();
    TCPClient_imgServer.Trace = &TraceImageServer();
    Timer1 = std::make_unique<TLinkReader>(TCPClient_NameServer, services_.ticks);
    Timer2 = std::make_unique<TLinkReader>(TCPClient_VCServer, services_.ticks);
    CreateSeatFlashes();
    CreateActions();
    CreateControls();
    FormCreate();
    CreateSkypeControl();
    WireEvents();
    clearUrlBus_ = new ClearUrlBusObject(*this);
    Notifier = std::make_unique<DesktopNotifier>(services_.desktopBusAddress);
}

TForm_Main::~TForm_Main() {
    FormDestroy();
}

void TForm_Main::WireEvents() {
    // Controls and actions that the chat and the whiteboard make themselves come first.
    SetUpChat();
    CreateBoardMenu();
    CreateClassroomMenu();
    CreateFindBar();

    ConnectReader(*Timer1, &TForm_Main::Timer1Timer);
    ConnectReader(*Timer2, &TForm_Main::Timer2Timer);
    ConnectHandler(PageControl_Main, &QTabWidget::currentChanged,
                   &TForm_Main::PageControl_MainChange);

    const std::pair<QAction*, void (TForm_Main::*)()> actions[] = {
        // Permission pages
        {Action_Refreshlist, &TForm_Main::Action_RefreshlistExecute},
        {Action_Grant, &TForm_Main::Action_GrantExecute},
        {Action_Revoke, &TForm_Main::Action_RevokeExecute},
        {Action_ImgMgmtRefresh, &TForm_Main::Action_ImgMgmtRefreshExecute},
        {Action_ImgMgmtGrant, &TForm_Main::Action_ImgMgmtGrantExecute},
        {Action_ImgMgmtRevoke, &TForm_Main::Action_ImgMgmtRevokeExecute},
        // Chat
        {Action_SendMsg, &TForm_Main::Action_SendMsgExecute},
        {Action_ClearMsg, &TForm_Main::Action_ClearMsgExecute},
        {Action_Record, &TForm_Main::Action_RecordExecute},
        // Whiteboard
        {Action_SendDrawing, &TForm_Main::Action_SendDrawingExecute},
        {Action_Drawingback, &TForm_Main::Action_DrawingbackExecute},
        {Action_ClearDrawing, &TForm_Main::Action_ClearDrawingExecute},
        {Action_UndoDrawing, &TForm_Main::Action_UndoDrawingExecute},
        {Action_SaveBoard, &TForm_Main::Action_SaveBoardExecute},
        // Course material and meeting sheet
        {Action_Push, &TForm_Main::Action_PushExecute},
        {Action_Preview, &TForm_Main::Action_PreviewExecute},
        {Action_Clear, &TForm_Main::Action_ClearExecute},
        {Action_MeetingInfoSend, &TForm_Main::Action_MeetingInfoSendExecute},
        {Action_MeetingInfoClear, &TForm_Main::Action_MeetingInfoClearExecute},
        // Messenger page
        {Action_CheckStatus, &TForm_Main::Action_CheckStatusExecute},
        // Classroom
        {Action_SaveAttendance, &TForm_Main::Action_SaveAttendanceExecute},
    };
    for (const auto& [action, handler] : actions)
        ConnectHandler(action, &QAction::triggered, handler);

    // The class-wide switches send every change of their state.
    ConnectHandler(cbxOnlyTeacher, &QCheckBox::toggled, &TForm_Main::cbxOnlyTeacherClick);
    ConnectHandler(cbxDisablePrivate, &QCheckBox::toggled, &TForm_Main::cbxDisablePrivateClick);

    const std::pair<QAbstractButton*, void (TForm_Main::*)()> buttons[] = {
        // Whiteboard tools
        {LineButton, &TForm_Main::LineButtonClick},
        {RectangleButton, &TForm_Main::RectangleButtonClick},
        {EllipseButton, &TForm_Main::EllipseButtonClick},
        {RoundRectButton, &TForm_Main::RoundRectButtonClick},
        {SpeedButton6, &TForm_Main::SpeedButton6Click},
        // Face images
        {BitBtn9, &TForm_Main::BitBtn9Click},
        {BitBtn10, &TForm_Main::BitBtn10Click},
        {BitBtn11, &TForm_Main::BitBtn11Click},
        {BitBtn12, &TForm_Main::BitBtn12Click},
        {BitBtnUpload, &TForm_Main::BitBtnUploadClick},
        {BitBtnDownloadAll, &TForm_Main::BitBtnDownloadAllClick},
        {BitBtnDelete, &TForm_Main::BitBtnDeleteClick},
    };
    for (const auto& [button, handler] : buttons)
        ConnectHandler(button, &QAbstractButton::clicked, handler);

    // Classroom: the expression buttons act on the press of any mouse button, before the click.
    for (QAbstractButton* button : ExpressionGroup->buttons()) {
        button->installEventFilter(this);
        ConnectHandler(button, &QAbstractButton::clicked, &TForm_Main::changeStatusClick);
    }
    Panel_Class->installEventFilter(this);
    imgClassroom->installEventFilter(this);
    // The map's picture holds only the rows in view: a scroll draws the ones it brings in.
    ConnectHandler(ScrollBox_Class->verticalScrollBar(), &QScrollBar::valueChanged,
                   &TForm_Main::DrawClassroom);

    // Chat
    ConnectHandler(ColorBox, &QComboBox::currentIndexChanged, &TForm_Main::ColorBoxChange);
    ConnectHandler(qobject_cast<TDropDownComboBox*>(ComboBox_Online), &TDropDownComboBox::DropDown,
                   &TForm_Main::ComboBox_OnlineDropDown);

    // Whiteboard
    connect(PenStyleGroup, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* sender) { Guarded([this, sender] { SetPenStyle(sender); }); });
    connect(BrushStyleGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* sender) {
        Guarded([this, sender] { SetBrushStyle(sender); });
    });
    ConnectHandler(PenWidth, &QSpinBox::valueChanged, &TForm_Main::PenSizeChange);
    connect(Image, &TBoardImage::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
                Guarded([&] { ImageMouseDown(button, shift, at.x(), at.y()); });
            });
    connect(Image, &TBoardImage::MouseMove, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
        Guarded([&] { ImageMouseMove(shift, at.x(), at.y()); });
    });
    connect(Image, &TBoardImage::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
                Guarded([&] { ImageMouseUp(button, shift, at.x(), at.y()); });
            });
    connect(Image, &TBoardImage::MenuRequested, this,
            [this](QPoint at) { Guarded([&] { ImageContextMenu(at); }); });

    // Messenger page
    SkypeControl1->OnAPIAvailable = [this](QObject* sender) {
        Guarded([this, sender] { SkypeControl1APIAvailable(sender); });
    };
    SkypeControl1->OnAttachSuccess = [this](QObject*) {
        Guarded([this] { SkypeAttachAnswered(true); });
    };
    SkypeControl1->OnAttachRefused = SkypeControl1->OnAPINotAvailable = [this](QObject*) {
        Guarded([this] { SkypeAttachAnswered(false); });
    };
    connect(CheckStatusWait, &QTimer::timeout, this,
            [this] { Guarded([this] { SkypeAttachAnswered(false); }); });
    SkypeControl1->OnUserInfo = [this](const QByteArray& user, TSkypeUserProperty property,
                                       const QByteArray& data) {
        Guarded([&] { SkypeControl1UserInfo(user, property, data); });
    };

    SetUpKeyboardAccess();
}

void TForm_Main::ConnectReader(TLinkReader& reader, void (TForm_Main::*handler)()) {
    // Also called inside a box that an earlier line opened: lines go on being handled there.
    reader.OnReady = [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    // A quick second press arrives as a double-click; it is a press all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && ExpressionGroup->buttons().contains(button)) {
            const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
            Guarded([&] { changeStatusMouseDown(button, pressed); });
        }
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && ExpressionGroup->buttons().contains(button)) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A release of Space would click the button: the press has acted already.
            if (event->type() == QEvent::KeyRelease)
                return key->key() == Qt::Key_Space;
            bool taken = false;
            Guarded([&] { taken = changeStatusKeyDown(button, key); });
            if (taken)
                return true;
        }
        if (watched == imgClassroom && event->type() == QEvent::KeyPress) {
            bool handled = false;
            Guarded([&] { handled = SeatMapKey(static_cast<QKeyEvent*>(event)); });
            if (handled)
                return true;
        }
    } else if (event->type() == QEvent::Resize && watched == Panel_Class) {
        Guarded([this] { Panel_ClassResize(); });
    } else if (watched == imgClassroom &&
               (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The focus ring shows only while the map has the focus.
        Guarded([this] { DrawClassroom(); });
        if (event->type() == QEvent::FocusIn)
            AnnounceFocusedSeat();
    } else if (event->type() == QEvent::ToolTip && watched == imgClassroom) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = SeatToolTip(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), LayoutKit::PlainToolTip(tip), imgClassroom);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Notifier->Seen();
    QMainWindow::changeEvent(event);
}

void TForm_Main::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // An end the program decided on itself asks nothing.
    if (!ending_)
        Guarded([&] { FormCloseQuery(canClose); });
    if (canClose && !ending_)
        Guarded([this] { SaveAttendanceAtEnd(); });
    if (canClose) {
        closed_ = true; // a wait for a server still running below this ends as cancelled
        StopActivity();
        event->accept();
    } else
        event->ignore();
}

bool TForm_Main::Leaving() const {
    return ending_ || closed_;
}

void TForm_Main::EndProgram() {
    ending_ = true;
    StopActivity();
    services_.ender->EndProgram();
}

void TForm_Main::StopActivity() {
    Timer1->stop();
    Timer2->stop();
    SeatFlashes->StopAll();
}

QString TForm_Main::ApplicationTitle() const {
    return ::ApplicationTitle();
}

void TForm_Main::ShowMessage(const QString& text) {
    services_.dialogs->MessageBox(ApplicationTitle(), text, BoxIcon::None);
}

void TForm_Main::ShowErrorBox(const QString& text) {
    services_.dialogs->MessageBox(QStringLiteral("Error"), text, BoxIcon::Error);
}

void TForm_Main::ShowInformation(const QString& text) {
    services_.dialogs->MessageBox(QStringLiteral("Information"), text, BoxIcon::Information);
}

bool TForm_Main::ConfirmBox(const QString& text) {
    return services_.dialogs->Confirm(QStringLiteral("Confirm"), text);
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
