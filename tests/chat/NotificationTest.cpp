#include "FakeNotifications.h"
#include "FormFixture.h"
#include "PrivateBus.h"
#include "chat/ChatController.h"
#include "widgets/DesktopNotifier.h"

#include <QApplication>
#include <QTextEdit>

namespace {

// The main window and a notification service on a bus of the test's own. The window is never
// shown, so it is not the active window unless a test makes it so.
class NotificationTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty()) << "no private dbus-daemon";
        services.desktopBusAddress = bus.Address();
        FormTest::SetUp();
        form->LoginFirst = form->OwnRecord.FirstName = "Ann";
        form->OwnRecord.LastName = "Lee";
        for (auto [first, last] : {std::pair{"Tom", "Reed"}, {"Mia", "Stone"}}) {
            TStudent& s = form->Roster.Add();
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
    // said before it has then either been noticed or never will be.
    std::vector<ReceivedNotice> NoticesAfterSentinel() {
        Say("Mia$$$Stone$$$12$$$128$$$0$$$sentinel");
        EXPECT_TRUE(WaitUntil([&] {
            return !service->received.empty() && service->received.back().body.endsWith("sentinel");
        }));
        std::vector<ReceivedNotice> before = service->received;
        if (!before.empty())
            before.pop_back();
        return before;
    }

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
    Say("Tom$$$Reed$$$12$$$128$$$0$$$second");
    ASSERT_TRUE(WaitUntil([&] { return form->Chat->Notifier->ShownNotice(tom) == 2; }));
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
    Say("Tom$$$Reed$$$12$$$128$$$0$$$again");
    ASSERT_TRUE(WaitUntil([&] { return service->received.back().body == "again"; }));
    EXPECT_EQ(service->received.back().replaces, 0u);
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

TEST_F(NotificationTest, NothingWhileTheWindowIsActive) {
    ASSERT_TRUE(service->Registered());
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(form->isActiveWindow());
    Say("Tom$$$Reed$$$12$$$128$$$0$$$hello");
    QApplication::setActiveWindow(nullptr);
    EXPECT_TRUE(NoticesAfterSentinel().empty());
}

TEST_F(NotificationTest, WithoutANotificationServiceTheMessageIsStillShown) {
    service.reset();
    Say("Tom$$$Reed$$$12$$$128$$$0$$$hello");
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(form->Memo_msg->toPlainText().contains("hello"));
}

TEST(MentionsName, WholeWordsWithoutCase) {
    const struct {
        const char* text;
        const char* name;
        bool mentioned;
    } cases[] = {
        {"Ann, look", "Ann", true}, {"hi ann", "Ann", true},  {"ANN?", "Ann", true},
        {"annual", "Ann", false},   {"Joann", "Ann", false},  {"", "Ann", false},
        {"anything", "", false},    {"x Ann", " Ann ", true}, {"Ann2", "Ann", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MentionsName(c.text, c.name), c.mentioned) << c.text << " / " << c.name;
}

} // namespace
