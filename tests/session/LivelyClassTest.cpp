// A class that keeps talking: status reports and chat arrive while the teacher answers boxes,
// bursts arrive faster than one slice can take, and notices pile up. Whatever arrives, what the
// teacher answers takes effect at once, every line is handled once and in order, and the boxes
// opened by lines stay bounded.

#include "FormFixture.h"
#include "chat/ChatController.h"
#include "classroom/SeatFlashes.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/LinkReader.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

class LivelyClassTest : public CommLinkTest {
protected:
    void SetUp() override {
        CommLinkTest::SetUp();
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->LoginLast = form->Session->OwnRecord.LastName = "Lee";
        form->Session->CourseName = "Biology";
        for (int i = 0; i < 12; ++i) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = "Pupil" + QByteArray::number(i);
            s.LastName = "Reed";
            s.Status = 1;
        }
        form->Session->Timer2
            ->start(); // lines are handled as they arrive, as in the running program
    }

    // Until `done`, or ten seconds, with the event loop running.
    static bool RunUntil(const std::function<bool()>& done) {
        QElapsedTimer watch;
        watch.start();
        while (!done() && watch.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    }

    // A status report (each starts a three-second flash) every 40 ms, while the test runs.
    void StartTalking() {
        QObject::connect(&talk, &QTimer::timeout, [this] {
            const QByteArray who = "Pupil" + QByteArray::number(reports % 12);
            server.SendFramed(who + "$$$Reed$$$4$$$0$$$" + QByteArray::number(1 + reports % 7));
            ++reports;
        });
        talk.start(40);
    }

    // The deepest any handler of an inbound line was running while the event loop turned.
    void WatchNesting() {
        QObject::connect(&sampler, &QTimer::timeout,
                         [this] { deepest = std::max(deepest, form->Session->InboundDepth); });
        sampler.start(2);
    }

    QTimer talk;
    int reports = 0;
    QTimer sampler;
    int deepest = 0;
};

TEST_F(LivelyClassTest, WhatTheTeacherAnswersTakesEffectAtOnceAndInOrder) {
    StartTalking();
    WatchNesting();
    // Each box stays open for 300 ms: seven reports, seven flashes, come in meanwhile.
    int handledWhileOpen = 0;
    dialogs->whileOpen = [&] {
        const int before = reports;
        WaitWithEvents(300);
        handledWhileOpen += reports - before;
    };

    // The transcript is saved as soon as the Save dialog is answered.
    Say("Pupil1$$$Reed$$$2$$$0$$$0$$$Good morning");
    const QString path = folder.filePath("lesson.rtf");
    dialogs->saveFileNames = {path};
    SaveTranscript();
    EXPECT_TRUE(QFile::exists(path));

    // A revoke confirmed with Yes goes out at once.
    form->Ui.PushPermissions->ListBox_Push->addItem("Pupil2 Reed");
    form->Ui.PushPermissions->ListBox_Push->setCurrentRow(0);
    form->Ui.PushPermissions->Action_Revoke->trigger();
    const QByteArray revoke = Framed("5$$$Pupil2$$$Reed$$$0");
    EXPECT_TRUE(server.WaitFor([&](const QByteArray& got) { return got.contains(revoke); }));

    // Board text typed into the input box is on the board before the drawing is sent.
    form->Ui.Whiteboard->SpeedButton6->click();
    dialogs->inputAnswers = {QStringLiteral("x = 2")};
    form->Whiteboard->ImageMouseDown(Qt::LeftButton, {}, 40, 50);
    form->Whiteboard->ImageMouseUp(Qt::LeftButton, {}, 40, 50);
    form->Ui.Whiteboard->Action_SendDrawing->trigger();
    const QByteArray drawing = Framed("3$$$4$$$40$$$50$$$x = 2");
    EXPECT_TRUE(server.WaitFor([&](const QByteArray& got) { return got.contains(drawing); }));
    talk.stop();
    sampler.stop();

    const QByteArray sent = server.Received();
    EXPECT_LT(sent.indexOf(revoke), sent.indexOf(drawing));
    EXPECT_GT(handledWhileOpen, 3); // the class did talk while the boxes were open
    EXPECT_EQ(deepest, 0);          // and no handler of its lines ever waited
    // Every report was handled: each pupil shows the last face reported for it.
    const auto lastFacesShown = [&] {
        for (int i = std::max(0, reports - 12); i < reports; ++i)
            if (form->Session->Roster.Item(i % 12).Status != 1 + i % 7)
                return false;
        return true;
    };
    EXPECT_TRUE(RunUntil(lastFacesShown));
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(LivelyClassTest, ClosingWhileSeatsBlinkEndsAllActivity) {
    StartTalking();
    ASSERT_TRUE(RunUntil([&] { return form->SeatMap->SeatFlashes->Any(); }));
    EXPECT_TRUE(form->close()); // the transcript is empty: nothing to ask
    talk.stop();
    EXPECT_FALSE(form->SeatMap->SeatFlashes->Any());
    EXPECT_FALSE(form->Session->Timer2->isActive());
    // A line that comes after the close is not handled any more.
    server.SendFramed("Pupil1$$$Reed$$$2$$$0$$$0$$$Too late");
    WaitWithEvents(100);
    form->Guarded([this] { form->Session->Timer2Timer(); });
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->toPlainText().isEmpty());
}

TEST_F(LivelyClassTest, ABurstIsHandledInSlicesInArrivalOrder) {
    // A clock one millisecond further at every reading: a slice takes about ten lines.
    form.reset();
    services.ticks = [tick = std::uint32_t(0xFFFFFF00)]() mutable { return ++tick; };
    FormTest::SetUp();
    ConnectCommServer(server);
    form->Session->Timer2->start();

    constexpr int Lines = 2000;
    QByteArray burst;
    for (int i = 0; i < Lines; ++i)
        burst += Framed("Tom$$$Reed$$$2$$$0$$$0$$$line " + QByteArray::number(i));
    int turns = 0; // turns of the event loop while the burst is handled
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start(0);
    server.SendInBackground(burst);
    const QString last = QStringLiteral("line %1").arg(Lines - 1);
    ASSERT_TRUE(RunUntil([&] { return form->Ui.Chat->Memo_msg->toPlainText().endsWith(last); }));
    turn.stop();

    EXPECT_GT(turns, Lines / 20); // the window's own events ran between slices
    // The whole transcript: the view holds only its newest thousand lines.
    const TranscriptStore& transcript = form->Chat->Transcript;
    QStringList texts;
    for (int line = 0; line < transcript.Count(); ++line)
        if (transcript.Text(line).startsWith(u"line "))
            texts << transcript.Text(line);
    ASSERT_EQ(texts.size(), Lines); // each once
    for (int i = 0; i < Lines; ++i)
        ASSERT_EQ(texts[i], QStringLiteral("line %1").arg(i)); // in order
}

TEST_F(LivelyClassTest, AFloodOfNoticesNeverOpensMoreThanEightBoxes) {
    constexpr int Notices = 400;
    QByteArray flood;
    QStringList expected;
    for (int i = 0; i < Notices; ++i) {
        flood += Framed("Server$$$Admin$$$8$$$notice " + QByteArray::number(i));
        expected << QStringLiteral("notice %1").arg(i);
        if (i == 20) // a chat line among them is handled even with every box open
            flood += Framed("Tom$$$Reed$$$2$$$0$$$0$$$meanwhile");
    }
    int open = 0, most = 0;
    bool chatWhileFull = false;
    dialogs->onBox = [&](const ShownBox&) {
        most = std::max(most, ++open);
        // The teacher reads each box for a moment; the next lines come in meanwhile.
        WaitWithEvents(2);
        if (open == ClassSession::MaxInboundBoxes &&
            form->Ui.Chat->Memo_msg->toPlainText().contains("meanwhile"))
            chatWhileFull = true;
        --open;
    };
    server.SendInBackground(flood);
    ASSERT_TRUE(RunUntil([&] { return dialogs->boxes.size() == size_t(Notices); }));
    EXPECT_EQ(dialogs->Texts(), expected); // every one, once, in order
    EXPECT_EQ(most, ClassSession::MaxInboundBoxes);
    EXPECT_TRUE(chatWhileFull);
    EXPECT_EQ(form->Session->InboundDepth, 0);
}

} // namespace
