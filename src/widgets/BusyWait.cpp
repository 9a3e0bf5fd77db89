#include "widgets/BusyWait.h"

#include "common/TcpClient.h"
#include "widgets/ApplicationTitle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BusyWait::BusyWait(QWidget* window, TcpClient& client, const QString& text, TickSource ticks,
                   std::function<bool()> ending)
    : client_(client), previous_(client.Waiting), ticks_(std::move(ticks)),
      ending_(std::move(ending)), start_(ticks_()) {
    dialog_ = new QDialog(window);
    dialog_->setObjectName(QStringLiteral("BusyDialog"));
    dialog_->setWindowTitle(ApplicationTitle());
    dialog_->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(dialog_);
    text_ = new QLabel(text, dialog_);
    text_->setObjectName(QStringLiteral("BusyText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setMinimumWidth(280);
    layout->addWidget(text_);
    auto* cancel = new QPushButton(QCoreApplication::translate("Widgets", "Cancel"), dialog_);
    cancel->setObjectName(QStringLiteral("BusyCancel"));
    layout->addWidget(cancel, 0, Qt::AlignRight);
    QObject::connect(cancel, &QPushButton::clicked, dialog_, &QDialog::reject);
    // Cancel, Esc and the close box all end the wait.
    QObject::connect(dialog_, &QDialog::rejected, dialog_, [this] { cancelled_ = true; });
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    client_.Waiting = this;
}

BusyWait::~BusyWait() {
    client_.Waiting = previous_;
    QGuiApplication::restoreOverrideCursor();
    delete dialog_;
}

bool BusyWait::Cancelled() {
    if (!cancelled_ && !dialog_->isVisible() &&
        TicksElapsed(start_, ticks_()) >= static_cast<std::uint32_t>(ShowAfterMs))
        dialog_->show();
    return cancelled_ || (ending_ && ending_());
}

QEventLoop::ProcessEventsFlags BusyWait::Events() {
    // Input held back before the dialog shows is handed over once it shows, and then the
    // dialog's modality keeps it away from the window.
    return dialog_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

void BusyWait::Progress(const QString& text) {
    text_->setText(text);
    // The first report lets the event loop run at once: whatever came before (a redraw of a
    // large class) has held it already.
    if (!sincePump_.isValid() || sincePump_.elapsed() >= WaitWakeMs) {
        if (!Cancelled())
            QCoreApplication::processEvents(Events());
        sincePump_.restart();
    }
    if (Cancelled())
        throw ConnectionCancelled(QCoreApplication::translate("Widgets", "Cancelled."));
}
