#include "FormFixture.h"
#include "chat/ChatController.h"
#include "chat/ChatMessages.h"
#include "common/Codec.h"
#include "common/WireColor.h"
#include "report/LessonReportController.h"
#include "ui/DesktopServices.h"
#include "ui/TForm_Main.h"
#include "widgets/SpeechQueue.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextToSpeech>

namespace {

// One transcript line as the document holds it.
struct Line {
    QString text;
    bool bold;
    bool italic;
    QColor colour;
};

class ChatPageTest : public CommLinkTest {
protected:
    void SetUp() override {
        CommLinkTest::SetUp();
        const std::tuple<const char*, const char*, int> people[] = {
            {"Tom", "Reed", 1}, {"Mia", "Stone", 0}, {"Van", "der Berg", 3}};
        for (const auto& [first, last, status] : people) {
            TStudent& s = form->Session->Roster.Add();
            s.FirstName = first;
            s.LastName = last;
            s.Status = static_cast<std::uint8_t>(status);
        }
        LayOutPage(form->ts_ChatingRoom);
    }

    std::vector<Line> Transcript() const {
        std::vector<Line> lines;
        const QTextDocument* document = form->Ui.Chat->Memo_msg->document();
        if (document->isEmpty())
            return lines;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextCharFormat format = block.charFormat();
            const auto it = block.begin();
            if (!it.atEnd())
                format = it.fragment().charFormat();
            lines.push_back({block.text(), format.fontWeight() > QFont::Medium, format.fontItalic(),
                             format.foreground().color()});
        }
        return lines;
    }
    QStringList TranscriptTexts() const {
        QStringList texts;
        for (const Line& line : Transcript())
            texts << line.text;
        return texts;
    }

    void Compose(const QString& text) { form->Ui.Chat->Memo_SendMsg->setPlainText(text); }
    void SelectColour(const QString& name) {
        const int index = form->Ui.Chat->ColorBox->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        form->Ui.Chat->ColorBox->setCurrentIndex(index);
    }
    QByteArray Sent(const QByteArray& expected) { return server.WaitForBytes(expected.size()); }
};

TEST_F(ChatPageTest, SendingBuildsTheBodyThenResetsAudioAndClearsTheBox) {
    EXPECT_EQ(form->Ui.Chat->ColorBox->currentText(), "Maroon");
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->palette().color(QPalette::Text), QColor(128, 0, 0));

    Compose("hello");
    form->Ui.Chat->Action_SendMsg->trigger();
    QByteArray expected = Framed("2$$$128$$$0$$$hello");
    EXPECT_EQ(Sent(expected), expected);
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(), "");

    form->Ui.Chat->ComboBox_Online->showPopup();
    form->Ui.Chat->ComboBox_Online->hidePopup();
    form->Ui.Chat->ComboBox_Online->setCurrentText("Tom Reed");
    SelectColour("Red");
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->palette().color(QPalette::Text), QColor(255, 0, 0));
    form->Ui.Chat->chb_Audio->setChecked(true);
    Compose("a\nx y\n");
    form->Ui.Chat->Action_SendMsg->trigger();
    expected += Framed("13$$$Tom Reed$$$255$$$-1$$$a\xC0 x  y ");
    EXPECT_EQ(Sent(expected), expected);
    EXPECT_FALSE(form->Ui.Chat->chb_Audio->isChecked()); // the flag is for one message only

    SelectColour("Window Text");
    Compose("\u00e9t\u00e9\n");
    form->Ui.Chat->Action_SendMsg->trigger();
    expected += Framed("13$$$Tom Reed$$$-2147483640$$$0$$$\xE9t\xE9");
    EXPECT_EQ(Sent(expected), expected);
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(
        form->Ui.Chat->Memo_msg->document()->isEmpty()); // sending adds nothing to the transcript
}

TEST_F(ChatPageTest, NothingIsSentForBlankTextOrWhenTheLinkIsDown) {
    for (const char* blank : {"", "   ", " \n\t\n "}) {
        Compose(blank);
        form->Ui.Chat->chb_Audio->setChecked(true);
        form->Ui.Chat->Action_SendMsg->trigger();
        EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(), blank);
        EXPECT_TRUE(form->Ui.Chat->chb_Audio->isChecked());
    }
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_EQ(dialogs->boxes[0].text, "Can not Send Empty message!");
    EXPECT_EQ(dialogs->boxes[0].caption, form->ApplicationTitle());
    EXPECT_EQ(dialogs->boxes[0].icon, BoxIcon::None);
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, 0);

    // A send that fails keeps the text and the flag for another try.
    server.CloseClient();
    ASSERT_TRUE(server.ClientClosed());
    Compose("still here");
    form->Ui.Chat->Action_SendMsg->trigger();
    EXPECT_EQ(dialogs->boxes.back().text, "Connection Closed Gracefully.");
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(), "still here");
    EXPECT_TRUE(form->Ui.Chat->chb_Audio->isChecked());

    form->Ui.Chat->Action_ClearMsg->trigger();
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(), "");
}

// The classroom's character set decides the bytes: typographic text goes out in windows-1252,
// and what the set cannot carry is named and not sent at all.
TEST_F(ChatPageTest, TextGoesOutInTheClassroomsCharacterSetOrNotAtAll) {
    Compose(QStringLiteral("Fee:5\u20ac\u2013it\u2019s\u201cdue\u201d"));
    form->Ui.Chat->Action_SendMsg->trigger();
    const QByteArray expected = Framed("2$$$128$$$0$$$Fee:5\x80\x96it\x92s\x93"
                                       "due\x94");
    EXPECT_EQ(Sent(expected), expected);

    Compose(QStringLiteral("\u0141ucja, \u0151 and \u0141 again"));
    form->Ui.Chat->Action_SendMsg->trigger();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].text, QStringLiteral("These characters cannot be sent to the "
                                                     "classroom: \u0141 \u0151 (the classroom "
                                                     "uses windows-1252)."));
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(),
              QStringLiteral("\u0141ucja, \u0151 and \u0141 again"));
    ExpectNothingMoreSent(server, form->Session->TCPClient_VCServer, expected.size());
}

TEST_F(ChatPageTest, OpeningTheTargetListRebuildsItAndKeepsTheChosenStudent) {
    QComboBox* targets = form->Ui.Chat->ComboBox_Online;
    EXPECT_EQ(targets->count(), 1);
    EXPECT_EQ(targets->currentText(), "ALL");
    const auto open = [targets] {
        targets->showPopup();
        targets->hidePopup(); // without a choice
        QStringList items;
        for (int i = 0; i < targets->count(); ++i)
            items << targets->itemText(i);
        return items;
    };
    EXPECT_EQ(open(), QStringList({"ALL", "Tom Reed", "Van der Berg"}));
    EXPECT_EQ(targets->currentText(), "ALL");
    targets->setCurrentIndex(2);
    EXPECT_EQ(open(), QStringList({"ALL", "Tom Reed", "Van der Berg"}));
    EXPECT_EQ(targets->currentText(), "Van der Berg");

    // A student who comes online shows up the next time the list opens; one who has gone is no
    // longer offered, and the message is for the class again.
    form->Session->Roster.Item(1).Status = 5;
    form->Session->Roster.Item(2).Status = 0;
    EXPECT_EQ(open(), QStringList({"ALL", "Tom Reed", "Mia Stone"}));
    EXPECT_EQ(targets->currentText(), "ALL");
}

// The teacher writes to Tom and has the list open when the first line to be read aloud opens the
// speech hint over it, which closes the list without a choice; lines come while the box is open.
// Afterwards the text and the recipient are as they were, and the message goes to Tom alone.
TEST_F(ChatPageTest, ABoxThatOpensByItselfLeavesTheComposeBoxAsItWas) {
    speech->available = false;
    QComboBox* targets = form->Ui.Chat->ComboBox_Online;
    targets->showPopup();
    targets->hidePopup();
    targets->setCurrentText("Tom Reed");
    Compose("see me after class");
    form->Ui.Chat->chb_Audio->setChecked(true);
    targets->showPopup();
    dialogs->onBox = [&](const ShownBox&) {
        targets->hidePopup();
        Say("Tom$$$Reed$$$2$$$255$$$0$$$while the box is open");
        Say("Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$0$$$an earlier word");
    };
    Say("Mia$$$Stone$$$2$$$255$$$-1$$$read me");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(form->Ui.Chat->Memo_SendMsg->toPlainText(), "see me after class");
    EXPECT_EQ(targets->currentText(), "Tom Reed");
    EXPECT_TRUE(form->Ui.Chat->chb_Audio->isChecked());

    form->Ui.Chat->Action_SendMsg->trigger();
    // Packed for the wire: a line with blanks is quoted with a blank, its blanks doubled.
    const QByteArray expected = Framed("13$$$Tom Reed$$$128$$$-1$$$ see  me  after  class ");
    EXPECT_EQ(Sent(expected), expected);
}

TEST_F(ChatPageTest, InboundMessagesAppendHeaderAndPiecesInStyle) {
    const QColor red(255, 0, 0);
    const QColor windowText = WireToColor(SystemColorToWire(8));
    const struct {
        QByteArray body;
        QStringList lines;
        bool italic;
        QColor colour;
    } cases[] = {
        {"Tom$$$Reed$$$2$$$255$$$0$$$Hello", {"[Tom Reed]", "Hello"}, false, red},
        {"Tom$$$Reed$$$12$$$255$$$0$$$Hi", {"[Tom Reed in private]", "Hi"}, false, red},
        {"Tom$$$Reed$$$2$$$255$$$-1$$$good\xC0morning",
         {"[Audio from Tom Reed]", "good", "morning"},
         true,
         red},
        {"Tom$$$Reed$$$12$$$32768$$$True$$$x",
         {"[Audio from Tom Reed in private]", "x"},
         true,
         QColor(0, 128, 0)},
        {"Teacher$$$Lee$$$13$$$Tom Reed$$$-2147483640$$$0$$$Hi",
         {"[Teacher Lee to Tom Reed in private]", "Hi"},
         false,
         windowText},
        {" Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$-1$$$a",
         {"[Audio  Teacher Lee to Tom Reed in private]", "a"},
         true,
         red},
        {"Tom$$$Reed$$$2$$$255$$$0$$$x\xC0\xC0y\xC0 ", {"[Tom Reed]", "x", "", "y"}, false, red},
        {"Tom$$$Reed$$$2$$$255$$$0$$$x\xC0\xC0", {"[Tom Reed]", "x", ""}, false, red},
        {"Tom$$$Reed$$$2$$$255$$$0$$$1 $$$ 2$$$", {"[Tom Reed]", "1 $$$ 2$$$"}, false, red},
        {"Tom$$$Reed$$$2$$$255$$$0$$$ \t", {"[Tom Reed]"}, false, red},
        {"Tom$$$Reed$$$2$$$255$$$0", {"[Tom Reed]"}, false, red},
        {"Tom$$$Reed$$$2$$$0$$$0$$$caf\xE9 {\\}",
         {"[Tom Reed]", "caf\u00e9 {\\}"},
         false,
         QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const size_t before = Transcript().size();
        Say(c.body);
        const std::vector<Line> all = Transcript();
        ASSERT_EQ(all.size(), before + size_t(c.lines.size())) << c.body.constData();
        for (qsizetype i = 0; i < c.lines.size(); ++i) {
            const Line& line = all[before + size_t(i)];
            EXPECT_EQ(line.text, c.lines[i]) << c.body.constData();
            EXPECT_EQ(line.bold, i == 0) << c.body.constData();
            EXPECT_EQ(line.italic, i == 0 && c.italic) << c.body.constData();
            EXPECT_EQ(line.colour, c.colour) << c.body.constData() << " line " << i;
        }
    }
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(ChatPageTest, EveryByteOfTheTextIsShownAsItCame) {
    QByteArray text;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r' && b != 0xC0) // line end, and the two line breaks inside text
            text += char(b);
    Say("Tom$$$Reed$$$2$$$255$$$0$$$" + text + "\xC0" + QByteArray(3000, 'z'));
    EXPECT_EQ(TranscriptTexts(),
              QStringList({"[Tom Reed]", WireToText(text), QString(3000, QLatin1Char('z'))}));
}

// A server may send a chat line of megabytes: the window shows, records, notices and reads aloud
// only its first few kilobytes, and says how much it left off.
TEST_F(ChatPageTest, AnOverlongMessageIsCutWithANoteAndNothingBeyondGoesOn) {
    const QByteArray hidden = "NOT-SHOWN";
    const QByteArray colourAndFlag = "255$$$-1$$$";
    const struct {
        QByteArray sender; // the fields up to the code
        QByteArray rest;   // the fields after it
        QStringList start; // the first lines shown
    } cases[] = {
        // One long line.
        {"Tom$$$Reed$$$2",
         colourAndFlag + QByteArray(100000, 'x') + hidden,
         {"[Audio from Tom Reed]", QString(MaxChatMessageBytes - colourAndFlag.size(), 'x')}},
        // Every line break would be a transcript line.
        {"Teacher$$$Lee$$$13",
         "Tom Reed$$$" + colourAndFlag + QByteArray(20000, '\xC0') + hidden,
         {"[Audio Teacher Lee to Tom Reed in private]", "", ""}},
        // Names of kilobytes in the header.
        {QByteArray(5000, 'n') + "$$$Reed$$$2",
         "255$$$0$$$hi",
         {"[" + QString(MaxShownNameBytes, 'n') + QChar(0x2026) + " Reed]", "hi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.first().left(40).toStdString());
        const qsizetype recordBefore = form->LessonReport->Record.Transcript().Entries().size();
        const TranscriptStore& transcript = form->Chat->Transcript;
        const int linesBefore = transcript.Count();
        Say(c.sender + "$$$" + c.rest);
        // The whole message as the transcript keeps it, whatever part of it the view holds.
        QStringList shown;
        qsizetype characters = 0;
        for (int line = linesBefore; line < transcript.Count(); ++line) {
            shown << transcript.Text(line);
            characters += shown.last().size() + 1;
        }
        ASSERT_GE(shown.size(), c.start.size());
        EXPECT_EQ(shown.mid(0, c.start.size()), c.start);
        EXPECT_FALSE(shown.join(QLatin1Char('\n')).contains(QLatin1String(hidden)));
        EXPECT_FALSE(form->Ui.Chat->Memo_msg->toPlainText().contains(QLatin1String(hidden)));
        EXPECT_LT(characters, MaxChatMessageBytes + 400);
        EXPECT_LE(shown.size(), MaxChatMessageBytes + 2);
        if (c.rest.size() > MaxChatMessageBytes) {
            EXPECT_EQ(shown.last(),
                      QStringLiteral("[this message is too long: %1 more characters not shown]")
                          .arg(c.rest.size() - MaxChatMessageBytes));
        }
        // The lesson record keeps the lines as shown, note included.
        const auto& record = form->LessonReport->Record.Transcript().Entries();
        ASSERT_EQ(qsizetype(record.size()) - recordBefore, shown.size());
        EXPECT_EQ(record.back().text, shown.last());
    }
    // The voice got the part shown, no more.
    ASSERT_EQ(speech->spoken->size(), 2u);
    for (const QString& spoken : *speech->spoken) {
        EXPECT_LE(spoken.size(), MaxChatMessageBytes + 1);
        EXPECT_FALSE(spoken.contains(QLatin1String(hidden)));
    }
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(ChatPageTest, TheTranscriptFollowsNewLinesUnlessScrolledBack) {
    QScrollBar* scroll = form->Ui.Chat->Memo_msg->verticalScrollBar();
    for (int i = 0; i < 40; ++i)
        Say("Tom$$$Reed$$$2$$$255$$$0$$$line " + QByteArray::number(i));
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    scroll->setValue(10); // the teacher reads an older message
    Say("Tom$$$Reed$$$2$$$255$$$0$$$while reading");
    EXPECT_EQ(scroll->value(), 10);
    scroll->setValue(scroll->maximum());
    const int before = scroll->maximum();
    Say("Tom$$$Reed$$$2$$$255$$$0$$$back at the end");
    EXPECT_GT(scroll->maximum(), before);
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // While the teacher is on another page the transcript is not laid out; the lines that came
    // meanwhile are in view when the page shows again.
    LayOutPage(form->ts_Classroom);
    for (int i = 0; i < 40; ++i)
        Say("Tom$$$Reed$$$2$$$255$$$0$$$away " + QByteArray::number(i));
    LayOutPage(form->ts_ChatingRoom);
    Say("Tom$$$Reed$$$2$$$255$$$0$$$and back");
    LayOutPage(form->ts_ChatingRoom);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    const QTextCursor last = form->Ui.Chat->Memo_msg->cursorForPosition(
        form->Ui.Chat->Memo_msg->viewport()->rect().bottomLeft() - QPoint(-5, 5));
    EXPECT_EQ(last.block().text(), "and back");
}

TEST_F(ChatPageTest, PrivateTalkBetweenStudentsOnlyMarksTheSender) {
    form->Session->Roster.Item(1).Status = 0;
    for (const QByteArray& first :
         {QByteArray("Mia"), QByteArray("teacher"), QByteArray("Teachers")}) {
        form->SetStatusText(2, "untouched");
        Say(first + "$$$Stone$$$13$$$Tom Reed$$$bad colour$$$0$$$psst");
        EXPECT_EQ(form->StatusText(2), "Last msg by: " + first + " Stone");
    }
    EXPECT_EQ(form->Session->Roster.Item(1).Status,
              1); // Mia Stone, marked online by her own message
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->document()->isEmpty());
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(ChatPageTest, ABadColourOrFlagDropsTheMessageBeforeAnythingIsShown) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$first");
    Say("Tom$$$Reed$$$2$$$red$$$0$$$Hi");
    Say("Tom$$$Reed$$$12$$$255$$$yes$$$Hi");
    Say("Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$-1x$$$Hi");
    EXPECT_EQ(dialogs->Texts(), QStringList({"'red' is not a valid integer value.",
                                             "'yes' is not a valid boolean value.",
                                             "'-1x' is not a valid boolean value."}));
    EXPECT_EQ(TranscriptTexts(), QStringList({"[Tom Reed]", "first"}));
    EXPECT_EQ(speech->created, 0);
    Say("Tom$$$Reed$$$2$$$255$$$0$$$after"); // the link goes on
    EXPECT_EQ(TranscriptTexts().back(), "after");
}

TEST_F(ChatPageTest, SpeechIsCreatedOnceAndGivenTheExactTexts) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$silent");
    EXPECT_EQ(speech->created, 0); // nothing happens to speech before the first audio message
    Say("Tom$$$Reed$$$2$$$255$$$-1$$$good\xC0morning");
    Say("Tom$$$Reed$$$12$$$255$$$1$$$good\xC0morning");
    Say("Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$-1$$$good\xC0morning");
    Say("Tom$$$Reed$$$2$$$255$$$0$$$silent again");
    EXPECT_EQ(speech->created, 1);
    EXPECT_EQ(*speech->spoken,
              std::vector<QString>({" good morning", " good morning", "goodmorning"}));
    EXPECT_TRUE(form->Chat->SpeechTried);
    EXPECT_TRUE(form->Chat->SpeechAvailable);
    EXPECT_TRUE(dialogs->boxes.empty());
}

// The hint box opens over the message it is about; what is handled while it is open comes after.
TEST_F(ChatPageTest, TheHintBoxOpensOnlyOnceItsMessageIsShown) {
    speech->available = false;
    QStringList shownAtBox;
    dialogs->onBox = [&](const ShownBox&) {
        shownAtBox = TranscriptTexts();
        Say("Mia$$$Stone$$$2$$$255$$$0$$$while the box is open");
    };
    Say("Tom$$$Reed$$$2$$$255$$$-1$$$read me");
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(shownAtBox, QStringList({"[Audio from Tom Reed]", "read me"}));
    EXPECT_EQ(TranscriptTexts(), QStringList({"[Audio from Tom Reed]", "read me", "[Mia Stone]",
                                              "while the box is open"}));
}

TEST_F(ChatPageTest, WithoutAnEngineTheHintComesOnceAndMessagesAreStillShown) {
    speech->available = false;
    Say("Tom$$$Reed$$$2$$$255$$$-1$$$one");
    Say("Teacher$$$Lee$$$13$$$Tom Reed$$$255$$$-1$$$two");
    EXPECT_EQ(speech->created, 1);
    EXPECT_EQ(dialogs->Texts(),
              QStringList({"To use the Audio function,please go to "
                           "http://www.festvox.org/flite/download.html download Microsoft "
                           "Speech API!"}));
    EXPECT_EQ(dialogs->boxes[0].caption, form->ApplicationTitle());
    EXPECT_EQ(TranscriptTexts(),
              QStringList({"[Audio from Tom Reed]", "one",
                           "[Audio Teacher Lee to Tom Reed in private]", "two"}));
    EXPECT_FALSE(form->Chat->SpeechAvailable);
    EXPECT_TRUE(speech->spoken->empty());
}

TEST(FliteSpeech, TheRealFactoryGivesAnEngineOnlyWhereItCanSpeak) {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        GTEST_SKIP() << "the flite speech engine is not installed on this machine";
    // Without a sound device flite starts, but with its error set: that is no engine.
    const QTextToSpeech probe(QStringLiteral("flite"));
    const bool canSpeak = probe.state() != QTextToSpeech::Error &&
                          probe.errorReason() == QTextToSpeech::ErrorReason::NoError;
    EXPECT_EQ(FliteSpeechFactory().Create() != nullptr, canSpeak)
        << probe.errorString().toStdString();
}

TEST(SpeechQueue, ATextIsNeverCutOffByTheNext) {
    SpeechQueue queue;
    QStringList said;
    queue.Say = [&](const QString& text) { said << text; };
    queue.Add("one");
    queue.Add("two"); // while "one" is read
    queue.Add("three");
    EXPECT_EQ(said, QStringList({"one"}));
    queue.Finished();
    EXPECT_EQ(said, QStringList({"one", "two"}));
    queue.Finished();
    queue.Finished();
    queue.Finished(); // an end reported once too often starts nothing
    EXPECT_EQ(said, QStringList({"one", "two", "three"}));
    queue.Add("four"); // nothing being read: at once
    EXPECT_EQ(said.last(), "four");
    EXPECT_EQ(queue.Waiting(), 0);

    // A class that writes faster than the voice reads: the waiting texts stay bounded.
    for (int i = 0; i < 1000; ++i)
        queue.Add(QString::number(i));
    EXPECT_EQ(queue.Waiting(), SpeechQueue::MaxWaiting);
    while (queue.Waiting() > 0)
        queue.Finished();
    EXPECT_EQ(said.last(), QString::number(SpeechQueue::MaxWaiting - 1));
}

} // namespace
