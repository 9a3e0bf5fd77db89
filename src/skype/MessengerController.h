#pragma once

// The "Skype" page: tells the teacher which messenger account to sign in with and checks
// whether it is online, through the messenger component.
//
// Takes no code and sends none to the classroom: the account comes from the name server
// (NameServerCode::SkypeAccount, 5) through ClassSession::MessengerAccountKnown, and the check
// talks to the messenger over the session bus.

#include "skype/MessengerPage.h"

#include <QByteArray>
#include <QObject>

class ClassLink;
class FormPort;
class QTimer;
// Only named in a handler's signature: editing the messenger's word tables recompiles the
// messenger page, not every file of the window.
enum class TSkypeUserProperty : int;

class MessengerController : public QObject {
    Q_OBJECT

public:
    MessengerController(MessengerPage& controls, ClassLink& session, FormPort& form);

    void SkypeControl1APIAvailable(QObject* Sender);
    void Action_CheckStatusExecute();
    // The messenger's answer to the attach request of a check: the check goes on or fails.
    void SkypeAttachAnswered(bool attached);
    void RetrieveSkypeStatus();
    void SkypeControl1UserInfo(const QByteArray& Username, TSkypeUserProperty UserProperty,
                               const QByteArray& data);
    // The name server named the account to sign in with.
    void ShowAccount(const QByteArray& account);

    bool CheckStatusPending = false; // a check waits for the messenger's attach answer
    QTimer* CheckStatusWait = nullptr;
    static constexpr int CheckStatusWaitMs = 2000;

private:
    void CreateSkypeControl();
    void ConnectControls();

    MessengerPage& ui;
    ClassLink& session;
    FormPort& form;
};
