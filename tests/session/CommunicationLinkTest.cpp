#include "FormFixture.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/WaitWithEvents.h"
#include "ui/ClearUrlBus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextEdit>

#include <utility>

namespace {

class CommunicationLinkTest : public CommLinkTest {
protected:
    void SetUp() override {
        CommLinkTest::SetUp();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        form->Session->CourseName = "Biology";
        for (const char* name : {"Tom", "Mary"}) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = name;
            s.LastName = "Reed";
        }
    }

    QString LastSender() const { return form->StatusText(2); }
};

TEST_F(CommunicationLinkTest, AnswersEveryIdentificationRequest) {
    Say("Server$$$Admin$$$0");
    Say("Server$$$Admin$$$0$$$extra");
    const QByteArray identification = Framed("2$$$Ann$$$Lee$$$Biology");
    EXPECT_EQ(server.WaitForBytes(2 * identification.size()), identification + identification);
    EXPECT_EQ(LastSender(), "Last msg by: Server Admin");

    form->Session->CourseName.clear(); // asked before a course was chosen
    Say("Server$$$Admin$$$0");
    EXPECT_TRUE(
        server.WaitFor([](const QByteArray& r) { return r.endsWith(Framed("2$$$Ann$$$Lee$$$")); }));
}

TEST_F(CommunicationLinkTest, NoticesShowTheirText) {
    Say("Server$$$Admin$$$8$$$Class starts soon$$$ignored");
    Say("Server$$$Admin$$$10$$$Welcome$$$to Biology");
    Say("Server$$$Admin$$$10$$$Authentication Failed!$$$more");
    EXPECT_EQ(dialogs->Texts(), QStringList({"Class starts soon", "Welcome$$$to Biology",
                                             "Authentication Failed!$$$more"}));
    for (const ShownBox& box : dialogs->boxes) {
        EXPECT_EQ(box.caption, form->ApplicationTitle());
        EXPECT_EQ(box.icon, BoxIcon::None);
    }
    EXPECT_EQ(ender->calls, 0); // the text is no longer exactly the failure text

    Say("Server$$$Admin$$$10$$$Authentication Failed!");
    EXPECT_EQ(dialogs->boxes.back().text, "Authentication Failed!");
    EXPECT_EQ(ender->calls, 1);
}

TEST_F(CommunicationLinkTest, AfterAFailedAuthenticationNothingIsHandledEvenInsideItsBox) {
    // The box runs the event loop as a real one does: the reader would hand over the lines
    // that come while it is open.
    bool once = false;
    dialogs->whileOpen = [&] {
        if (std::exchange(once, true))
            return;
        const qsizetype seen = server.Received().size();
        server.Send(Framed("Server$$$Admin$$$0") + Framed("Tom$$$Reed$$$2$$$0$$$0$$$hello"));
        Poll2();
        ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, seen);
    };
    Say("Server$$$Admin$$$10$$$Authentication Failed!");
    EXPECT_EQ(dialogs->Texts(), QStringList({"Authentication Failed!"}));
    EXPECT_EQ(ender->calls, 1);
    EXPECT_FALSE(form->Ui.Chat->Memo_msg->toPlainText().contains("hello"));
    EXPECT_FALSE(form->Session->Timer2->isActive());
}

// A wait host for a busy dialog that is never cancelled.
class BusyHost : public WaitHost {
public:
    bool Cancelled() override { return false; }
    QEventLoop::ProcessEventsFlags Events() override { return QEventLoop::AllEvents; }
};

// While a connect or a synchronisation shows its busy dialog, every line that may open a box
// waits, and the lines behind it with it, until the dialog is gone; they come in order then.
TEST_F(CommunicationLinkTest, EveryLineThatMayOpenABoxWaitsWhileABusyDialogShows) {
    speech->available = false; // the first line read aloud shows the speech hint
    struct Case {
        QByteArray line;
        const char* what;
    };
    const Case cases[] = {
        {"Tom$$$Reed$$$4$$$1$$$x", "a status that is no number"},
        {"Server$$$Admin$$$9$$$3$$$Tom$$$Reed$$$x", "a class status that is no number"},
        {"Tom$$$Reed$$$2$$$red$$$0$$$hi", "a chat colour that is no number"},
        {"Tom$$$Reed$$$2$$$0$$$1$$$read me", "the first chat line read aloud"},
        {"Server$$$Admin$$$8$$$notice", "a notice"},
    };
    BusyHost busy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->boxes.clear();
        form->Session->TCPClient_imgServer.Waiting = &busy;
        server.Send(Framed(c.line) + Framed("Mary$$$Reed$$$2$$$0$$$0$$$after"));
        Poll2();
        EXPECT_TRUE(dialogs->boxes.empty()) << dialogs->Texts().join('|').toStdString();
        const int shownBefore = form->Ui.Chat->Memo_msg->toPlainText().count("after");
        form->Session->TCPClient_imgServer.Waiting = nullptr;
        dialogs->onBox = [&](const ShownBox&) {
            // The line behind waits for the box's line to have been handled.
            EXPECT_EQ(form->Ui.Chat->Memo_msg->toPlainText().count("after"), shownBefore);
        };
        Poll2();
        // A slow machine may hand the line behind over in a slice of its own.
        for (int i = 0;
             i < 100 && form->Ui.Chat->Memo_msg->toPlainText().count("after") == shownBefore; ++i)
            form->Guarded([this] { form->Session->Timer2Timer(); });
        dialogs->onBox = nullptr;
        EXPECT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(form->Ui.Chat->Memo_msg->toPlainText().count("after"), shownBefore + 1);
    }
}

// A line held back while a busy dialog shows leaves the rest in the socket; the regular check
// still finds a connection that has been closed or reset meanwhile.
TEST_F(CommunicationLinkTest, ALostLinkIsFoundWhileALineIsHeldBack) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        if (!form->Session->TCPClient_VCServer.Connected())
            ConnectCommServer(server);
        dialogs->boxes.clear();
        ender->calls = 0;
        BusyHost busy;
        form->Session->TCPClient_imgServer.Waiting = &busy;
        Say("Server$$$Admin$$$8$$$held back");
        if (reset)
            server.ResetClient();
        else
            server.CloseClient();
        ASSERT_TRUE(server.ClientClosed());
        Poll2(); // the reader's regular check
        form->Session->TCPClient_imgServer.Waiting = nullptr;
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].text,
                  "Lost Network Connection! Please check your network and restart the tool.");
        EXPECT_EQ(ender->calls, 1);
        NewWindow(); // the next case needs a window whose program has not ended
    }
}

TEST_F(CommunicationLinkTest, LinesThatAreDroppedOrOnlyShowTheSender) {
    form->SetStatusText(2, "untouched");
    server.Send("Tom$$$Reed$$$2\r\n"); // no marker
    Poll2();
    server.Send("$$$Tom$$$Reed$$$2\r\n");
    Poll2();
    EXPECT_EQ(LastSender(), "untouched");

    const QByteArray onlySender[] = {
        "Tom$$$Reed",         // no code
        "Tom$$$Reed$$$x7",    // a code that is no number
        "Tom$$$Reed$$$3$$$a", // codes without a handler here
        "Tom$$$Reed$$$5",     "Tom$$$Reed$$$6",  "Tom$$$Reed$$$11",
        "Tom$$$Reed$$$14",    "Tom$$$Reed$$$99", "Tom$$$Reed$$$-2",
    };
    for (const QByteArray& body : onlySender) {
        form->SetStatusText(2, "untouched");
        Say(body);
        EXPECT_EQ(LastSender(), "Last msg by: Tom Reed") << body.constData();
    }
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 0);
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, 0);
}

TEST_F(CommunicationLinkTest, SendersOfChatAndPushAreMarkedOnline) {
    form->Session->Roster.Item(1).Status = 3;
    Say("Tom$$$Reed$$$2$$$255$$$0$$$Hello");
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 1);
    Say("mary$$$REED$$$13$$$Teacher Lee$$$0$$$0$$$Hi");
    EXPECT_EQ(form->Session->Roster.Item(1).Status, 3); // already online: unchanged
    Say("Nobody$$$Here$$$12$$$255$$$0$$$Hi");
    EXPECT_EQ(LastSender(), "Last msg by: Nobody Here");
    form->Session->Roster.Item(0).Status = 0;
    Say("Tom$$$Reed$$$1$$$$$$$$$");
    EXPECT_EQ(form->Session->Roster.Item(0).Status, 1);
}

TEST_F(CommunicationLinkTest, LostConnectionShowsTheSystemErrorAndEnds) {
    form->Session->Timer2->start();
    server.Send(Framed("Tom$$$Reed$$$8$$$before the end"));
    server.CloseClient();
    Poll2(); // the line that came before the close is still handled, then the close
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].text, "before the end");
    EXPECT_EQ(dialogs->boxes[1].caption, "System Error");
    EXPECT_EQ(dialogs->boxes[1].text,
              "Lost Network Connection! Please check your network and restart the tool.");
    EXPECT_EQ(dialogs->boxes[1].icon, BoxIcon::None);
    EXPECT_FALSE(form->Session->Timer2->isActive());
    EXPECT_EQ(ender->calls, 1);
}

TEST_F(CommunicationLinkTest, NestedPollsInsideABoxKeepOrderAndLoseNothing) {
    // The server closes right after two notices. The first box runs a nested poll, which shows
    // the second notice; the close is reported once, by the next nested poll.
    server.Send(Framed("A$$$B$$$8$$$first") + Framed("A$$$B$$$8$$$second"));
    server.CloseClient();
    int depth = 0;
    dialogs->onBox = [&](const ShownBox&) {
        if (depth++ < 3)
            Poll2();
    };
    Poll2();
    EXPECT_EQ(
        dialogs->Texts(),
        QStringList({"first", "second",
                     "Lost Network Connection! Please check your network and restart the tool."}));
    EXPECT_EQ(ender->calls, 1);
    Poll2(); // after the end: polling a closed link does not report twice
    EXPECT_EQ(ender->calls, 1);
    EXPECT_EQ(dialogs->boxes.size(), 3u);
}

TEST_F(CommunicationLinkTest, AWriteThatFailsLaterIsTheLossOfTheLinkAtOnce) {
    // A long message the server does not take at once; the server then goes away, and the
    // queue finds that out in the background.
    form->Session->Timer2->start();
    server.StopReadingAt(0);
    form->Session->SendToServer(
        ChatMessageBody(EveryoneTarget, 0, false, QByteArray(32 << 20, 'x')));
    ASSERT_GT(form->Session->TCPClient_VCServer.PendingOutput(), 0);
    server.ResetClient();
    QElapsedTimer watch;
    watch.start();
    while (form->Session->TCPClient_VCServer.Connected() && watch.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Reported when found, as the loss of the link, and not held for the next write.
    EXPECT_EQ(
        dialogs->Texts(),
        QStringList({"Lost Network Connection! Please check your network and restart the tool."}));
    EXPECT_EQ(ender->calls, 1);
}

TEST_F(CommunicationLinkTest, SendingOnALostLinkFailsWithTheErrorText) {
    server.CloseClient();
    form->Guarded([this] { form->Session->SendToServer("7$$$0$$$1"); });
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
}

TEST_F(CommunicationLinkTest, HugeAndBinaryLinesDoNotHurt) {
    QByteArray binary;
    for (int b = 0; b < 256; ++b)
        if (b != '\n')
            binary.append(static_cast<char>(b));
    server.SendInBackground(Framed("Tom$$$Reed$$$8$$$" + binary) +
                            Framed("Tom$$$Reed$$$8$$$" + QByteArray(4 * 1024 * 1024, 'z')));
    Poll2();
    Poll2();
    // A line can take more than one poll to arrive completely; give it a few.
    for (int i = 0; i < 50 && dialogs->boxes.size() < 2; ++i)
        Poll2();
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(TextToWire(dialogs->boxes[0].text), binary);
    EXPECT_EQ(dialogs->boxes[1].text.size(), 4 * 1024 * 1024);

    // A sender's name of megabytes is shown cut in the status bar, as in the transcript.
    server.SendInBackground(Framed(QByteArray(2 * 1024 * 1024, 'T') + "$$$Lang$$$2$$$0$$$0$$$hi"));
    for (int i = 0; i < 50 && !LastSender().endsWith("Lang"); ++i)
        Poll2();
    EXPECT_TRUE(LastSender().endsWith(QString(QChar(0x2026)) + " Lang"));
    EXPECT_LT(LastSender().size(), 300);
}

TEST_F(CommunicationLinkTest, ClearUrlMessageOverTheSessionBus) {
    form->Ui.Browser->URLs->setEditText("http://example.org/lesson");
    form->Course->ClearUrlMessage();
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), "");

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    form->Ui.Browser->URLs->setEditText("http://example.org/again");
    QDBusConnection peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "peer");
    // Other test programs on the same bus may hold the well-known name: call this one directly.
    const QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), ClearUrlBusPath,
                                                             ClearUrlBusInterface, "ClearUrl");
    peer.asyncCall(call);
    QElapsedTimer watch;
    watch.start();
    while (!form->Ui.Browser->URLs->currentText().isEmpty() && watch.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(form->Ui.Browser->URLs->currentText(), "");
    QDBusConnection::disconnectFromBus("peer");
}

} // namespace

namespace {

TEST_F(CommunicationLinkTest, LinesAreHandledOnArrivalAlsoWhileABoxIsOpen) {
    // The first notice's box stays open for a while; the reader handles the second line inside
    // it as it arrives, as the status bar and the seat map must keep following the class.
    server.Send(Framed("A$$$B$$$8$$$first") + Framed("Tom$$$Reed$$$8$$$second"));
    int depth = 0;
    int deepest = 0;
    dialogs->onBox = [&](const ShownBox&) {
        ++depth;
        deepest = std::max(deepest, depth);
        WaitWithEvents(100);
        --depth;
    };
    form->Session->Timer2->start();
    // Until both boxes have been shown and closed again, and no longer.
    for (int waited = 0; waited < 5000 && (dialogs->boxes.size() < 2 || depth > 0); waited += 10)
        WaitWithEvents(10);
    form->Session->Timer2->stop();
    EXPECT_EQ(dialogs->Texts(), QStringList({"first", "second"}));
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(LastSender(), "Last msg by: Tom Reed");
}

} // namespace
