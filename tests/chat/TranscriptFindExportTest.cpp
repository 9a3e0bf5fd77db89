#include "FormFixture.h"
#include "chat/RtfWriter.h"
#include "chat/TranscriptExport.h"
#include "chat/TranscriptFindBar.h"
#include "chat/TranscriptNotes.h"
#include "chat/TranscriptStore.h"
#include "common/WireColor.h"
#include "widgets/Services.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QToolTip>

namespace {

// A transcript of three messages from the real link: a public one with audio (bold italic
// header), a private one, and one whose text looks like markup.
class TranscriptToolsTest : public FormTest {
protected:
    void SetUp() override {
        services.now = [this] { return clock; };
        FormTest::SetUp();
        speech->available = false;
        ConnectCommServer(server);
        const std::pair<QTime, QByteArray> messages[] = {
            {QTime(9, 14, 5), "Tom$$$Reed$$$2$$$255$$$-1$$$Good morning\xC0the plan for today"},
            {QTime(9, 14, 7), "Mia$$$Stone$$$12$$$32768$$$0$$$PLAN b?\xC0\xC0<b>bold</b> & "
                              "caf\xE9"},
            {QTime(13, 2, 0), "Tom$$$Reed$$$2$$$16711680$$$0$$$no more plans"},
        };
        for (const auto& [time, body] : messages) {
            clock = QDateTime(QDate(2026, 3, 9), time);
            server.SendFramed(body);
            Poll2();
        }
        dialogs->boxes.clear(); // the missing voice's hint
        LayOutPage(form->ts_ChatingRoom);
    }

    QByteArray SaveAs(const QString& name) {
        const QString path = folder.filePath(name);
        dialogs->saveFileNames.push_back(path);
        SaveTranscript();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TranscriptFindBar& Bar() const { return *form->Ui.Chat->FindBar_Transcript; }
    QString Position() const { return Bar().Label_FindPosition->text(); }
    QString CurrentMatchText() const {
        return form->Ui.Chat->Memo_msg->textCursor().block().text();
    }

    QDateTime clock;
    ScriptedServer server;
};

const QStringList TranscriptLines = {"[Audio from Tom Reed]",
                                     "Good morning",
                                     "the plan for today",
                                     "[Mia Stone in private]",
                                     "PLAN b?",
                                     "",
                                     QString::fromUtf8("<b>bold</b> & caf\u00E9"),
                                     "[Tom Reed]",
                                     "no more plans"};

// The time each line came, as the saved transcripts put it in front of the line.
const QStringList TranscriptTimes = {"09:14:05", "09:14:05", "09:14:05", "09:14:07", "09:14:07",
                                     "09:14:07", "09:14:07", "13:02:00", "13:02:00"};

TEST_F(TranscriptToolsTest, PlainTextIsOneUtf8LinePerTranscriptLineAfterItsTime) {
    QString expected;
    for (qsizetype i = 0; i < TranscriptLines.size(); ++i)
        expected += TranscriptTimes[i] +
                    (TranscriptLines[i].isEmpty() ? QString() : " " + TranscriptLines[i]) + '\n';
    EXPECT_EQ(SaveAs("lesson.txt"), expected.toUtf8());
    EXPECT_EQ(SaveAs("LESSON.TXT"), expected.toUtf8());
}

TEST_F(TranscriptToolsTest, WebPageKeepsTextStylesAndColours) {
    const QByteArray html = SaveAs("lesson.html");
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains("&lt;b&gt;bold&lt;/b&gt; &amp; caf\xC3\xA9")) << html.constData();

    QTextDocument read;
    read.setHtml(QString::fromUtf8(html));
    struct Line {
        QString text;
        bool bold;
        bool italic;
        QColor colour;
        bool operator==(const Line&) const = default;
    };
    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    const std::vector<Line> expected = {
        {"[Audio from Tom Reed]", true, true, red}, {"Good morning", false, false, red},
        {"the plan for today", false, false, red},  {"[Mia Stone in private]", true, false, green},
        {"PLAN b?", false, false, green},           {"", false, false, QColor()},
        {TranscriptLines[6], false, false, green},  {"[Tom Reed]", true, false, blue},
        {"no more plans", false, false, blue}};
    // Each line starts with its time, in grey and in the plain style whatever the line's.
    std::vector<Line> lines;
    int i = 0;
    for (QTextBlock block = read.begin(); block.isValid(); block = block.next(), ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(block.begin().atEnd());
        const QTextFragment time = block.begin().fragment();
        EXPECT_EQ(time.text(), TranscriptTimes.value(i));
        EXPECT_EQ(time.charFormat().foreground().color(), QColor(0x80, 0x80, 0x80));
        EXPECT_FALSE(time.charFormat().fontWeight() > QFont::Medium);
        EXPECT_FALSE(time.charFormat().fontItalic());
        const QString text = block.text().mid(time.text().size());
        Line line{text.startsWith(' ') ? text.mid(1) : text, false, false, QColor()};
        QTextFragment last;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            last = it.fragment();
        if (last != time) {
            line.bold = last.charFormat().fontWeight() > QFont::Medium;
            line.italic = last.charFormat().fontItalic();
            line.colour = last.charFormat().foreground().color();
        }
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == expected[i])
            << i << ": " << lines[i].text.toStdString() << " " << lines[i].bold << lines[i].italic
            << " " << lines[i].colour.name().toStdString();
}

// The rich text others read keeps its form: no time enters it.
TEST_F(TranscriptToolsTest, RichTextIsTheSameAsWithoutTimes) {
    QTextDocument untimed;
    TranscriptNotes none;
    const QTextDocument& shown = *form->Ui.Chat->Memo_msg->document();
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat format =
            block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        AppendTranscriptBlock(untimed, none.Add(QDateTime()), block.text(),
                              ColorToWire(format.foreground().color()),
                              format.fontWeight() > QFont::Medium, format.fontItalic());
    }
    const QByteArray rtf = SaveAs("lesson.rtf");
    EXPECT_EQ(rtf, DocumentToRtf(untimed));
    EXPECT_FALSE(rtf.contains("09:14")) << rtf.constData();
}

// The lesson report keeps each line with the time the window gave it.
TEST_F(TranscriptToolsTest, TheLessonReportKeepsEachLinesTime) {
    const auto& lines = form->LessonReport->Record.Transcript().Entries();
    ASSERT_EQ(lines.size(), std::size_t(TranscriptLines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, TranscriptLines[qsizetype(i)]);
        EXPECT_EQ(lines[i].at.toString("HH:mm:ss"), TranscriptTimes[qsizetype(i)]) << i;
    }
}

// Where the pointer rests on a line, the line tells when it came.
TEST_F(TranscriptToolsTest, ALineShowsItsTimeAsItsToolTip) {
    QTextEdit& transcript = *form->Ui.Chat->Memo_msg;
    const struct {
        int line;
        const char* time;
    } cases[] = {{0, "09:14:05"}, {2, "09:14:05"}, {5, "09:14:07"}, {8, "13:02:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QTextCursor at(transcript.document()->findBlockByNumber(c.line));
        // Beside the text as well as on it: the whole line is the line's.
        const QPoint point(transcript.viewport()->width() - 5,
                           transcript.cursorRect(at).center().y());
        QHelpEvent help(QEvent::ToolTip, point, transcript.viewport()->mapToGlobal(point));
        QApplication::sendEvent(transcript.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), c.time);
    }
    QToolTip::hideText();
}

// What a student typed may hold control characters (an escape sequence, a bell): the saved page
// holds none of them, as a strict reader would reject it, and quotes stay text.
TEST(TranscriptWebPage, HoldsNoControlCharactersAndNoBareQuotes) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf8("it's \"red\" \x1B[31m\x07"
                                            "done"));
    const QByteArray html = DocumentToHtml(document);
    EXPECT_TRUE(html.contains("it&#39;s &quot;red&quot; \xEF\xBF\xBD[31m\xEF\xBF\xBD"
                              "done"))
        << html.constData();
    for (const char c : html)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
}

TEST_F(TranscriptToolsTest, RichTextStaysTheDefaultAndForAnyOtherName) {
    EXPECT_TRUE(SaveAs("lesson.rtf").startsWith("{\\rtf1"));
    EXPECT_TRUE(SaveAs("lesson.doc").startsWith("{\\rtf1"));
    EXPECT_EQ(
        dialogs->saveDialogs.back(),
        "Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|Plain Text (*.txt)|*.txt|rtf");
    EXPECT_EQ(FilterSuffix("Web Page (*.html)"), "html");
    EXPECT_EQ(FilterSuffix("Plain Text (*.txt)"), "txt");
}

TEST_F(TranscriptToolsTest, FindBarStepsThroughMatchesAcrossMessages) {
    // The keys of the page; the hidden test window takes no shortcuts, so the actions are
    // triggered as the keys would.
    EXPECT_EQ(form->Ui.Chat->Action_Find->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(form->Ui.Chat->Action_FindNext->shortcut(), QKeySequence("F3"));
    EXPECT_EQ(form->Ui.Chat->Action_FindPrevious->shortcut(), QKeySequence("Shift+F3"));
    for (QAction* action : {form->Ui.Chat->Action_Find, form->Ui.Chat->Action_FindNext,
                            form->Ui.Chat->Action_FindPrevious})
        EXPECT_TRUE(form->actions().contains(action));

    QApplication::setActiveWindow(form.get());
    // Pages without a transcript have nothing to find.
    LayOutPage(form->ts_Classroom);
    form->Ui.Chat->Action_Find->trigger();
    ASSERT_TRUE(Bar().isHidden());
    LayOutPage(form->ts_ChatingRoom);
    form->Ui.Chat->Action_Find->trigger();
    ASSERT_FALSE(Bar().isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Bar().Edit_Find);
    // It takes the lower edge of the transcript box, below the text.
    const QRect area = form->Ui.Chat->Memo_msg->viewport()->geometry();
    EXPECT_EQ(Bar().geometry().top(), area.bottom() + 1);
    EXPECT_EQ(Bar().geometry().width(), area.width());
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->rect().contains(Bar().geometry()));

    QTest::keyClicks(Bar().Edit_Find, "plan");
    EXPECT_EQ(Position(), "1 of 3"); // "plan", "PLAN", "plans"
    EXPECT_EQ(form->Ui.Chat->Memo_msg->extraSelections().size(), 3);
    EXPECT_EQ(CurrentMatchText(), "the plan for today");
    QTest::keyClick(Bar().Edit_Find, Qt::Key_Return);
    EXPECT_EQ(Position(), "2 of 3");
    EXPECT_EQ(CurrentMatchText(), "PLAN b?");
    form->Ui.Chat->Action_FindNext->trigger();
    EXPECT_EQ(Position(), "3 of 3");
    form->Ui.Chat->Action_FindNext->trigger();
    EXPECT_EQ(Position(), "1 of 3"); // round to the first
    form->Ui.Chat->Action_FindPrevious->trigger();
    EXPECT_EQ(Position(), "3 of 3");
    EXPECT_EQ(CurrentMatchText(), "no more plans");

    // A new message with a match counts at once; the current one stays.
    server.SendFramed("Tom$$$Reed$$$2$$$0$$$0$$$Plan C");
    Poll2();
    EXPECT_EQ(Position(), "3 of 4");

    QTest::keyClicks(Bar().Edit_Find, "xyz");
    EXPECT_EQ(Position(), "No matches");
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->extraSelections().isEmpty());

    QTest::keyClick(Bar().Edit_Find, Qt::Key_Escape);
    EXPECT_TRUE(Bar().isHidden());
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->extraSelections().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->Ui.Chat->Memo_msg);
    QApplication::setActiveWindow(nullptr);
}

TEST_F(TranscriptToolsTest, TheCurrentMatchShowsAboveTheFindBar) {
    for (int i = 0; i < 60; ++i) {
        server.SendFramed("Tom$$$Reed$$$2$$$0$$$0$$$line " + QByteArray::number(i));
        Poll2();
    }
    server.SendFramed("Tom$$$Reed$$$2$$$0$$$0$$$the very last word");
    Poll2();
    form->Ui.Chat->Memo_msg->verticalScrollBar()->setValue(0); // the teacher reads from the top
    LayOutPage(form->ts_ChatingRoom);
    form->Ui.Chat->Action_Find->trigger();
    QTest::keyClicks(Bar().Edit_Find, "very last");
    ASSERT_EQ(Position(), "1 of 1");
    // The hidden test window lays the narrower text out only when rendered; a shown one at once.
    LayOutPage(form->ts_ChatingRoom);
    form->Ui.Chat->Action_FindNext->trigger();
    // Even the very last line shows above the bar, not under it.
    const QRect match = form->Ui.Chat->Memo_msg->cursorRect(form->Ui.Chat->Memo_msg->textCursor());
    const QRect bar = Bar().geometry().translated(-form->Ui.Chat->Memo_msg->viewport()->pos());
    EXPECT_GE(match.top(), 0);
    EXPECT_LT(match.bottom(), bar.top());
    form->Ui.Chat->Action_Find->trigger();
    QTest::keyClick(Bar().Edit_Find, Qt::Key_Escape); // closed: the text has its room back
    EXPECT_EQ(form->Ui.Chat->Memo_msg->viewport()->geometry().bottom() + 1,
              form->Ui.Chat->Memo_msg->height() - form->Ui.Chat->Memo_msg->frameWidth() -
                  (form->Ui.Chat->Memo_msg->horizontalScrollBar()->isVisible()
                       ? form->Ui.Chat->Memo_msg->horizontalScrollBar()->height()
                       : 0));
}

// A point on the text of transcript line `line`, in the view's coordinates.
QPoint OnLine(const QTextEdit& transcript, int line) {
    QTextCursor at(transcript.document()->findBlockByNumber(line));
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    return transcript.cursorRect(at).center();
}

// A click on a student's header answers them: the student is chosen in the TO: list and the
// focus is in the compose box, from the first click of a double click on. Anywhere else, and
// on the teacher's own messages, a click is only a click.
TEST_F(TranscriptToolsTest, AClickOnAStudentsHeaderAnswersThem) {
    clock = QDateTime(QDate(2026, 3, 9), QTime(13, 5, 0));
    server.SendFramed("Teacher$$$Lee$$$13$$$Tom Reed$$$0$$$0$$$see you");
    Poll2();
    LayOutPage(form->ts_ChatingRoom);
    QTextEdit& transcript = *form->Ui.Chat->Memo_msg;
    QWidget* view = transcript.viewport();
    ASSERT_EQ(transcript.document()->findBlockByNumber(9).text(),
              "[Teacher Lee to Tom Reed in private]");
    QApplication::setActiveWindow(form.get());
    const struct {
        const char* what;
        int line;
        const char* chosen; // "ALL" where the click answers nobody
    } cases[] = {
        {"a public message's header, read aloud", 0, "Tom Reed"},
        {"a private message's header", 3, "Mia Stone"},
        {"a public message's header", 7, "Tom Reed"},
        {"a student's text", 1, "ALL"},
        {"text that looks like markup", 6, "ALL"},
        {"the teacher's own header", 9, "ALL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->Ui.Chat->ComboBox_Online->setCurrentIndex(0);
        transcript.setFocus();
        const QPoint at = OnLine(transcript, c.line);
        const bool answers = QLatin1String(c.chosen) != QLatin1String("ALL");

        // The pointer says what a click does.
        QMouseEvent hover(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &hover);
        EXPECT_EQ(view->cursor().shape() == Qt::PointingHandCursor, answers);

        // A double click as it comes: press, release, double click, release.
        QTest::mousePress(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), c.chosen);
        EXPECT_EQ(QApplication::focusWidget() == form->Ui.Chat->Memo_SendMsg, answers);
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), c.chosen);
        EXPECT_EQ(QApplication::focusWidget() == form->Ui.Chat->Memo_SendMsg, answers);
        EXPECT_EQ(QApplication::focusWidget() == &transcript, !answers);
    }

    // Selecting from a header onwards is not a click on it.
    form->Ui.Chat->ComboBox_Online->setCurrentIndex(0);
    transcript.setFocus();
    QTest::mousePress(view, Qt::LeftButton, {}, OnLine(transcript, 0));
    QTest::mouseMove(view, OnLine(transcript, 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, OnLine(transcript, 2));
    EXPECT_TRUE(transcript.textCursor().hasSelection());
    EXPECT_EQ(form->Ui.Chat->ComboBox_Online->currentText(), "ALL");
    EXPECT_EQ(QApplication::focusWidget(), &transcript);
    QApplication::setActiveWindow(nullptr);
}

TEST(FindAll, MatchesIgnoreCaseDoNotOverlapAndStayInTheirParagraph) {
    TranscriptStore store;
    for (const QString& text :
         {QStringLiteral("aaaa"), QStringLiteral("Aa"), QStringLiteral("a\na"),
          QString::fromUtf16(u"caf\u00E9\u00A0au lait")})
        store.Append(text, 0, false, false, QDateTime());
    const std::vector<TranscriptMatch> aa = FindAll(store, "aa");
    ASSERT_EQ(aa.size(), 3u);
    EXPECT_EQ(std::pair(aa[1].line, aa[1].offset), std::pair(0, 2));
    EXPECT_EQ(std::pair(aa[2].line, aa[2].offset), std::pair(1, 0));
    const std::vector<TranscriptMatch> space = FindAll(store, QString::fromUtf16(u"\u00E9 a"));
    ASSERT_EQ(space.size(), 1u); // a no-break space is found by a space
    EXPECT_EQ(std::pair(space[0].line, space[0].length), std::pair(3, 3));
    EXPECT_TRUE(FindAll(store, "a\na").empty());
    EXPECT_TRUE(FindAll(store, "").empty());
    EXPECT_EQ(FindPositionText("", -1, 0), "");
    EXPECT_EQ(FindPositionText("x", -1, 0), "No matches");
    EXPECT_EQ(FindPositionText("x", 2, 17), "3 of 17");
}

} // namespace
