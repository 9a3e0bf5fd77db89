#include "FormFixture.h"
#include "TraceCapture.h"
#include "chat/ChatController.h"
#include "ui/TForm_Select.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace {

class NameServerTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        form->Session->LoginPassword = "8417";
        ConnectNameServer(nameServer);
    }

    // The name server sends one framed line; the client handles it in one poll.
    void Say(const QByteArray& body) {
        nameServer.SendFramed(body);
        Poll1();
    }

    // The bytes the client wrote since the last check are exactly `expected`.
    void ExpectReplies(const QByteArray& expected) {
        const QByteArray all = nameServer.WaitForBytes(seen + expected.size(), 2000);
        EXPECT_EQ(all.mid(seen), expected);
        seen = all.size();
    }

    ScriptedServer nameServer;
    ScriptedServer commServer;
    ScriptedServer imageServer;
    qsizetype seen = 0;
};

TEST_F(NameServerTest, WholeDialogueRepliesByteForByte) {
    Say("0");
    ExpectReplies(Framed("2$$$Ann$$$Lee$$$8417"));

    dialogs->onDialog = [](QDialog& dialog) {
        dynamic_cast<TForm_Select&>(dialog).ComboBox_Course->setCurrentIndex(1);
        return int(QDialog::Accepted);
    };
    Say("1$$$Biology$$$ Chemistry ");
    EXPECT_EQ(form->Session->CourseList, QByteArrayList({"Biology", " Chemistry "}));
    ExpectReplies(Framed("Chemistry"));

    Say(QByteArray("2$$$ 127.0.0.1 $$$ ") + QByteArray::number(commServer.Port()) + " $$$" +
        QByteArray::number(imageServer.Port()));
    EXPECT_EQ(form->Session->ServerHost, "127.0.0.1");
    EXPECT_EQ(form->Session->CommPort, commServer.Port());
    EXPECT_EQ(form->Session->ImagePort, imageServer.Port());
    EXPECT_EQ(form->Session->OwnRecord.FirstName, "Ann");
    EXPECT_EQ(form->Session->OwnRecord.LastName, "Lee");
    ExpectReplies(QByteArray("\xC2\xC3\xC4\r\n")); // the marker alone

    Say("5$$$ann.lee.teacher");
    EXPECT_EQ(form->Session->SkypeName, "ann.lee.teacher");
    EXPECT_EQ(form->Ui.Messenger->memo_message->toPlainText(),
              "Please sign in Skype using name : ann.lee.teacher");

    // The image server has no pictures to hand out for the synchronisation that follows.
    imageServer.SendInBackground(QByteArray(4, '\0'));
    Say("3$$$Tom$$$Reed$$$Mary$$$Jones$$$Odd");
    ASSERT_EQ(form->Session->Roster.Count(), 3);
    EXPECT_EQ(form->Session->Roster.Item(1).FullName(), "Mary Jones");
    EXPECT_EQ(form->Session->Roster.Item(2).FirstName, "Odd");
    EXPECT_EQ(form->Session->Roster.Item(2).LastName, ""); // odd field count: empty last name
    for (int i = 0; i < 3; ++i) {
        const TStudent& s = form->Session->Roster.Item(i);
        EXPECT_EQ(s.Status, 0);
        EXPECT_EQ(s.FaceImageMode, 0);
        EXPECT_TRUE(s.CanPush);
        EXPECT_TRUE(s.CanManageImages);
    }
    EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected());
    EXPECT_TRUE(nameServer.ClientClosed());
    EXPECT_FALSE(form->Session->Timer1->isActive());
    EXPECT_TRUE(form->Session->TCPClient_VCServer.Connected());
    EXPECT_TRUE(form->Session->TCPClient_imgServer.Connected());
    EXPECT_TRUE(form->Session->Timer2->isActive());
    EXPECT_TRUE(commServer.WaitForClient());
    EXPECT_TRUE(imageServer.WaitForClient());
    EXPECT_EQ(imageServer.WaitForBytes(10), QByteArray("\xC2\xC3\xC4$$$18\r\n"));
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(ender->calls, 0);
    // Once the roster has come, the name-server poll does nothing.
    Poll1();
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(NameServerTest, CourseListsWithoutNamesAndRepeatedLists) {
    Say("1");
    EXPECT_EQ(dialogs->dialogsShown, 0);
    ExpectReplies(Framed(""));

    Say("1$$$Biology");
    Say("1");
    // The second empty list shows the courses of the first again.
    EXPECT_EQ(dialogs->dialogsShown, 2);
    EXPECT_EQ(form->Session->CourseList, QByteArrayList({"Biology"}));
    ExpectReplies(Framed("Biology") + Framed("Biology"));
}

TEST_F(NameServerTest, BadPortStopsAtThatFieldWithoutAReply) {
    Say("2$$$host.example$$$5401$$$12a");
    EXPECT_EQ(form->Session->ServerHost, "host.example");
    EXPECT_EQ(form->Session->CommPort, 5401);
    EXPECT_EQ(dialogs->Texts(), QStringList({"'12a' is not a valid integer value."}));
    Say("2$$$other$$$x1");
    EXPECT_EQ(form->Session->ServerHost, "other");
    EXPECT_EQ(form->Session->CommPort, 5401);
    EXPECT_EQ(dialogs->boxes.back().text, "'x1' is not a valid integer value.");
    EXPECT_TRUE(form->Session->OwnRecord.FirstName.isEmpty());
    ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer,
                          0); // nothing was answered
}

TEST_F(NameServerTest, IgnoredLinesChangeNothing) {
    const QByteArray ignored[] = {
        "4$$$Tom$$$Reed", // codes of the other link
        "7$$$0$$$1",
        "42",
        "-1",
        "abc", // a code that is no number
        "",    // no code at all
    };
    for (const QByteArray& body : ignored)
        Say(body);
    nameServer.Send("no marker$$$0\r\n");
    Poll1();
    nameServer.Send("$$$0\r\n"); // starts with the separator: empty first field
    Poll1();
    nameServer.Send(QByteArray("\xC2\xC3\xC4$$$\x00\xFF$$$0\r\n", 13));
    Poll1();
    EXPECT_TRUE(dialogs->boxes.empty());
    ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer, 0);
    EXPECT_TRUE(form->Session->TCPClient_NameServer.Connected());
}

TEST_F(NameServerTest, TwoLinesInOnePacketAreBothAnsweredAtOnce) {
    nameServer.Send(Framed("0") + Framed("0"));
    Poll1();
    ExpectReplies(Framed("2$$$Ann$$$Lee$$$8417") + Framed("2$$$Ann$$$Lee$$$8417"));
    IdlePoll1();
    ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer, seen);
}

TEST_F(NameServerTest, AClosedServerIsReportedOnce) {
    nameServer.CloseClient();
    Poll1();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
    EXPECT_EQ(dialogs->boxes.back().icon, BoxIcon::Error);
    Poll1(); // the connection is closed now: later polls do nothing
    EXPECT_EQ(dialogs->boxes.size(), 1u);
}

TEST_F(NameServerTest, AFatalNoticeEndsAndNothingIsHandledAfterIt) {
    // The box runs the event loop as a real one does, so the reader would hand over the line
    // behind the notice inside it, and then the close that follows.
    bool once = false;
    dialogs->whileOpen = [&] {
        if (std::exchange(once, true))
            return;
        Poll1();
        ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer, seen);
        nameServer.CloseClient();
        ASSERT_TRUE(nameServer.ClientClosed());
        Poll1();
    };
    nameServer.Send(Framed("9$$$Wrong password$$$ignored") + Framed("0"));
    Poll1();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Wrong password"}));
    EXPECT_EQ(dialogs->boxes[0].caption, form->ApplicationTitle());
    EXPECT_EQ(ender->calls, 1);
    EXPECT_FALSE(form->Session->Timer1->isActive());
}

// The teacher who closes the window while the fatal notice's box is still open is asked about
// the transcript as at any close; once the program has ended itself, nothing is asked.
TEST_F(NameServerTest, ClosingTheWindowUnderAFatalNoticeStillOffersTheTranscript) {
    form->Chat->AppendTranscriptLine("[Tom Reed]", 0, true, false);
    form->Chat->AppendTranscriptLine("My question", 0, false, false);
    dialogs->yesNoCancelAnswers = {BoxAnswer::No};
    bool once = false;
    dialogs->whileOpen = [&] {
        if (!std::exchange(once, true))
            form->close();
    };
    nameServer.SendFramed("9$$$Server shutting down");
    Poll1();
    EXPECT_EQ(dialogs->Texts(), QStringList({"Server shutting down"}));
    EXPECT_EQ(dialogs->questions,
              std::vector<QString>({"Confirm|Do you want to save the transcript?"}));
    EXPECT_EQ(ender->calls, 1);
}

// A server that sends its last lines in one write and closes at once: the reply to the server
// assignment meets the closed connection, but the lines that came before the close are still
// handled. With the class list among them the session starts; without it, the close is
// reported once, after those lines.
TEST_F(NameServerTest, LinesSentRightBeforeTheServerClosesAreStillHandled) {
    const QByteArray assignment = QByteArray("2$$$127.0.0.1$$$") +
                                  QByteArray::number(commServer.Port()) + "$$$" +
                                  QByteArray::number(imageServer.Port());
    for (const bool withClassList : {true, false}) {
        SCOPED_TRACE(withClassList ? "with the class list" : "without the class list");
        if (!form->Session->TCPClient_NameServer.Connected())
            ConnectNameServer(nameServer);
        dialogs->boxes.clear();
        form->Session->Roster.Clear();
        QByteArray last = Framed(assignment) + Framed("5$$$ann.lee.teacher");
        if (withClassList) {
            last += Framed("3$$$Tom$$$Reed");
            imageServer.SendInBackground(QByteArray(4, '\0'));
        }
        nameServer.Send(last);
        nameServer.CloseClient();
        ASSERT_TRUE(nameServer.ClientClosed());
        Poll1();
        // A slow machine may hand the lines over in more than one slice.
        for (int i = 0; i < 100 && form->Session->Roster.Count() == 0 && dialogs->boxes.empty();
             ++i)
            IdlePoll1();
        EXPECT_EQ(form->Session->SkypeName, "ann.lee.teacher");
        if (withClassList) {
            EXPECT_TRUE(dialogs->boxes.empty()) << dialogs->Texts().join('|').toStdString();
            EXPECT_EQ(form->Session->Roster.Count(), 1);
            EXPECT_TRUE(form->Session->TCPClient_VCServer.Connected());
            EXPECT_TRUE(form->Session->Timer2->isActive());
        } else {
            EXPECT_EQ(dialogs->Texts(), QStringList({"Connection Closed Gracefully."}));
            IdlePoll1(); // reported once
            EXPECT_EQ(dialogs->boxes.size(), 1u);
        }
    }
}

TEST_F(NameServerTest, EmptyRosterStillConnects) {
    form->Session->ServerHost = "127.0.0.1";
    form->Session->CommPort = commServer.Port();
    form->Session->ImagePort = imageServer.Port();
    form->Session->Roster.Add().FirstName = "Stale";
    imageServer.SendInBackground(QByteArray(4, '\0'));
    Say("3");
    EXPECT_EQ(form->Session->Roster.Count(), 0);
    EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected());
    EXPECT_TRUE(form->Session->TCPClient_VCServer.Connected());
    EXPECT_TRUE(form->Session->Timer2->isActive());
}

TEST_F(NameServerTest, UnreachableServersEndTheProgram) {
    struct Case {
        bool commUp;
        QString text;
    };
    const Case cases[] = {
        {false, "No Communication Server found. Please contact Administrator."},
        {true, "No Image Server found. Please contact Administrator."},
    };
    for (const Case& c : cases) {
        NewWindow();
        dialogs->boxes.clear();
        ender->calls = 0;
        form->Session->ServerHost = "127.0.0.1";
        form->Session->CommPort = c.commUp ? commServer.Port() : UnusedPort();
        form->Session->ImagePort = UnusedPort();
        form->Session->ConnectServers();
        EXPECT_EQ(dialogs->Texts(), QStringList({c.text}));
        EXPECT_EQ(ender->calls, 1);
        EXPECT_FALSE(form->Session->Timer2->isActive());
        EXPECT_FALSE(form->Session->TCPClient_imgServer.Connected());
    }
}

TEST_F(NameServerTest, NestedPollInsideTheCourseDialogHandlesTheNextLine) {
    // While the course chooser is open, the timer keeps firing: a credentials request that
    // arrives meanwhile is answered before the course reply.
    nameServer.Send(Framed("1$$$Biology") + Framed("0"));
    dialogs->onDialog = [this](QDialog&) {
        Poll1();
        return int(QDialog::Accepted);
    };
    Poll1();
    ExpectReplies(Framed("2$$$Ann$$$Lee$$$8417") + Framed("Biology"));
    IdlePoll1();
    ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer, seen);
}

TEST_F(NameServerTest, ACourseListWhileTheChooserIsOpenAddsToItAndAnswersNothing) {
    // The teacher picks Chemistry; a second list comes in while the chooser is still open.
    nameServer.Send(Framed("1$$$Biology$$$Chemistry"));
    QStringList offeredAtTheEnd;
    dialogs->onDialog = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<TForm_Select&>(dialog);
        chooser.ComboBox_Course->setCurrentIndex(1);
        nameServer.SendFramed("1$$$Physics");
        Poll1();
        for (int i = 0; i < chooser.ComboBox_Course->count(); ++i)
            offeredAtTheEnd << chooser.ComboBox_Course->itemText(i);
        return int(QDialog::Accepted);
    };
    Poll1();
    EXPECT_EQ(dialogs->dialogsShown, 1); // the chooser answers once
    EXPECT_EQ(offeredAtTheEnd, QStringList({"Biology", "Chemistry", "Physics"}));
    EXPECT_EQ(form->Session->CourseName, "Chemistry"); // the teacher's pick, not the first course
    ExpectReplies(Framed("Chemistry"));
    IdlePoll1();
    ExpectNothingMoreSent(nameServer, form->Session->TCPClient_NameServer, seen);
}

TEST_F(NameServerTest, TheTraceShowsTheCredentialsWithoutThePassword) {
    form->Session->LoginPassword = "s3cret$$$x";
    TraceCapture trace;
    Say("0");
    ExpectReplies(Framed("2$$$Ann$$$Lee$$$s3cret$$$x"));
    EXPECT_TRUE(trace.lines.contains("quorvane.net.name: received \\xC2\\xC3\\xC4$$$0"))
        << trace.lines.join('\n').toStdString();
    EXPECT_TRUE(
        trace.lines.contains("quorvane.net.name: sent \\xC2\\xC3\\xC4$$$2$$$Ann$$$Lee$$$***"))
        << trace.lines.join('\n').toStdString();
    EXPECT_FALSE(trace.lines.join('\n').contains("s3cret"));
}

} // namespace
