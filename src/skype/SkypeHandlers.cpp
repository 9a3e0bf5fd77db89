// The "Skype" page: tells the teacher which messenger account to sign in with and checks
// whether it is online, through the window's messenger component.

#include "skype/SkypeControl.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>

void TForm_Main::CreateSkypeControl() {
    SkypeControl1 = new TSkypeControl(this, services_.desktopBusAddress);
    SkypeControl1->setObjectName(QStringLiteral("SkypeControl1"));
    SkypeControl1->IdentName = MessengerIdentName;
    SkypeControl1->AutoReAttach = true;
    CheckStatusWait = new QTimer(this);
    CheckStatusWait->setSingleShot(true);
    CheckStatusWait->setInterval(CheckStatusWaitMs);
}

void TForm_Main::SkypeControl1APIAvailable(QObject*) {
    memo_message->appendPlainText(QStringLiteral("Login into Skype, functions available now!"));
    Action_CheckStatus->setEnabled(true);
}

void TForm_Main::Action_CheckStatusExecute() {
    if (SkypeControl1->Attached()) {
        RetrieveSkypeStatus();
        return;
    }
    // The messenger answers an attach request in its own time (it may ask its user first): the
    // check goes on when the answer comes, or says there is no permission if none comes soon.
    CheckStatusPending = true;
    CheckStatusWait->start();
    SkypeControl1->Attach(4);
    if (SkypeControl1->Attached())
        SkypeAttachAnswered(true);
}

void TForm_Main::SkypeAttachAnswered(bool attached) {
    if (!std::exchange(CheckStatusPending, false))
        return;
    CheckStatusWait->stop();
    if (attached)
        RetrieveSkypeStatus();
    else
        memo_message->appendPlainText(QStringLiteral("No permission to manipulate Skype!"));
}

void TForm_Main::RetrieveSkypeStatus() {
    // The line goes first: the answer can arrive while the request is still being sent.
    memo_message->appendPlainText(QStringLiteral("Retrieving your  status ..."));
    SkypeControl1->GetUserProperty(SkypeName, TSkypeUserProperty::ONLINESTATUS);
}

namespace {

bool IsOwnSkypeAccount(const QByteArray& accountName, const QByteArray& replyUser) {
    // Account names are not case-sensitive; the messenger may spell the name its own way.
    return !accountName.isEmpty() && accountName.compare(replyUser, Qt::CaseInsensitive) == 0;
}

} // namespace

void TForm_Main::SkypeControl1UserInfo(const QByteArray& Username, TSkypeUserProperty UserProperty,
                                       const QByteArray& data) {
    if (UserProperty != TSkypeUserProperty::ONLINESTATUS)
        return;
    // The messenger also reports its contacts' status changes; only the teacher's own account
    // tells the teacher's status.
    if (!IsOwnSkypeAccount(SkypeName, Username))
        return;
    memo_message->appendPlainText(data == "ONLINE"
                                      ? QStringLiteral("Your Skype status is online!")
                                      : QStringLiteral("Your Skype status is offline!"));
}
