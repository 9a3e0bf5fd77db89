#include "FakeNotifications.h"
#include "FormFixture.h"
#include "PrivateBus.h"
#include "chat/ChatController.h"
#include "widgets/DesktopNotifier.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTextEdit>

namespace {

// The main window and a notification service on a bus of the test's own. The window is never
// shown, so it is not the active window unless a test makes it so.
class NotificationTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty()) << "no private dbus-daemon";
        services.desktopBusAddress = bus.Address();
        services.ticks = [this] { return clock; };
        FormTest::SetUp();
        form->Session->LoginFirst = form->Session->OwnRecord.FirstName = "Ann";
        form->Session->OwnRecord.LastName = "Lee";
        for (auto [first, last] : {std::pair{"Tom", "Reed"}, {"Mia", "Stone"}}) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = first;
            s.LastName = last;
        }
        ConnectCommServer(server);
    }

    void Say(const QByteArray& body) {
        server.SendFramed(body);
        Poll2();
    }

    // Sends a private message that always calls for a notice and waits for it: every message
    // said before it has then either been noticed or never will be. Each sentinel comes from a
    // sender of its own, who has had no notice yet.
    std::vector<ReceivedNotice> NoticesAfterSentinel() {
        const QByteArray number = QByteArray::number(++sentinels);
        Say("Sentinel$$$" + number + "$$$12$$$128$$$0$$$sentinel " + number);
        EXPECT_TRUE(WaitUntil([&] {
            return !service->received.empty() &&
                   service->received.back().body == QLatin1String("sentinel " + number);
        }));
        std::vector<ReceivedNotice> before = service->received;
        if (!before.empty())
            before.pop_back();
        return before;
    }

    std::uint32_t clock = 1000; // the tick counter; each test moves it on
    int sentinels = 0;
    PrivateBus bus;
    std::unique_ptr<FakeNotifications> service = std::make_unique<FakeNotifications>(bus.Address());
    ScriptedServer server;
};

TEST_F(NotificationTest, PrivateMessageWhileAwayGivesANotice) {
    ASSERT_TRUE(service->Registered());
    Say("Tom$$$Reed$$$12$$$255$$$0$$$are you there?\xC0see <b>me</b> & Jo");
    ASSERT_TRUE(WaitUntil([&] { return service->received.size() == 1; }));
    const ReceivedNotice& notice = service->received[0];
    EXPECT_EQ(notice.app, "Quorvane");
    EXPECT_EQ(notice.summary, "[Tom Reed in private]");
    // Lines as lines; what would be markup to the service is escaped.
    EXPECT_EQ(notice.body, "are you there?\nsee &lt;b&gt;me&lt;/b&gt; &amp; Jo");
    EXPECT_EQ(notice.icon, "org.quorvane.Quorvane");
    EXPECT_EQ(notice.hints.value("desktop-entry").toString(), "org.quorvane.Quorvane");
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(NotificationTest, ABusyClassReplacesEachSendersNoticeAndCountsWhatWaits) {
    ASSERT_TRUE(service->Registered());
    const QString tom = "[Tom Reed in private]";
    Say("Tom$$$Reed$$$12$$$128$$$0$$$first");
    ASSERT_TRUE(WaitUntil([&] { return form->Chat->Notifier->ShownNotice(tom) != 0; }));
    clock += NoticeIntervalMs;
    Say("Tom$$$Reed$$$12$$$128$$$0$$$second");
    ASSERT_TRUE(WaitUntil([&] { return form->Chat->Notifier->ShownNotice(tom) == 2; }));
    clock += NoticeIntervalMs;
    Say("Tom$$$Reed$$$12$$$128$$$0$$$third");
    const std::vector<ReceivedNotice> notices = NoticesAfterSentinel();
    ASSERT_EQ(notices.size(), 3u);
    const struct {
        uint replaces;
        QString body;
    } expected[] = {{0, "first"}, {1, "2 new messages\nsecond"}, {2, "3 new messages\nthird"}};
    for (size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].summary, tom) << i;
        EXPECT_EQ(notices[i].replaces, expected[i].replaces) << i;
        EXPECT_EQ(notices[i].body, expected[i].body) << i;
    }
    EXPECT_EQ(service->received.back().replaces, 0u); // another sender: a notice of its own

    // Back in the window, the teacher has seen them: the next one starts afresh.
    QApplication::setActiveWindow(form.get());
    QApplication::setActiveWindow(nullptr);
    clock += NoticeIntervalMs;
    Say("Tom$$$Reed$$$12$$$128$$$0$$$again");
    ASSERT_TRUE(WaitUntil([&] { return service->received.back().body == "again"; }));
    EXPECT_EQ(service->received.back().replaces, 0u);
}

// However busy the class: one notice per sender in NoticeIntervalMs. What comes sooner waits,
// and the newest of it is shown, counted with the rest, once the interval is over.
TEST_F(NotificationTest, OneNoticePerSenderEveryFewSeconds) {
    ASSERT_TRUE(service->Registered());
    const QString tom = "[Tom Reed in private]";
    const std::uint32_t firstShown = clock;
    Say("Tom$$$Reed$$$12$$$128$$$0$$$first");
    ASSERT_TRUE(WaitUntil([&] { return form->Chat->Notifier->ShownNotice(tom) != 0; }));
    for (const char* text : {"second", "third"}) {
        clock += NoticeIntervalMs / 3;
        Say(QByteArray("Tom$$$Reed$$$12$$$128$$$0$$$") + text);
    }
    std::vector<ReceivedNotice> notices = NoticesAfterSentinel();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].body, "first");

    // The interval runs from the notice shown.
    clock = firstShown + NoticeIntervalMs - 1;
    const size_t before = service->received.size();
    form->Chat->Notifier->ShowHeld();
    EXPECT_EQ(NoticesAfterSentinel().size(), before);
    clock = firstShown + NoticeIntervalMs;
    form->Chat->Notifier->ShowHeld();
    ASSERT_TRUE(WaitUntil([&] { return service->received.back().summary == tom; }));
    EXPECT_EQ(service->received.back().body, "3 new messages\nthird");
    EXPECT_EQ(service->received.back().replaces, 1u);
}

TEST_F(NotificationTest, OnlyMessagesForTheTeacherCallForANotice) {
    ASSERT_TRUE(service->Registered());
    Say("Tom$$$Reed$$$2$$$128$$$0$$$nothing for the teacher");
    Say("Tom$$$Reed$$$2$$$128$$$0$$$the annual exam");
    Say("Tom$$$Reed$$$2$$$128$$$-1$$$question\xC0"
        "for ANN, please");                                        // public, names her
    Say("Tom$$$Reed$$$13$$$Mia Stone$$$128$$$0$$$psst");           // student talk: not shown
    Say("Teacher$$$Bob$$$13$$$Tom Reed$$$128$$$0$$$see me later"); // shown
    const std::vector<ReceivedNotice> notices = NoticesAfterSentinel();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].summary, "[Audio from Tom Reed]");
    EXPECT_EQ(notices[0].body, "question\nfor ANN, please");
    EXPECT_EQ(notices[1].summary, "[Teacher Bob to Tom Reed in private]");
    EXPECT_EQ(notices[1].body, "see me later");
}

TEST_F(NotificationTest, BodyIsCutToTwoHundredCharacters) {
    ASSERT_TRUE(service->Registered());
    Say("Tom$$$Reed$$$12$$$128$$$0$$$" + QByteArray(150, 'a') + "\xC0" + QByteArray(150, 'b'));
    ASSERT_TRUE(WaitUntil([&] { return service->received.size() == 1; }));
    EXPECT_EQ(service->received[0].body,
              QString(150, 'a') + '\n' + QString(NoticeBodyLimit - 151, 'b'));
}

// The teacher is here while any window of the program is in front: the main window, a box over
// it, the Save dialog, the welcome box at login that has no parent.
TEST_F(NotificationTest, NothingWhileAnyWindowOfTheProgramIsActive) {
    ASSERT_TRUE(service->Registered());
    QDialog saveDialog(form.get());
    QMessageBox welcome;
    QWidget* const windows[] = {form.get(), &saveDialog, &welcome};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(window->isActiveWindow());
        clock += NoticeIntervalMs;
        Say("Tom$$$Reed$$$12$$$128$$$0$$$hello");
        Say("Tom$$$Reed$$$2$$$128$$$0$$$hello Ann");
        QApplication::setActiveWindow(nullptr);
        EXPECT_TRUE(NoticesAfterSentinel().empty());
        service->received.clear();
    }
}

TEST_F(NotificationTest, WithoutANotificationServiceTheMessageIsStillShown) {
    service.reset();
    Say("Tom$$$Reed$$$12$$$128$$$0$$$hello");
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->toPlainText().contains("hello"));
}

// A public message that names the teacher in the classroom's own letters calls for a notice.
TEST_F(NotificationTest, AMentionIsFoundInTheTeachersOwnLetters) {
    ASSERT_TRUE(service->Registered());
    form->Session->LoginFirst = form->Session->OwnRecord.FirstName =
        "\xC9mile"; // windows-1252, as on the wire
    Say("Tom$$$Reed$$$2$$$128$$$0$$$bonjour \xE9mile");
    Say("Tom$$$Reed$$$2$$$128$$$0$$$\xC9milie est l\xE0");
    const std::vector<ReceivedNotice> notices = NoticesAfterSentinel();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].body, QStringLiteral("bonjour \u00e9mile"));
}

} // namespace
