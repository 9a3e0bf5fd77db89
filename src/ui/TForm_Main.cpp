#include "ui/TForm_Main.h"

#include "common/Errors.h"
#include "session/ClearUrlBus.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

TForm_Main::TForm_Main(Services services, QWidget* parent)
    : QMainWindow(parent), services_(services.WithDefaults()) {
    setObjectName(QStringLiteral("Form_Main"));
    CreateActions();
    CreateControls();
    FormCreate();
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
