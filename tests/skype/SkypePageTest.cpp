#include "FormFixture.h"
#include "PrivateBus.h"
#include "QtPrinters.h"

#include "skype/SkypeControl.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QToolButton>

namespace {

const QString SignInFirst = QStringLiteral("Please sign in Skype first!");
const QString ApiAvailable = QStringLiteral("Login into Skype, functions available now!");
const QString Retrieving = QStringLiteral("Retrieving your  status ...");
const QString Online = QStringLiteral("Your Skype status is online!");
const QString Offline = QStringLiteral("Your Skype status is offline!");
const QString NoPermission = QStringLiteral("No permission to manipulate Skype!");

// The main window on a bus of the test's own, with the messenger stand-in joining it.
class SkypePageTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty()) << "no private dbus-daemon";
        services.desktopBusAddress = bus.Address();
        FormTest::SetUp();
    }
    void TearDown() override {
        StopMessenger();
        form.reset();
    }

    // Starts the stand-in; it announces itself as soon as it is on the bus.
    void StartMessenger(const QStringList& options) {
        StopMessenger();
        messenger.setProgram(MESSENGER_STANDIN_EXE);
        messenger.setArguments(QStringList{"--bus", bus.Address()} + options);
        StopWithThisProcess(messenger);
        messenger.start();
        ASSERT_TRUE(messenger.waitForStarted(5000));
        ASSERT_TRUE(WaitUntil([&] { return messenger.canReadLine(); }));
        const QString ready = QString::fromLatin1(messenger.readLine()).trimmed();
        ASSERT_TRUE(ready.startsWith("messenger-standin ready handle=")) << ready.toStdString();
        messengerHandle = ready.section('=', 1);
    }
    void StopMessenger() {
        if (messenger.state() == QProcess::NotRunning)
            return;
        messenger.terminate();
        messenger.waitForFinished(5000);
        messengerLog += messenger.readAllStandardError();
    }
    // What the stand-in logged on stderr so far.
    QByteArray MessengerLog() {
        messengerLog += messenger.readAllStandardError();
        return messengerLog;
    }

    QStringList Board() const {
        return form->Ui.Messenger->memo_message->toPlainText().split('\n');
    }
    qsizetype BoardCount(const QString& line) const { return Board().count(line); }

    // Waits until the stand-in has attached the window.
    void WaitForAttach() {
        ASSERT_TRUE(WaitUntil([&] {
            return form->Ui.Messenger->SkypeControl1->Attached() &&
                   form->Ui.Messenger->SkypeControl1->SkypeWindow() == messengerHandle;
        }));
    }

    PrivateBus bus;
    QProcess messenger;
    QString messengerHandle;
    QByteArray messengerLog;
};

TEST_F(SkypePageTest, SignInLineThenTwoChecksGetTwoAnswers) {
    EXPECT_EQ(form->Ui.Messenger->SkypeControl1->IdentName, "Tamrel App.");
    EXPECT_TRUE(form->Ui.Messenger->SkypeControl1->AutoReAttach);
    EXPECT_TRUE(form->Ui.Messenger->Action_CheckStatus->isEnabled());
    EXPECT_EQ(Board(), QStringList({SignInFirst}));

    // The account name from the name server wipes whatever the board held.
    form->Ui.Messenger->memo_message->appendPlainText("an earlier line");
    ScriptedServer nameServer;
    ConnectNameServer(nameServer);
    nameServer.SendFramed("5$$$ann.lee");
    Poll1();
    EXPECT_EQ(Board(), QStringList({"Please sign in Skype using name : ann.lee"}));

    // The messenger announces itself; the window attaches by itself.
    StartMessenger({});
    ASSERT_TRUE(WaitUntil([&] { return BoardCount(ApiAvailable) == 1; }));
    WaitForAttach();

    form->Ui.Messenger->spdbtnCheck->click();
    form->Ui.Messenger->spdbtnCheck->click();
    ASSERT_TRUE(WaitUntil([&] { return BoardCount(Online) == 2; }));
    // Nothing more comes: another user's status, asked for now, is answered after anything the
    // two checks still had on its way, and shows no line of its own.
    QByteArrayList replies;
    form->Ui.Messenger->SkypeControl1->OnCopyData = [&](const QByteArray& text) {
        replies << text;
    };
    form->Ui.Messenger->SkypeControl1->GetUserProperty("sentinel",
                                                       TSkypeUserProperty::ONLINESTATUS);
    ASSERT_TRUE(WaitUntil([&] { return replies.contains("USER sentinel ONLINESTATUS ONLINE"); }));
    ASSERT_TRUE(WaitUntil([&] { return MessengerLog().contains("GET USER sentinel"); }));
    form->Ui.Messenger->SkypeControl1->OnCopyData = nullptr;
    EXPECT_EQ(replies, QByteArrayList({"USER sentinel ONLINESTATUS ONLINE"}));
    const QStringList board = Board();
    EXPECT_EQ(board.mid(0, 3),
              QStringList({"Please sign in Skype using name : ann.lee", ApiAvailable, Retrieving}));
    EXPECT_EQ(board.size(), 6);
    EXPECT_EQ(board.count(Retrieving), 2);
    EXPECT_EQ(board.last(), Online);
    EXPECT_EQ(MessengerLog().count("GET USER ann.lee ONLINESTATUS"), 2);
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(SkypePageTest, OnlyTheExactWordOnlineCountsAsOnline) {
    form->Session->SkypeName = "ann.lee";
    const std::pair<const char*, QString> statuses[] = {
        {"online", Offline}, {"AWAY", Offline}, {"ONLINE", Online}};
    for (const auto& [status, line] : statuses) {
        // Each new messenger announces itself and the window attaches to it instead.
        StartMessenger({"--status", status});
        WaitForAttach();
        form->Ui.Messenger->memo_message->clear();
        form->Ui.Messenger->Action_CheckStatus->trigger();
        ASSERT_TRUE(WaitUntil([&] { return Board().size() == 2; })) << status;
        EXPECT_EQ(Board(), QStringList({Retrieving, line})) << status;
    }
}

TEST_F(SkypePageTest, TheFirstCheckWorksWhenTheMessengerWasThereBeforeTheWindow) {
    // This window's messenger announced itself before a second window came: that one never
    // heard it, and its first check has to attach first.
    StartMessenger({});
    WaitForAttach();
    TForm_Main late(services);
    late.Session->Timer1->stop();
    late.Session->SkypeName = "ann.lee";
    late.Ui.Messenger->memo_message->clear();
    late.Ui.Messenger->Action_CheckStatus->trigger();
    ASSERT_TRUE(
        WaitUntil([&] { return late.Ui.Messenger->memo_message->toPlainText().contains(Online); }));
    EXPECT_EQ(late.Ui.Messenger->memo_message->toPlainText().split('\n'),
              QStringList({Retrieving, Online}));
}

TEST_F(SkypePageTest, RefusedAttachGivesNoPermission) {
    StartMessenger({"--attach", "refuse"});
    ASSERT_TRUE(WaitUntil([&] { return MessengerLog().contains("attach status 2"); }));
    form->Ui.Messenger->memo_message->clear();
    form->Ui.Messenger->Action_CheckStatus->trigger(); // asks again and is refused again
    ASSERT_TRUE(WaitUntil([&] { return MessengerLog().count("attach status 2") == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return BoardCount(NoPermission) == 1; }));
    form->Ui.Messenger->Action_CheckStatus->trigger();
    ASSERT_TRUE(WaitUntil([&] { return BoardCount(NoPermission) == 2; }));
    EXPECT_EQ(Board(), QStringList({NoPermission, NoPermission}));
    EXPECT_FALSE(form->Ui.Messenger->SkypeControl1->Attached());
    EXPECT_FALSE(MessengerLog().contains("GET USER"));
}

// Nobody holds the messenger's name on the bus: nobody can answer an attach request, and the
// check says so before the window even gets back to its events.
TEST_F(SkypePageTest, CheckStatusWithNoMessengerOnTheBusAnswersAtOnce) {
    form->Ui.Messenger->memo_message->clear();
    form->Ui.Messenger->Action_CheckStatus->trigger();
    EXPECT_EQ(Board(), QStringList({NoPermission}));

    // A messenger that was there (it refused, so the window never attached) and has quit.
    StartMessenger({"--attach", "refuse"});
    ASSERT_TRUE(WaitUntil([&] { return form->Ui.Messenger->SkypeControl1->MessengerOnBus(); }));
    StopMessenger();
    ASSERT_TRUE(WaitUntil([&] { return !form->Ui.Messenger->SkypeControl1->MessengerOnBus(); }));
    form->Ui.Messenger->memo_message->clear();
    form->Ui.Messenger->Action_CheckStatus->trigger();
    EXPECT_EQ(Board(), QStringList({NoPermission}));
}

// No messenger runs, and another program on the bus sends what a messenger would send, naming
// itself as the sender: the window takes none of it.
TEST_F(SkypePageTest, AnotherProgramOnTheBusCannotPoseAsTheMessenger) {
    form->Session->SkypeName = "ann.lee";
    const QString name = QStringLiteral("stranger");
    QDBusConnection stranger = QDBusConnection::connectToBus(bus.Address(), name);
    ASSERT_TRUE(stranger.isConnected());
    const auto send = [&](uint msg, qlonglong lparam, const QByteArray& data) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            form->Ui.Messenger->SkypeControl1->ApplicationWindow(), "/DesktopWindow",
            "org.quorvane.DesktopMessages", "Send");
        call << msg << stranger.baseService() << lparam << data;
        const QDBusMessage reply = stranger.call(call, QDBus::BlockWithGui, 5000);
        return reply.arguments().value(0).toLongLong();
    };
    form->Ui.Messenger->memo_message->clear();
    EXPECT_EQ(send(form->Ui.Messenger->SkypeControl1->AttachMessage(), 0, {}), 0);
    EXPECT_EQ(send(0x004A, 0, QByteArray("USER ann.lee ONLINESTATUS ONLINE\0", 33)), 0);
    form->Ui.Messenger->Action_CheckStatus->trigger();
    EXPECT_EQ(Board(), QStringList({NoPermission}));
    EXPECT_FALSE(form->Ui.Messenger->SkypeControl1->Attached());
    QDBusConnection::disconnectFromBus(name);
}

// Replies straight into the window's component: which status lines they give.
TEST_F(SkypePageTest, StatusLinesOnlyForTheOwnAccountsOnlineStatus) {
    form->Session->SkypeName = "ann.lee";
    const std::pair<const char*, QString> replies[] = {
        {"USER ann.lee ONLINESTATUS ONLINE", Online},
        {"USER Ann.Lee ONLINESTATUS ONLINE", Online}, // account names ignore letter case
        {"USER ann.lee ONLINESTATUS DND", Offline},
        {"USER ann.lee ONLINESTATUS", Offline},
        {"USER ann.lee ONLINESTATUS ONLINE ", Offline},
        {"USER bob ONLINESTATUS ONLINE", QString()}, // a contact's status change
        {"USER ann.lee FULLNAME Ann Lee", QString()},
        {"USERSTATUS ONLINE", QString()},
    };
    for (const auto& [reply, line] : replies) {
        form->Ui.Messenger->memo_message->clear();
        form->Ui.Messenger->SkypeControl1->DispatchReply(reply);
        EXPECT_EQ(form->Ui.Messenger->memo_message->toPlainText(), line) << reply;
    }
}

} // namespace
