#include "ui/TForm_Main.h"

#include "common/Errors.h"
#include "session/ClearUrlBus.h"
#include "skype/SkypeControl.h"
#include "ui/PictureBox.h"
#include "ui/StatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

TForm_Main::TForm_Main(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services.WithDefaults()) {
    setObjectName(QStringLiteral("Form_Main"));
    CreateActions();
    CreateControls();
    FormCreate();
    CreateSkypeControl();
    WireEvents();
    clearUrlBus_ = new ClearUrlBusObject(*this);
}

TForm_Main::~TForm_Main() {
    FormDestroy();
}

void TForm_Main::WireEvents() {
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { Guarded([this] { Timer2Timer(); }); });
    connect(PageControl_Main, &QTabWidget::currentChanged, this,
            [this] { Guarded([this] { PageControl_MainChange(); }); });

    const std::pair<QAction*, void (TForm_Main::*)()> actions[] = {
        {Action_Refreshlist, &TForm_Main::Action_RefreshlistExecute},
        {Action_Grant, &TForm_Main::Action_GrantExecute},
        {Action_Revoke, &TForm_Main::Action_RevokeExecute},
        {Action_ImgMgmtRefresh, &TForm_Main::Action_ImgMgmtRefreshExecute},
        {Action_ImgMgmtGrant, &TForm_Main::Action_ImgMgmtGrantExecute},
        {Action_ImgMgmtRevoke, &TForm_Main::Action_ImgMgmtRevokeExecute},
    };
    for (const auto& [action, handler] : actions)
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    connect(cbxOnlyTeacher, &QCheckBox::toggled, this,
            [this] { Guarded([this] { cbxOnlyTeacherClick(); }); });
    connect(cbxDisablePrivate, &QCheckBox::toggled, this,
            [this] { Guarded([this] { cbxDisablePrivateClick(); }); });

    // The expression buttons act on the press of any mouse button, before the click.
    for (QAbstractButton* button : ExpressionGroup->buttons()) {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this,
                [this] { Guarded([this] { changeStatusClick(); }); });
    }
    Panel_Class->installEventFilter(this);
    imgClassroom->installEventFilter(this);

    // Chat

    // Whiteboard

    // Course material and meeting sheet

    // Face images

    // Messenger page
    connect(Action_CheckStatus, &QAction::triggered, this,
            [this] { Guarded([this] { Action_CheckStatusExecute(); }); });
    SkypeControl1->OnAPIAvailable = [this](QObject* sender) {
        Guarded([this, sender] { SkypeControl1APIAvailable(sender); });
    };
    SkypeControl1->OnUserInfo = [this](const QByteArray& user, TSkypeUserProperty property,
                                       const QByteArray& data) {
        Guarded([&] { SkypeControl1UserInfo(user, property, data); });
    };
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && ExpressionGroup->buttons().contains(button)) {
            const Qt::MouseButton pressed = static_cast<QMouseEvent*>(event)->button();
            Guarded([&] { changeStatusMouseDown(button, pressed); });
        }
    } else if (event->type() == QEvent::Resize && watched == Panel_Class) {
        Guarded([this] { Panel_ClassResize(); });
    } else if (event->type() == QEvent::ToolTip && watched == imgClassroom) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = SeatToolTip(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, imgClassroom);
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

void TForm_Main::closeEvent(QCloseEvent* event) {
    event->accept();
}

void TForm_Main::EndProgram() {
    Timer1->stop();
    Timer2->stop();
    ending_ = true;
    services_.ender->EndProgram();
}

QString TForm_Main::ApplicationTitle() const {
    return QGuiApplication::applicationDisplayName();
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

QString WithFullStop(const QString& text) {
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

void TForm_Main::ShowException(const QString& text) {
    services_.dialogs->MessageBox(ApplicationTitle(), WithFullStop(text), BoxIcon::Error);
}

void TForm_Main::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        ShowException(error.Text());
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    }
}

void TForm_Main::SetStatusText(int panel, const QString& text) {
    StatusBar->SetPanelText(panel, text);
}

QString TForm_Main::StatusText(int panel) const {
    return StatusBar->PanelText(panel);
}
