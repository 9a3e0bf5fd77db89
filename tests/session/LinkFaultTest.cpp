// Faults at every byte of the name-server dialogue and of the first messages on the
// communication link: a server that goes away after each byte offset of what it sends, one that
// sends everything one byte at a time, and a connection reset in the middle of a read and of a
// write. Each ends as the links promise: the right box, or the session going on.

#include "FormFixture.h"
#include "common/Codec.h"

#include <QTextEdit>

#include <functional>

namespace {

// One line a server sends and the reply the client owes it (empty: none).
struct Step {
    QByteArray line;
    QByteArray reply;
};

qsizetype TotalSize(const std::vector<Step>& steps) {
    qsizetype total = 0;
    for (const Step& step : steps)
        total += step.line.size();
    return total;
}

// Plays the steps until `cut` bytes have gone out, then sends the part of the next line that fits
// and closes. Each complete line is polled once and its reply awaited. Returns the replies the
// client owed for the lines it got in full.
QByteArray PlayUntil(ScriptedServer& server, const std::vector<Step>& steps, qsizetype cut,
                     const std::function<void()>& poll) {
    QByteArray owed;
    qsizetype at = 0;
    for (const Step& step : steps) {
        if (at + step.line.size() > cut) {
            if (cut > at)
                server.Send(step.line.left(cut - at));
            break;
        }
        const qsizetype before = server.Received().size();
        server.Send(step.line);
        poll();
        owed += step.reply;
        server.WaitForBytes(before + step.reply.size(), 2000);
        at += step.line.size();
    }
    server.CloseClient();
    return owed;
}

// Sends everything one byte at a time with a poll after each byte.
void Trickle(ScriptedServer& server, const std::vector<Step>& steps,
             const std::function<void()>& poll) {
    for (const Step& step : steps)
        for (const char byte : step.line) {
            server.Send(QByteArray(1, byte));
            poll();
        }
}

QByteArray Replies(const std::vector<Step>& steps) {
    QByteArray all;
    for (const Step& step : steps)
        all += step.reply;
    return all;
}

class NameServerFaultTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        form->Session->LoginPassword = "8417";
        steps = {
            {Framed("0"), Framed("2$$$Ann$$$Lee$$$8417")},
            {Framed("1$$$Biology$$$Chemistry"), Framed("Biology")},
            {Framed("2$$$127.0.0.1$$$" + QByteArray::number(commServer.Port()) + "$$$" +
                    QByteArray::number(imageServer.Port())),
             "\xC2\xC3\xC4\r\n"},
            {Framed("5$$$ann.lee"), {}},
            {Framed("3$$$Tom$$$Reed$$$Mary$$$Jones"), {}},
        };
    }

    ScriptedServer nameServer;
    ScriptedServer commServer;
    ScriptedServer imageServer;
    std::vector<Step> steps;
};

TEST_F(NameServerFaultTest, ServerClosingAfterAnyByteShowsTheClosedBoxAndNothingMore) {
    const qsizetype total = TotalSize(steps);
    for (qsizetype cut = 0; cut < total; ++cut) {
        dialogs->boxes.clear();
        const qsizetype before = nameServer.Received().size();
        ConnectNameServer(nameServer);
        const QByteArray owed = PlayUntil(nameServer, steps, cut, [this] { Poll1(); });
        for (int i = 0; i < 5 && form->Session->TCPClient_NameServer.Connected(); ++i)
            Poll1();
        EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected()) << cut;
        EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."})) << cut;
        EXPECT_EQ(nameServer.Received().mid(before), owed) << cut;
        EXPECT_EQ(ender->calls, 0) << cut;
        EXPECT_FALSE(form->Session->TCPClient_VCServer.Connected()) << cut; // the roster never came
    }
}

TEST_F(NameServerFaultTest, OneByteAtATimeStillGivesEveryReplyAndTheSession) {
    ConnectNameServer(nameServer);
    imageServer.SendInBackground(QByteArray(4, '\0')); // no pictures to hand out
    Trickle(nameServer, steps, [this] {
        if (form->Session->TCPClient_NameServer.Connected())
            Poll1();
    });
    EXPECT_EQ(nameServer.WaitForBytes(Replies(steps).size()), Replies(steps));
    EXPECT_EQ(form->Session->SkypeName, "ann.lee");
    EXPECT_EQ(form->Session->Roster.Count(), 2);
    EXPECT_TRUE(form->Session->TCPClient_VCServer.Connected());
    EXPECT_TRUE(form->Session->Timer2->isActive());
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(ender->calls, 0);
}

TEST_F(NameServerFaultTest, ResetWhileReadingOrBeforeAReplyShowsTheSocketError) {
    const QString resetText = QStringLiteral("Socket Error # 104\nConnection reset by peer.");
    // In the middle of a line.
    ConnectNameServer(nameServer);
    nameServer.Send(Framed("1$$$Biology").left(8));
    nameServer.ResetClient();
    Poll1();
    EXPECT_EQ(dialogs->Texts(), QStringList({resetText}));
    EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected());

    // While the course dialog is open, so the reply meets a connection that is gone.
    dialogs->boxes.clear();
    ConnectNameServer(nameServer);
    dialogs->onDialog = [this](QDialog&) {
        nameServer.ResetClient();
        return int(QDialog::Accepted);
    };
    nameServer.SendFramed("1$$$Biology");
    Poll1();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    // A write meeting a reset may also be reported as the close it amounts to.
    EXPECT_TRUE(dialogs->boxes[0].text == resetText ||
                dialogs->boxes[0].text == "Connection Closed Gracefully.")
        << dialogs->boxes[0].text.toStdString();
    EXPECT_EQ(form->Session->CourseName, "Biology");
    EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected());
    EXPECT_EQ(ender->calls, 0);
}

class CommLinkFaultTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        steps = {
            {Framed("Server$$$Admin$$$0"), Framed("2$$$Ann$$$Lee$$$Biology")},
            {Framed("Tom$$$Reed$$$2$$$255$$$0$$$Hello"), {}},
            {Framed("Server$$$Admin$$$8$$$Welcome"), {}},
        };
    }

    // A new window for every connection: a lost link stays lost for the window that saw it.
    void NewSession() {
        form.reset();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        form->Session->CourseName = "Biology";
        TStudent& tom = form->Session->Roster.Add();
        tom.FirstName = "Tom";
        tom.LastName = "Reed";
        dialogs->boxes.clear();
        ender->calls = 0;
        ConnectCommServer(server);
    }

    bool TranscriptShows(const QString& text) const {
        return form->Ui.Chat->Memo_msg->toPlainText().contains(text);
    }

    ScriptedServer server;
    std::vector<Step> steps;
};

const QString LostText =
    QStringLiteral("Lost Network Connection! Please check your network and restart the tool.");

TEST_F(CommLinkFaultTest, ServerClosingAfterAnyByteEndsWithTheSystemErrorOnce) {
    const qsizetype total = TotalSize(steps);
    const qsizetype chatEnds = steps[0].line.size() + steps[1].line.size();
    for (qsizetype cut = 0; cut < total; ++cut) {
        NewSession();
        const qsizetype before = server.Received().size();
        const QByteArray owed = PlayUntil(server, steps, cut, [this] { Poll2(); });
        for (int i = 0; i < 5 && ender->calls == 0; ++i)
            Poll2();
        ASSERT_EQ(ender->calls, 1) << cut;
        ASSERT_FALSE(dialogs->boxes.empty()) << cut;
        EXPECT_EQ(dialogs->boxes.back().caption, "System Error") << cut;
        EXPECT_EQ(dialogs->boxes.back().text, LostText) << cut;
        EXPECT_EQ(dialogs->boxes.size(), 1u) << cut;
        EXPECT_EQ(server.Received().mid(before), owed) << cut;
        EXPECT_EQ(TranscriptShows("Hello"), cut >= chatEnds) << cut;
        Poll2(); // a lost link is reported once
        EXPECT_EQ(ender->calls, 1) << cut;
    }
}

TEST_F(CommLinkFaultTest, OneByteAtATimeHandlesEveryLine) {
    NewSession();
    Trickle(server, steps, [this] { Poll2(); });
    EXPECT_EQ(server.WaitForBytes(Replies(steps).size()), Replies(steps));
    EXPECT_TRUE(TranscriptShows("Hello"));
    EXPECT_EQ(dialogs->Texts(), QStringList({"Welcome"}));
    EXPECT_EQ(ender->calls, 0);
}

TEST_F(CommLinkFaultTest, ResetWhileReadingOrWhileAWriteIsQueuedEndsTheSessionOnce) {
    NewSession();
    server.Send(Framed("Tom$$$Reed$$$2$$$255$$$0$$$Hello").left(12));
    server.ResetClient();
    Poll2();
    EXPECT_EQ(dialogs->Texts(), QStringList({LostText}));
    EXPECT_EQ(ender->calls, 1);

    // A long message is still going out when the server resets the connection: the server
    // stops reading after 1000 bytes, so most of the message waits in the client's queue.
    NewSession();
    server.StopReadingAt(server.Received().size() + 1000);
    form->Guarded(
        [this] { form->Session->SendToServer("2$$$0$$$0$$$" + QByteArray(16 << 20, 'x')); });
    EXPECT_TRUE(dialogs->boxes.empty());
    server.ResetClient();
    for (int i = 0; i < 20 && ender->calls == 0; ++i)
        Poll2();
    EXPECT_EQ(dialogs->Texts(), QStringList({LostText}));
    EXPECT_EQ(ender->calls, 1);
    Poll2(); // the rest of the queue is dropped with the link, not reported again
    EXPECT_EQ(dialogs->boxes.size(), 1u);
}

} // namespace
