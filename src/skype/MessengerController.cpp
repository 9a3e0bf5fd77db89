// The "Skype" page: tells the teacher which messenger account to sign in with and checks
// whether it is online, through the window's messenger component.

#include "skype/MessengerController.h"

#include "common/Codec.h"
#include "session/ClassLink.h"
#include "skype/SkypeControl.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>
MessengerController::MessengerController(MessengerPage& controls, ClassLink& session,
                                         FormPort& form)
    : ui(controls), session(session), form(form) {
    CreateSkypeControl();
    ConnectControls();
}

void MessengerController::ConnectControls() {
    ConnectGuarded(form, ui.Action_CheckStatus, &QAction::triggered, this,
                   &MessengerController::Action_CheckStatusExecute);
    ui.SkypeControl1->OnAPIAvailable = [this](QObject* sender) {
        form.Guarded([this, sender] { SkypeControl1APIAvailable(sender); });
    };
    ui.SkypeControl1->OnAttachSuccess = [this](QObject*) {
        form.Guarded([this] { SkypeAttachAnswered(true); });
    };
    ui.SkypeControl1->OnAttachRefused = ui.SkypeControl1->OnAPINotAvailable = [this](QObject*) {
        form.Guarded([this] { SkypeAttachAnswered(false); });
    };
    connect(CheckStatusWait, &QTimer::timeout, this,
            [this] { form.Guarded([this] { SkypeAttachAnswered(false); }); });
    ui.SkypeControl1->OnUserInfo = [this](const QByteArray& user, TSkypeUserProperty property,
                                          const QByteArray& data) {
        form.Guarded([&] { SkypeControl1UserInfo(user, property, data); });
    };
}

void MessengerController::ShowAccount(const QByteArray& account) {
    ui.memo_message->clear();
    ui.memo_message->appendPlainText(
        tr("Please sign in Skype using name : %1").arg(WireToText(account)));
}

void MessengerController::CreateSkypeControl() {
    ui.SkypeControl1 = new TSkypeControl(form.Window(), form.services().desktopBusAddress);
    ui.SkypeControl1->setObjectName(QStringLiteral("SkypeControl1"));
    ui.SkypeControl1->IdentName = MessengerIdentName;
    ui.SkypeControl1->AutoReAttach = true;
    CheckStatusWait = new QTimer(this);
    CheckStatusWait->setSingleShot(true);
    CheckStatusWait->setInterval(CheckStatusWaitMs);
}

void MessengerController::SkypeControl1APIAvailable(QObject*) {
    ui.memo_message->appendPlainText(tr("Login into Skype, functions available now!"));
    ui.Action_CheckStatus->setEnabled(true);
}

void MessengerController::Action_CheckStatusExecute() {
    if (ui.SkypeControl1->Attached()) {
        RetrieveSkypeStatus();
        return;
    }
    // The messenger answers an attach request in its own time (it may ask its user first): the
    // check goes on when the answer comes, or says there is no permission if none comes soon.
    // With no messenger on the bus no answer can come, and the check says so at once.
    CheckStatusPending = true;
    CheckStatusWait->start();
    ui.SkypeControl1->Attach(4);
    if (ui.SkypeControl1->Attached())
        SkypeAttachAnswered(true);
    else if (!ui.SkypeControl1->MessengerOnBus())
        SkypeAttachAnswered(false);
}

void MessengerController::SkypeAttachAnswered(bool attached) {
    if (!std::exchange(CheckStatusPending, false))
        return;
    CheckStatusWait->stop();
    if (attached)
        RetrieveSkypeStatus();
    else
        ui.memo_message->appendPlainText(tr("No permission to manipulate Skype!"));
}

void MessengerController::RetrieveSkypeStatus() {
    // The line goes first: the answer can arrive while the request is still being sent.
    ui.memo_message->appendPlainText(tr("Retrieving your  status ..."));
    ui.SkypeControl1->GetUserProperty(session.MessengerName(), TSkypeUserProperty::ONLINESTATUS);
}

namespace {

bool IsOwnSkypeAccount(const QByteArray& accountName, const QByteArray& replyUser) {
    // Account names are not case-sensitive; the messenger may spell the name its own way.
    return !accountName.isEmpty() && accountName.compare(replyUser, Qt::CaseInsensitive) == 0;
}

} // namespace

void MessengerController::SkypeControl1UserInfo(const QByteArray& Username,
                                                TSkypeUserProperty UserProperty,
                                                const QByteArray& data) {
    if (UserProperty != TSkypeUserProperty::ONLINESTATUS)
        return;
    // The messenger also reports its contacts' status changes; only the teacher's own account
    // tells the teacher's status.
    if (!IsOwnSkypeAccount(session.MessengerName(), Username))
        return;
    ui.memo_message->appendPlainText(data == "ONLINE" ? tr("Your Skype status is online!")
                                                      : tr("Your Skype status is offline!"));
}
