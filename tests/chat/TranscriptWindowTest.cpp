#include "chat/TranscriptWindow.h"
#include "FormFixture.h"
#include "chat/ChatController.h"
#include "chat/TranscriptExport.h"
#include "chat/TranscriptFindBar.h"
#include "chat/TranscriptNotes.h"
#include "chat/TranscriptStore.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QString LineText(int line) {
    // Every hundredth line holds a paragraph break of its own, as a line from the wire may.
    return line % 100 == 7 ? QStringLiteral("line %1\nits second part").arg(line)
                           : QStringLiteral("line %1 of the lesson").arg(line);
}

// A transcript view of its own, shown, over a store, as the chat page has it.
class TranscriptWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(400, 300);
        view.show();
        QApplication::processEvents();
    }

    // `count` more lines come while the teacher follows the end, or reads where they are.
    void Add(int count, bool followsEnd) {
        for (int i = 0; i < count; ++i) {
            store.Append(LineText(store.Count()), 0xFF, false, false, QDateTime());
            window.ShowNewLines(followsEnd);
            if (followsEnd)
                Scroll().setValue(Scroll().maximum());
        }
        QApplication::processEvents();
    }

    QScrollBar& Scroll() { return *view.verticalScrollBar(); }
    // The store's number of the line at the top of the view, below the document's margin.
    int TopLine() const {
        const int margin = int(view.document()->documentMargin());
        return view.cursorForPosition(QPoint(2, margin + 2)).block().userState();
    }

    // Every block of the view is the store's line of its number, in order, with no gap.
    void ExpectViewMatchesStore() const {
        int line = window.FirstLine();
        for (QTextBlock block = view.document()->begin(); block.isValid();
             block = block.next(), ++line) {
            ASSERT_EQ(block.userState(), line);
            QString text = store.Text(line);
            text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
            ASSERT_EQ(block.text(), text) << line;
        }
        EXPECT_EQ(line, store.Count());
    }

    TranscriptEdit view;
    TranscriptStore store;
    TranscriptWindow window{view, store, nullptr};
};

TEST_F(TranscriptWindowTest, FollowingTheEndKeepsAboutAThousandLinesAndScrollingUpBringsTheRest) {
    Add(3000, true);
    EXPECT_LE(view.document()->blockCount(),
              TranscriptWindow::KeptLines + TranscriptWindow::StepLines);
    EXPECT_GT(window.FirstLine(), 0);
    ExpectViewMatchesStore();

    // At the top of what the view holds, the lines before come back a step at a time, and the
    // line the teacher is at stays at the top of the view.
    while (window.FirstLine() > 0) {
        const int first = window.FirstLine();
        Scroll().setValue(0);
        QApplication::processEvents();
        ASSERT_EQ(window.FirstLine(), std::max(0, first - TranscriptWindow::StepLines));
        EXPECT_EQ(TopLine(), first);
    }
    ExpectViewMatchesStore();

    // While the teacher reads near the top, lines that come let go of nothing above them.
    Scroll().setValue(Scroll().maximum() / 10);
    const int reading = TopLine();
    Add(1500, false);
    EXPECT_EQ(window.FirstLine(), 0);
    EXPECT_EQ(TopLine(), reading);

    // Reading far down, only lines a screen above the view go, and the view stays.
    Scroll().setValue(Scroll().maximum() - 10 * view.viewport()->height());
    const int further = TopLine();
    Add(TranscriptWindow::StepLines, false);
    EXPECT_GT(window.FirstLine(), 0);
    EXPECT_LT(window.FirstLine(), further);
    EXPECT_EQ(TopLine(), further);
    ExpectViewMatchesStore();

    // Back at the end, the view keeps its thousand again.
    Scroll().setValue(Scroll().maximum());
    Add(TranscriptWindow::StepLines, true);
    EXPECT_LE(view.document()->blockCount(),
              TranscriptWindow::KeptLines + TranscriptWindow::StepLines);
    ExpectViewMatchesStore();
}

TEST_F(TranscriptWindowTest, FindReachesLinesTheViewLetGo) {
    TranscriptFindBar bar(&view, window, store);
    Add(3000, true);
    ASSERT_GT(window.FirstLine(), 5);
    bar.Open();
    bar.Edit_Find->setText("line 5 OF");
    EXPECT_EQ(bar.Label_FindPosition->text(), "1 of 1");
    EXPECT_LE(window.FirstLine(), 5);
    EXPECT_EQ(view.textCursor().block().userState(), 5);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect().center()));
    ExpectViewMatchesStore();

    bar.Edit_Find->setText("second part");
    EXPECT_EQ(bar.Label_FindPosition->text(), QStringLiteral("1 of %1").arg(3000 / 100));
    bar.Previous(); // to the last, near the end
    EXPECT_EQ(view.textCursor().block().userState(), 2907);
    // The highlights are of the lines in the view: the current one among them.
    EXPECT_FALSE(view.extraSelections().isEmpty());

    // Lines that come while the bar is open add their matches; the current one stays.
    Add(100, true);
    EXPECT_EQ(bar.Label_FindPosition->text(), QStringLiteral("30 of 31"));
    bar.Next();
    EXPECT_EQ(view.textCursor().block().userState(), 3007);
}

// A long busy lesson saves the same bytes as when the view held every line: the file is made
// from the store whatever the view let go of.
class LongTranscriptTest : public FormTest {
protected:
    void SetUp() override {
        services.now = [this] { return clock; };
        FormTest::SetUp();
    }

    QDateTime clock;
};

TEST_F(LongTranscriptTest, AHundredThousandLinesSaveByteForByteInEveryForm) {
    constexpr int Lines = 100000;
    const QDateTime start(QDate(2026, 3, 9), QTime(9, 0));
    QTextDocument before;
    before.setDefaultFont(form->Ui.Chat->Memo_msg->document()->defaultFont());
    before.setUndoRedoEnabled(false);
    TranscriptNotes beforeNotes;
    const QString samples[] = {
        QStringLiteral("[Tom Reed]"),
        QString::fromUtf8("caf\u00E9 \u0410\u043D\u043D\u0430 {braces} \\back\\slash\ttab"),
        QString::fromUtf8("emoji \U0001F600 and \u00A0no-break"),
        QString(),
        QStringLiteral("two\nparagraphs"),
        QStringLiteral("<b>not markup</b> & \"quotes\""),
    };
    // Now and then a line longer than the store's pieces, in one-byte and in two-byte text.
    const QString longLines[] = {QString(40000, u'x'), QString(40000, QChar(0x0410))};
    for (int i = 0; i < Lines; ++i) {
        clock = start.addMSecs(i * 250);
        const QString text =
            (i % 9973 == 5 ? longLines[i % 2] : samples[i % 6]) + QString::number(i);
        const std::int32_t colour = (i * 2654435761u) & 0xFFFFFF;
        const bool bold = i % 6 == 0, italic = i % 5 == 1;
        const QByteArray replyTo = i % 6 == 0 ? QByteArray("Tom$$$Reed") : QByteArray();
        form->Chat->AppendTranscriptLine(text, colour, bold, italic, {}, {}, replyTo);
        AppendTranscriptBlock(before, beforeNotes.Add(clock, replyTo), text, colour, bold, italic);
    }
    EXPECT_LE(form->Ui.Chat->Memo_msg->document()->blockCount(),
              TranscriptWindow::KeptLines + TranscriptWindow::StepLines);
    for (const char* name : {"long.rtf", "long.html", "long.txt"}) {
        const QString path = folder.filePath(QLatin1String(name));
        dialogs->saveFileNames.push_back(path);
        SaveTranscript();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray saved = file.readAll();
        const QByteArray expected = TranscriptFile(before, TranscriptFormatOf(path), &beforeNotes);
        EXPECT_EQ(saved.size(), expected.size()) << name;
        EXPECT_TRUE(saved == expected) << name;
    }
}

} // namespace
