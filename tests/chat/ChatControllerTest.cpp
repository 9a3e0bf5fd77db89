// The instant-message group and its controller alone, over the two ports.

#include "chat/ChatController.h"
#include "ControllerFixture.h"
#include "chat/ChatPanel.h"
#include "common/CommMessages.h"
#include "session/ClassSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Fixture with a ChatController built over the fixture's link and form. The controller is made
// only after the panel is placed in the window.
class ChatControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Tom's status 1 puts him on the target list when it opens. Mia's status 0 keeps her off
        // it, so "Tom Reed" is the only name the send cases can pick.
        AddStudent("Tom", "Reed", 1);
        AddStudent("Mia", "Stone", 0);
        form.Place(&ui, ui.WindowActions());
        chat = std::make_unique<ChatController>(ui, link, form);
    }

    // Returns one string per block of the received-messages memo. A QTextDocument always holds at
    // least one block, so the emptiness check makes a fresh memo give an empty list rather than
    // one empty string.
    QStringList Transcript() const {
        QStringList lines;
        const QTextDocument* document = ui.Memo_msg->document();
        if (!document->isEmpty())
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                lines << block.text();
        return lines;
    }

    ChatPanel& ui = *new ChatPanel; // the window takes it
    std::unique_ptr<ChatController> chat;
};

// The panel is driven as the teacher would drive it. Target "ALL" gives code 2 with no recipient
// field; any other target gives code 13 followed by the name. The colour goes out as its wire
// number, audio as -1 or 0, and a newline inside the text becomes the 0xC0 byte.
TEST_F(ChatControllerTest, SendPutsTheTypedMessageOnTheServerAsOneFramedLine) {
    const struct {
        const char* target;
        const char* colour;
        bool audio;
        const char* text;
        QByteArray line;
    } cases[] = {
        {"ALL", "Maroon", false, "hello", Framed("2$$$128$$$0$$$hello")},
        {"Tom Reed", "Red", true, "see\nyou", Framed("13$$$Tom Reed$$$255$$$-1$$$see\xC0you")},
        {"ALL", "Green", true, "x", Framed("2$$$32768$$$-1$$$x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Opening the list fills it from the roster's online students.
        ui.ComboBox_Online->showPopup();
        ui.ComboBox_Online->hidePopup();
        ui.ComboBox_Online->setCurrentText(QLatin1String(c.target));
        // Guards that the item really exists and was picked, so a case never silently sends to the
        // previous target or colour.
        ASSERT_EQ(ui.ComboBox_Online->currentText(), QLatin1String(c.target));
        ui.ColorBox->setCurrentText(QLatin1String(c.colour));
        ASSERT_EQ(ui.ColorBox->currentText(), QLatin1String(c.colour));
        ui.chb_Audio->setChecked(c.audio);
        ui.Memo_SendMsg->setPlainText(QLatin1String(c.text));

        // Clicking SpeedButton3 is the send path under test.
        ui.SpeedButton3->click();
        ExpectSent(c.line);
        // The box and the audio flag are for one message only.
        EXPECT_EQ(ui.Memo_SendMsg->toPlainText(), QString());
        EXPECT_FALSE(ui.chb_Audio->isChecked());
    }
    EXPECT_TRUE(form.dialogs->boxes.empty());
    EXPECT_EQ(Transcript(), QStringList()); // what the teacher sends comes back from the server
}

// Blank means empty or made only of spaces, tabs and newlines. A refusal leaves both the typed
// text and the audio flag as they were, unlike a successful send, which clears them.
TEST_F(ChatControllerTest, AnEmptyMessageIsRefusedAndNothingIsSent) {
    for (const char* blank : {"", "  \n\t \n"}) {
        ui.Memo_SendMsg->setPlainText(QLatin1String(blank));
        ui.chb_Audio->setChecked(true);
        ui.SpeedButton3->click();
        EXPECT_EQ(ui.Memo_SendMsg->toPlainText(), QLatin1String(blank));
        EXPECT_TRUE(ui.chb_Audio->isChecked());
    }
    // Each refused click shows its own box, so two blanks give two boxes.
    ASSERT_EQ(form.dialogs->boxes.size(), 2u);
    for (const ShownBox& box : form.dialogs->boxes) {
        EXPECT_EQ(box.caption, ApplicationTitle());
        EXPECT_EQ(box.text, QStringLiteral("Can not Send Empty message!"));
        EXPECT_EQ(box.icon, BoxIcon::None);
    }
    ExpectSent({});
}

// The text after the colour and flag fields must appear literally, tags and ampersands included,
// so the memo is fed plain text. The second case shows that tags in the sender's names are kept
// too, and that 0xC0 starts a new transcript line.
TEST_F(ChatControllerTest, AnInboundPublicLineShowsAsPlainText) {
    const struct {
        QByteArray body;
        QStringList lines;
    } cases[] = {
        {"Tom$$$Reed$$$2$$$255$$$0$$$<b>bold</b> & <i>",
         {QStringLiteral("[Tom Reed]"), QStringLiteral("<b>bold</b> & <i>")}},
        {"<b>Tom$$$Reed</b>$$$2$$$0$$$0$$$x\xC0<br>y",
         {QStringLiteral("[<b>Tom Reed</b>]"), QStringLiteral("x"), QStringLiteral("<br>y")}},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // Drops the two-byte line end that Framed appends, so ParseCommLine sees the line as it
        // would come off the link.
        const std::optional<CommLine> line = ParseCommLine(Framed(c.body).chopped(2));
        ASSERT_TRUE(line && line->code) << c.body.constData();
        chat->HandlePublicChat(*line);
        expected += c.lines;
        // The transcript accumulates across cases, so each check compares against every line shown
        // so far.
        EXPECT_EQ(Transcript(), expected) << c.body.constData();
    }
    EXPECT_EQ(ui.Memo_msg->toPlainText(), expected.join(QLatin1Char('\n')));
    EXPECT_TRUE(form.dialogs->boxes.empty());
    ExpectSent({}); // a line read is not answered
}

// Once Register ties the controller to the session, HandleCommLine dispatches by code. Code 2 is
// public, code 12 is private to the teacher, and code 13 carries a recipient before the colour.
TEST_F(ChatControllerTest, TheSessionHandsEachChatCodeToItsOwnHandler) {
    ClassSession session(form);
    chat->Register(session);
    struct Arrival {
        QByteArray first, last;
        bool isPrivate;
        bool operator==(const Arrival&) const = default;
    };
    std::vector<Arrival> arrivals;
    // The lambda appends into arrivals by reference; arrivals outlives every emission because the
    // session is driven only inside this test.
    QObject::connect(chat.get(), &ChatController::MessageArrived,
                     [&](const QByteArray& first, const QByteArray& last, bool isPrivate) {
                         arrivals.push_back({first, last, isPrivate});
                     });
    const struct {
        QByteArray body;
        QStringList lines;
    } cases[] = {
        {"Tom$$$Reed$$$2$$$255$$$0$$$hi", {QStringLiteral("[Tom Reed]"), QStringLiteral("hi")}},
        {"Tom$$$Reed$$$12$$$255$$$0$$$psst",
         {QStringLiteral("[Tom Reed in private]"), QStringLiteral("psst")}},
        {"Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$0$$$ok",
         {QStringLiteral("[Teacher Lee to Tom Reed in private]"), QStringLiteral("ok")}},
        {"Tom$$$Reed$$$13$$$Mia Stone$$$255$$$0$$$secret", {}}, // students' own talk is not shown
    };
    QStringList expected;
    for (const auto& c : cases) {
        session.HandleCommLine(Framed(c.body).chopped(2));
        expected += c.lines;
        EXPECT_EQ(Transcript(), expected) << c.body.constData();
    }
    // Only messages to the class or to the teacher go to the lesson record.
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{"Tom", "Reed", false}, {"Tom", "Reed", true}}));
    EXPECT_TRUE(form.dialogs->boxes.empty());
}

// A line may open a box when its colour or flag field cannot be converted, whatever the speech
// state. It may also open one when the audio flag is set ("-1" or "True") and speech has not been
// tried yet, because that first try can show the hint.
TEST_F(ChatControllerTest, AChatLineMayOpenABoxAtABadFieldOrTheFirstSpeech) {
    const struct {
        QByteArray body;
        bool beforeSpeech; // the voice not tried yet
        bool afterSpeech;
    } cases[] = {
        {"Tom$$$Reed$$$2$$$255$$$0$$$hi", false, false},
        {"Tom$$$Reed$$$2$$$255$$$-1$$$hi", true, false},
        {"Tom$$$Reed$$$12$$$255$$$True$$$hi", true, false},
        {"Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$-1$$$hi", true, false},
        {"Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$0$$$hi", false, false},
        {"Tom$$$Reed$$$2$$$red$$$0$$$hi", true, true},
        {"Tom$$$Reed$$$12$$$255$$$yes$$$hi", true, true},
        {"Teacher$$$Lee$$$13$$$Tom Reed$$$x$$$0$$$hi", true, true},
    };
    for (const auto& c : cases) {
        const std::optional<CommLine> line = ParseCommLine(Framed(c.body).chopped(2));
        ASSERT_TRUE(line && line->code) << c.body.left(60).constData();
        // SpeechTried is set before each call, so each expectation sees exactly one state,
        // independent of case order.
        chat->SpeechTried = false;
        EXPECT_EQ(chat->ChatLineMayOpenBox(*line), c.beforeSpeech) << c.body.left(60).constData();
        chat->SpeechTried = true;
        EXPECT_EQ(chat->ChatLineMayOpenBox(*line), c.afterSpeech) << c.body.left(60).constData();
    }
}

} // namespace
