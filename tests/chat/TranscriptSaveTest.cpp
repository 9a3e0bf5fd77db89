/*
 * Tests saving the chat transcript from end to end. Messages come in through Say, SaveTranscript
 * takes its file name from the scripted dialogs stub, and the RTF it writes is read back through
 * the external unrtf tool into styled runs that are compared line by line. Other tests cover a
 * cancelled dialog, a failed write, a save that runs while new lines arrive, a folder that refuses
 * the temporary file, and the save question asked on close. The last test checks DocumentToRtf
 * directly on a hand-built document.
 */
#include "FormFixture.h"
#include "chat/RtfWriter.h"
#include "common/Codec.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <unistd.h>

namespace {

// A run of text as an independent reader sees it.
struct TextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    QString colour; // "#rrggbb", empty for the default

    // The defaulted equality compares all four fields, so one EXPECT_EQ on a line checks its text
    // and its styling together.
    bool operator==(const TextRun&) const = default;
};

// Lets gtest print a run when a comparison fails, with bold and italic shown as 0 or 1.
std::ostream& operator<<(std::ostream& out, const TextRun& run) {
    return out << '"' << run.text.toStdString() << "\" b" << run.bold << " i" << run.italic << ' '
               << run.colour.toStdString();
}

// The numeric form is read as a decimal code point, so "#233" gives U+00E9.
QString DecodeEntity(const QString& entity) {
    if (entity.startsWith(QLatin1Char('#')))
        return QString(QChar(entity.mid(1).toInt()));
    // Named entities: Qt knows the HTML table; only the name goes through it.
    QTextDocument document;
    // The name is wrapped back in & and ; so the HTML parser resolves it; for example, "nbsp"
    // becomes "&nbsp;".
    document.setHtml(QLatin1Char('&') + entity + QLatin1Char(';'));
    return document.firstBlock().text(); // toPlainText() would turn a no-break space into a blank
}

// Reads an RTF file with unrtf and returns its lines as runs of styled text. unrtf writes
// <b>, <i>, <font color=...> and <br> for what matters here.
std::vector<std::vector<TextRun>> ReadWithUnrtf(const QString& path) {
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    // unrtf runs to completion, for up to 20 seconds, before any output is read.
    EXPECT_TRUE(unrtf.waitForFinished(20000));
    QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // The 6 is the length of "<body>", so the cut starts just after the tag.
    html = html.mid(html.indexOf(QLatin1String("<body>")) + 6);
    html = html.left(html.indexOf(QLatin1String("</body>")));

    // Starts with one open line so the first run has a line to go to; each <br> opens another one.
    std::vector<std::vector<TextRun>> lines(1);
    // These are counters rather than flags, so a nested <b> keeps the text bold until the outer
    // tag closes.
    int bold = 0;
    int italic = 0;
    QStringList colours; // one entry per open <font>, empty when it sets no colour
    // The colour is the last non-empty entry, so the innermost font that sets a colour wins, and
    // an inner font without one keeps the outer colour. Characters whose style matches the
    // previous run are joined to it, so "H" then "i" in one style give the single run "Hi".
    auto add = [&](const QString& text) {
        TextRun run{text, bold > 0, italic > 0, {}};
        for (const QString& c : colours)
            if (!c.isEmpty())
                run.colour = c;
        std::vector<TextRun>& line = lines.back();
        if (!line.empty() && line.back().bold == run.bold && line.back().italic == run.italic &&
            line.back().colour == run.colour)
            line.back().text += text;
        else
            line.push_back(run);
    };
    // Only a quoted six-digit hex colour is taken. Any other font tag pushes an empty entry, so
    // each /font still pops the entry its own font pushed.
    static const QRegularExpression colourAttribute(QStringLiteral("color=\"(#[0-9a-fA-F]{6})\""));
    for (qsizetype i = 0; i < html.size();) {
        const QChar ch = html[i];
        if (ch == QLatin1Char('<')) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            const QString tag = html.mid(i + 1, end - i - 1);
            // Tags not named here are skipped without effect.
            if (tag == QLatin1String("b"))
                ++bold;
            else if (tag == QLatin1String("/b"))
                --bold;
            else if (tag == QLatin1String("i"))
                ++italic;
            else if (tag == QLatin1String("/i"))
                --italic;
            else if (tag.startsWith(QLatin1String("font")))
                colours << colourAttribute.match(tag).captured(1).toLower();
            else if (tag == QLatin1String("/font"))
                colours.removeLast();
            else if (tag == QLatin1String("br"))
                lines.emplace_back();
            i = end + 1;
        } else if (ch == QLatin1Char('&')) {
            const qsizetype end = html.indexOf(QLatin1Char(';'), i);
            add(DecodeEntity(html.mid(i + 1, end - i - 1)));
            i = end + 1;
        } else {
            // Newlines in unrtf's HTML are only layout; line breaks come solely from <br>.
            if (ch != QLatin1Char('\n'))
                add(QString(ch));
            ++i;
        }
    }
    // A trailing <br> leaves an empty last line, which is dropped. Empty lines in the middle, such
    // as the fifth expected line, are kept.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

class TranscriptSaveTest : public CommLinkTest {
protected:
    void SetUp() override {
        CommLinkTest::SetUp();
        path = folder.filePath("lesson.rtf");
    }

    // Returns an empty array when the file cannot be opened, so a startsWith check simply fails.
    QByteArray FileContents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path;
};

TEST_F(TranscriptSaveTest, SavedFileReadsBackWithTextStylesAndColours) {
    QByteArray eightBit;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (b != 0xC0) // the line splitter
            eightBit += char(b);
    // Braces and backslashes in a message are RTF control characters and must come back as plain
    // text.
    Say("Tom$$$Reed$$$2$$$255$$$0$$$Hello {world} C:\\dir\\file");
    // Two splitters in a row produce the empty fifth line; the "}{\" after them must also survive
    // escaping.
    Say("Mia$$$Stone$$$12$$$16711680$$$-1$$$" + eightBit + "\xC0\xC0}{\\");
    Say("Teacher$$$Lee$$$13$$$Tom Reed$$$32768$$$0$$$caf\xE9 \xE0 la carte");

    QFile old(path); // a file of that name is replaced without a question
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    dialogs->saveFileNames = {path};
    SaveTranscript();
    // The filter list is pipe-separated, and its last field is the default extension.
    EXPECT_EQ(dialogs->saveDialogs,
              std::vector<QString>({"Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|Plain "
                                    "Text (*.txt)|*.txt|rtf"}));
    // There is neither an error box nor a question before overwriting the old file.
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(dialogs->confirmations.empty());
    EXPECT_TRUE(FileContents().startsWith("{\\rtf1"));

    const QString red = "#ff0000", blue = "#0000ff", green = "#008000";
    const std::vector<std::vector<TextRun>> expected = {
        {{"[Tom Reed]", true, false, red}},
        {{"Hello {world} C:\\dir\\file", false, false, red}},
        {{"[Audio from Mia Stone in private]", true, true, blue}},
        {{WireToText(eightBit), false, false, blue}},
        {},
        {{"}{\\", false, false, blue}},
        {{"[Teacher Lee to Tom Reed in private]", true, false, green}},
        {{"caf\u00e9 \u00e0 la carte", false, false, green}},
    };
    const auto lines = ReadWithUnrtf(path);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST_F(TranscriptSaveTest, CancelledDialogWritesNothingAndAFailedWriteSaysSo) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$Hello");
    // With no file name queued, the dialog stub returns no name.
    SaveTranscript(); // cancelled
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialogs->boxes.empty());

    // The parent folder does not exist, so creating the file fails, and exactly one box names the
    // path.
    const QString nowhere = folder.filePath("no such folder/lesson.rtf");
    dialogs->saveFileNames = {nowhere};
    SaveTranscript();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].text.startsWith("Cannot create file \"" + nowhere + "\". "))
        << dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs->boxes[0].text.endsWith('.'));
}

TEST_F(TranscriptSaveTest, ASaveRunsBesideTheClassAndTwoSavesToOneNameKeepTheNewer) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$before the save");
    const QString text = folder.filePath("lesson.txt");
    // Both triggers are given the same name; the file must end up holding the second save's
    // content.
    dialogs->saveFileNames = {text, text};
    form->Ui.Chat->Action_Record->trigger();
    // The button returns before the file is written; a line that comes meanwhile is shown at
    // once and belongs to the next save.
    EXPECT_TRUE(form->Chat->SaveRunning());
    Say("Tom$$$Reed$$$2$$$255$$$0$$$while saving");
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->toPlainText().contains("while saving"));
    form->Ui.Chat->Action_Record->trigger();
    // Waits up to 60 seconds for the background save to finish.
    ASSERT_TRUE(WaitUntil([&] { return !form->Chat->SaveRunning(); }, 60000));
    QFile saved(text);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray contents = saved.readAll();
    EXPECT_TRUE(contents.contains("before the save")) << contents.constData();
    // The line that arrived during the first save is present, which shows the second save wrote
    // the file last.
    EXPECT_TRUE(contents.contains("while saving")) << contents.constData();
    EXPECT_EQ(form->StatusText(EventPanel), SavedToText(text));
    EXPECT_TRUE(dialogs->boxes.empty());
}

// Makes a folder refuse new entries while its files stay writable: root is not held back by
// permission bits, but it is by the immutable attribute.
class LockedFolder {
public:
    // Root ignores permission bits, so the immutable attribute is used; other users lose the
    // owner's write permission on the folder instead.
    explicit LockedFolder(const QString& path) : path_(path) {
        if (::geteuid() == 0)
            QProcess::execute("chattr", {"+i", path_});
        else
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Undoes whichever lock the constructor applied, so the folder can change again afterwards.
    ~LockedFolder() {
        if (::geteuid() == 0)
            QProcess::execute("chattr", {"-i", path_});
        else
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries to create a probe file and removes it if that works, so probing leaves the folder as
    // it was.
    bool RefusesNewFiles() const {
        QFile probe(path_ + "/probe");
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return !created;
    }

private:
    QString path_;
};

// The old file is written before the lock, so only the creation of new entries beside it is
// refused.
TEST_F(TranscriptSaveTest, WithoutATemporaryFileTheSaveFailsAndTheOldFileStays) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$Hello");
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    const QString locked = folder.filePath("locked/lesson.rtf");
    QFile old(locked);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old transcript");
    old.close();
    LockedFolder lock(folder.filePath("locked"));
    // Skips the test where neither chattr nor permission bits stop new files, because otherwise
    // the save would succeed.
    if (!lock.RefusesNewFiles())
        GTEST_SKIP() << "this file system cannot lock a folder against new files";

    dialogs->saveFileNames = {locked};
    SaveTranscript();
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].text.startsWith("Cannot create file \"" + locked + "\". "))
        << dialogs->boxes[0].text.toStdString();
    QFile kept(locked);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old transcript");
}

TEST_F(TranscriptSaveTest, ClosingOffersToSaveANonEmptyTranscript) {
    Say("Tom$$$Reed$$$2$$$255$$$0$$$Hello");
    const struct {
        const char* name;
        BoxAnswer answer;
        QString savedAs; // what the save dialog returns; empty: cancelled
        bool closes;
        bool saved;
        bool dialogShown;
    } cases[] = {
        {"cancel keeps the window", BoxAnswer::Cancel, "", false, false, false},
        {"no closes unsaved", BoxAnswer::No, "", true, false, false},
        {"yes saves then closes", BoxAnswer::Yes, "lesson.rtf", true, true, true},
        {"yes closes even when the dialog is cancelled", BoxAnswer::Yes, "", true, false, true},
        {"yes with a failed save stays open", BoxAnswer::Yes, "missing/x.rtf", false, false, true},
    };
    // Resets the file and the stub's records each time, so every case counts only its own
    // questions, dialogs and boxes.
    for (const auto& c : cases) {
        QFile::remove(path);
        dialogs->questions.clear();
        dialogs->saveDialogs.clear();
        dialogs->boxes.clear();
        dialogs->yesNoCancelAnswers = {c.answer};
        if (!c.savedAs.isEmpty())
            dialogs->saveFileNames = {folder.filePath(c.savedAs)};
        EXPECT_EQ(form->close(), c.closes) << c.name;
        EXPECT_EQ(dialogs->questions,
                  std::vector<QString>({"Confirm|Do you want to save the transcript?"}))
            << c.name;
        EXPECT_EQ(dialogs->saveDialogs.size(), c.dialogShown ? 1u : 0u) << c.name;
        EXPECT_EQ(QFile::exists(path), c.saved) << c.name;
        // An error box appears only when a save was tried and failed, which is also the only case
        // that keeps the window open.
        EXPECT_EQ(dialogs->boxes.size(), c.closes || !c.dialogShown ? 0u : 1u) << c.name;
    }

    // An end the program decided on asks nothing.
    dialogs->questions.clear();
    // After EndProgram, close neither asks the question nor saves.
    form->Session->EndProgram();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->questions.empty());

    // A fresh window has an empty transcript, so closing it asks nothing.
    NewWindow();
    EXPECT_TRUE(form->close()); // empty: no question
    EXPECT_TRUE(dialogs->questions.empty());
}

TEST(RtfWriter, EscapesAndFormattingWords) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(128, 0, 0));
    cursor.insertText("[A B]", bold);
    cursor.insertBlock();
    // "\xC2\xA0" is the UTF-8 no-break space, which the writer must emit as \'a0, while the tab
    // must become \tab.
    cursor.insertText("a\\b{c}\t\xC2\xA0", QTextCharFormat());
    const QByteArray rtf = DocumentToRtf(document);
    // The leading ";" is the default colour at index 0; the one foreground colour that is used
    // follows it.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red128\\green0\\blue0;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\b\\i0\\ul")) << rtf.constData();
    // The second block switches bold off with \b0 and returns to the default colour with \cf0
    // before its escaped text.
    EXPECT_TRUE(rtf.contains("[A B]\\par\n\\b0\\cf0 a\\\\b\\{c\\}\\tab \\'a0\\par\n}"))
        << rtf.constData();
}

} // namespace
