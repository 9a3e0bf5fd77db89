// The lesson report as a browser shows and prints it: a scripted lesson is written out, loaded
// once into a real browser page and read back through its document.

#include "report/LessonReport.h"
#include "classroom/Attendance.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0));

QDateTime At(int minutes, int seconds = 0) {
    return Start.addSecs(minutes * 60 + seconds);
}

QImage Board(int strokes) {
    QImage board(264, 265, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter painter(&board);
    painter.setPen(QPen(Qt::darkBlue, 3));
    for (int i = 0; i < strokes; ++i)
        painter.drawLine(20, 20 + 30 * i, 240, 60 + 30 * i);
    return board;
}

// Three students: Ann comes, leaves for a while and comes back; a student whose name is markup
// comes once; Cy never comes. Polls, boards, pushes and chat as a teacher would see them.
void ScriptedLesson(LessonRecord& record) {
    TStudentList roster;
    for (const auto& [first, last] : {std::pair<QByteArray, QByteArray>{"Ann", "Lee"},
                                      {"<b>Bold</b>", "Smith"},
                                      {"Cy", "Never, Jr."}}) {
        TStudent& student = roster.Add();
        student.FirstName = first;
        student.LastName = last;
    }
    TStudent& ann = roster.Item(0);
    TStudent& bold = roster.Item(1);
    record.LessonStarted("Biology & <Cells>", "Tess Teach", roster, Start);

    ann.SetStatusCode(1);
    record.ClassChanged(roster, At(0, 30));
    bold.SetStatusCode(1);
    record.ClassChanged(roster, At(1));

    record.CoursePush(At(2), true, "Tess Teach", "https://example.org/cells?a=1&b=2",
                      "javascript:alert(1)", "");
    record.TeacherActed({.at = At(3),
                         .kind = TeacherActionKind::MeetingSheet,
                         .purpose = u"Plan <b>term</b>"_s,
                         .date = u"2024-03-06"_s,
                         .agenda = u"1. cells\n2. <script>x</script>"_s});
    record.TeacherActed({.at = At(4),
                         .kind = TeacherActionKind::PushPermission,
                         .on = true,
                         .student = u"<b>Bold</b> Smith"_s});
    record.BoardSent(Board(1), At(5));
    record.TeacherActed({.at = At(6), .kind = TeacherActionKind::PrivateTalk, .on = true});

    QuickPoll poll;
    poll.Start(roster, At(10));
    // A burst of reactions: two hundred changes within twenty seconds.
    for (int i = 0; i < 200; ++i) {
        ann.SetStatusCode(i % 2 ? StatusYes : StatusNo);
        bold.SetStatusCode(i % 3 ? StatusNo : 3);
        poll.StatusReport(ann.FirstName, ann.LastName, ann.Status);
        poll.StatusReport(bold.FirstName, bold.LastName, bold.Status);
        record.ClassChanged(roster, At(10).addMSecs(100 * i));
    }
    poll.Stop(At(12));
    record.PollFinished(poll.Result());

    record.BoardSent(Board(3), At(15));
    record.CoursePush(At(16), false, "Ann Lee", "file:///home/ann/notes.html", "",
                      "http://video.example/x\"onmouseover=\"alert(1)");

    ann.SetStatusCode(0);
    record.ClassChanged(roster, At(20));
    ann.SetStatusCode(1);
    record.ClassChanged(roster, At(25));

    poll.Start(roster, At(30));
    bold.SetStatusCode(StatusYes);
    poll.StatusReport(bold.FirstName, bold.LastName, bold.Status);
    record.ClassChanged(roster, At(30, 20));
    poll.Stop(At(31));
    record.PollFinished(poll.Result());

    record.ChatMessage(bold.FirstName, bold.LastName, false);
    record.TranscriptLine(QStringLiteral("[<b>Bold</b> Smith]"), 128, true, false);
    record.TranscriptLine(QStringLiteral("He said \"hi\" <script>alert(1)</script>"), 128, false,
                          false);
    record.ChatMessage(ann.FirstName, ann.LastName, true);
    record.TranscriptLine(QStringLiteral("[Ann Lee in private]"), 0xFF0000, true, false);
    record.TranscriptLine(QStringLiteral("ok"), 0xFF0000, false, false);
    record.ChatMessage(bold.FirstName, bold.LastName, false);
    record.TranscriptLine(QStringLiteral("[Audio from <b>Bold</b> Smith]"), 0x008000, true, true);
    record.TranscriptLine(QStringLiteral(""), 0x008000, false, false);

    record.LessonEnded(roster, Board(4), At(45));
}

// Waits for the signal with the event loop running; false when it did not come in time.
template <typename Sender, typename Signal>
bool Await(Sender* sender, Signal signal, int milliseconds = 60000) {
    QSignalSpy spy(sender, signal);
    return spy.count() > 0 || spy.wait(milliseconds);
}

class LessonReportPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The browser engine refuses to start as root with its sandbox on.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        LessonRecord record;
        ScriptedLesson(record);
        file = folder->filePath(LessonReportFileName(record.Start(), record.Course()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LessonReportHtml(record, record.End()));
        out.close();

        page = std::make_unique<QWebEnginePage>();
        QSignalSpy loaded(page.get(), &QWebEnginePage::loadFinished);
        page->load(QUrl::fromLocalFile(file));
        ASSERT_TRUE(loaded.wait(60000)) << "the report did not load";
        ASSERT_TRUE(loaded.first().first().toBool());
        dom = Evaluate(uR"((() => ({
            title: document.title,
            rows: [...document.querySelectorAll('#attendance-table tr')]
                      .map(tr => [...tr.cells].map(cell => cell.textContent)),
            spans: document.querySelectorAll('#timeline rect.span').length,
            text: document.body.textContent,
            boldElements: document.querySelectorAll('b, strong').length,
            scripts: document.querySelectorAll('script').length,
            handlers: [...document.querySelectorAll('*')]
                          .filter(e => [...e.attributes].some(a => a.name.startsWith('on')))
                          .length,
            links: [...document.querySelectorAll('a[href]')].map(a => a.getAttribute('href'))
                       .filter(href => !href.startsWith('#')),
            images: [...document.images].map(image => image.complete ? image.naturalWidth : 0),
            neverWrote: [...document.querySelectorAll('#never-wrote li')]
                            .map(item => item.textContent),
            polls: [...document.querySelectorAll('#polls tbody tr')]
                       .map(row => row.cells[0].textContent + ' ' + row.cells[2].textContent),
            teacher: [...document.querySelectorAll('#teacher li')].map(item => item.textContent),
            transcript: [...document.querySelectorAll('#transcript .line')]
                            .map(line => line.className + '|' + line.textContent)
        }))())"_s)
                  .toMap();
        ASSERT_FALSE(dom.isEmpty()) << "the report's document could not be read";
    }

    static void TearDownTestSuite() {
        page.reset();
        folder.reset();
    }

    // Runs the script in a world of its own (the report's policy lets no script of its own run)
    // and waits for its value.
    static QVariant Evaluate(const QString& script) {
        QVariant value;
        bool done = false;
        page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                            [&](const QVariant& result) {
                                value = result;
                                done = true;
                            });
        for (int waited = 0; !done && waited < 600; ++waited)
            QTest::qWait(50);
        return value;
    }

    static QStringList Strings(const char* key) {
        return dom.value(QString::fromLatin1(key)).toStringList();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QString file;
    static inline std::unique_ptr<QWebEnginePage> page;
    static inline QVariantMap dom;
};

TEST_F(LessonReportPage, ShowsTheLessonAsText) {
    EXPECT_EQ(dom.value(u"title"_s).toString(),
              QStringLiteral("Lesson report: Biology & <Cells>, 2024-03-05"));
    EXPECT_EQ(QFileInfo(file).fileName(),
              QStringLiteral("2024-03-05_10-00 Biology & _Cells_.html"));

    // The attendance table holds what the saved CSV holds, a quoted comma included.
    std::vector<QStringList> rows;
    for (const QVariant& row : dom.value(u"rows"_s).toList())
        rows.push_back(row.toStringList());
    const std::vector<QStringList> expected = {
        {u"First name"_s, u"Last name"_s, u"Present"_s, u"First online"_s, u"Last online"_s,
         u"Minutes online"_s, u"Arrived late"_s, u"Left early"_s},
        {u"Ann"_s, u"Lee"_s, u"yes"_s, u"2024-03-05 10:00:30"_s, u"2024-03-05 10:45:00"_s,
         u"39.5"_s, u"no"_s, u"no"_s},
        {u"<b>Bold</b>"_s, u"Smith"_s, u"yes"_s, u"2024-03-05 10:01:00"_s, u"2024-03-05 10:45:00"_s,
         u"44.0"_s, u"no"_s, u"no"_s},
        {u"Cy"_s, u"Never, Jr."_s, u"no"_s, QString(), QString(), u"0.0"_s, QString(), QString()}};
    EXPECT_EQ(rows, expected);
    // Ann twice, the other student once, Cy never.
    EXPECT_EQ(dom.value(u"spans"_s).toInt(), 3);

    EXPECT_EQ(Strings("neverWrote"), QStringList{u"Cy Never, Jr."_s});
    EXPECT_EQ(Strings("polls"), (QStringList{u"10:10:00 Poll: Yes 1, No 1, no answer 0"_s,
                                             u"10:30:00 Poll: Yes 1, No 0, no answer 1"_s}));
    // What the teacher did, by time, as text; the board and the push also have sections of
    // their own, the push Ann made is not the teacher's.
    EXPECT_EQ(
        Strings("teacher"),
        (QStringList{u"10:02:00 Course material pushed to the class "
                     u"https://example.org/cells?a=1&b=2"_s,
                     u"10:03:00 Meeting sheet sentPurposePlan <b>term</b>Meeting "
                     u"date2024-03-06Agenda1. cells\n2. <script>x</script>Conclusion"_s,
                     u"10:04:00 Push permission granted to <b>Bold</b> Smith"_s,
                     u"10:05:00 Board sent to the class"_s, u"10:06:00 Private talking disabled"_s,
                     u"10:15:00 Board sent to the class"_s}));
    EXPECT_EQ(
        Strings("transcript"),
        (QStringList{u"line c0 bold|[<b>Bold</b> Smith]"_s,
                     u"line c0|He said \"hi\" <script>alert(1)</script>"_s,
                     u"line c1 bold|[Ann Lee in private]"_s, u"line c1|ok"_s,
                     u"line c2 bold italic|[Audio from <b>Bold</b> Smith]"_s, u"line c2|"_s}));
}

TEST_F(LessonReportPage, MakesNothingActiveFromWhatTheClassSent) {
    const QString text = dom.value(u"text"_s).toString();
    EXPECT_TRUE(text.contains(u"<b>Bold</b> Smith"_s));
    EXPECT_TRUE(text.contains(u"javascript:alert(1)"_s));
    EXPECT_TRUE(text.contains(u"http://video.example/x\"onmouseover=\"alert(1)"_s));
    EXPECT_EQ(dom.value(u"boldElements"_s).toInt(), 0);
    EXPECT_EQ(dom.value(u"scripts"_s).toInt(), 0);
    EXPECT_EQ(dom.value(u"handlers"_s).toInt(), 0);
    // Only the web page and the local file became links.
    EXPECT_EQ(Strings("links"), (QStringList{u"https://example.org/cells?a=1&b=2"_s,
                                             u"file:///home/ann/notes.html"_s}));
}

TEST_F(LessonReportPage, ShowsEveryBoardFromInsideTheFile) {
    // Two sent and the one at the end, decoded from the file itself.
    std::vector<int> widths;
    for (const QVariant& width : dom.value(u"images"_s).toList())
        widths.push_back(width.toInt());
    EXPECT_EQ(widths, (std::vector<int>{264, 264, 264}));
}

TEST_F(LessonReportPage, PrintsCourseAndNames) {
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = folder->filePath(u"report.pdf"_s);
    QSignalSpy printed(page.get(), &QWebEnginePage::pdfPrintingFinished);
    page->printToPdf(pdf, LessonReportPageLayout(QLocale()));
    ASSERT_TRUE(printed.wait(60000));
    ASSERT_TRUE(printed.first().at(1).toBool());

    QProcess convert;
    convert.start(pdftotext, {pdf, u"-"_s});
    ASSERT_TRUE(convert.waitForFinished(60000));
    const QString text = QString::fromUtf8(convert.readAllStandardOutput());
    EXPECT_TRUE(text.contains(u"Biology & <Cells>"_s)) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(u"Ann Lee"_s));
    EXPECT_TRUE(text.contains(u"<b>Bold</b> Smith"_s));
}

// The page shows names as they are, also those the attendance file has to write with an
// apostrophe in front, and names the teacher (whose own messages the server hands back like
// anyone's) as the teacher rather than as a stranger.
TEST(LessonReportText, ShowsNamesAsTheyAreAndTheTeacherAsTheTeacher) {
    TStudentList roster;
    for (const auto& [first, last] :
         {std::pair<QByteArray, QByteArray>{"=1+1", "@Home"}, {"-Minus", "+Plus"}}) {
        TStudent& student = roster.Add();
        student.FirstName = first;
        student.LastName = last;
    }
    LessonRecord record;
    record.LessonStarted("Biology", "Tess Teach", roster, Start);
    record.ChatMessage("tess", "TEACH", false); // names match without letter case
    record.ChatMessage("Zed", "Nobody", false);
    record.ChatMessage("=1+1", "@Home", true);
    record.LessonEnded(roster, QImage(), At(30));

    const QString html = QString::fromUtf8(LessonReportHtml(record, At(40)));
    EXPECT_TRUE(html.contains(u"<tr><td>=1+1</td><td>@Home</td><td>no</td>"_s));
    EXPECT_TRUE(html.contains(u"<tr><td>-Minus</td><td>+Plus</td><td>no</td>"_s));
    EXPECT_FALSE(html.contains(u"'=1+1"_s));
    EXPECT_TRUE(html.contains(u">tess TEACH (teacher)<"_s));
    EXPECT_FALSE(html.contains(u"TEACH (not on the class list)"_s));
    EXPECT_TRUE(html.contains(u">Zed Nobody (not on the class list)<"_s));
}

// A made-up language for the attendance table's own words, in markup characters, so a test sees
// which words are translated and that they are escaped like any other text.
class AttendanceWordsTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Attendance") != 0)
            return {};
        return u"<"_s + QString::fromLatin1(source).toUpper() + u">"_s;
    }
};

// Students named like the table's own words keep their names; the file stays English for the
// programs that read it while the page speaks the teacher's language, column for column.
TEST(LessonReportAttendance, FileKeepsEnglishWhileThePageIsTranslated) {
    TStudentList roster;
    for (const auto& [first, last] :
         {std::pair<QByteArray, QByteArray>{"yes", "no"}, {"Present", "First name"}}) {
        TStudent& student = roster.Add();
        student.FirstName = first;
        student.LastName = last;
    }
    LessonRecord record;
    record.LessonStarted("Biology", "Tess Teach", roster, Start);
    roster.Item(1).SetStatusCode(1);
    record.ClassChanged(roster, At(0));
    record.LessonEnded(roster, QImage(), At(30));

    AttendanceWordsTranslator words;
    ASSERT_TRUE(QCoreApplication::installTranslator(&words));
    const QString html = QString::fromUtf8(LessonReportHtml(record, At(40)));
    const QByteArray csv =
        AttendanceCsv(AttendanceRows(record.Roster(), record.Attendance(), At(30), Start));
    QCoreApplication::removeTranslator(&words);

    EXPECT_TRUE(html.contains(
        u"<thead><tr><th scope=\"col\">&lt;FIRST NAME&gt;</th><th scope=\"col\">&lt;LAST "
        u"NAME&gt;</th><th scope=\"col\">&lt;PRESENT&gt;</th><th scope=\"col\">&lt;FIRST "
        u"ONLINE&gt;</th><th scope=\"col\">&lt;LAST ONLINE&gt;</th><th scope=\"col\">&lt;MINUTES "
        u"ONLINE&gt;</th><th scope=\"col\">&lt;ARRIVED LATE&gt;</th><th scope=\"col\">&lt;LEFT "
        u"EARLY&gt;</th></tr></thead>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<tr><td>yes</td><td>no</td><td>&lt;NO&gt;</td><td></td><td></td>"
                              u"<td>0.0</td><td></td><td></td></tr>"_s));
    EXPECT_TRUE(html.contains(u"<tr><td>Present</td><td>First name</td><td>&lt;YES&gt;</td>"
                              u"<td>2024-03-05 10:00:00</td><td>2024-03-05 10:30:00</td>"
                              u"<td>30.0</td><td>&lt;NO&gt;</td><td>&lt;NO&gt;</td></tr>"_s));
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "First name,Last name,Present,First online,Last online,Minutes online,"
                   "Arrived late,Left early\r\n"
                   "yes,no,no,,,0.0,,\r\n"
                   "Present,First name,yes,2024-03-05 10:00:00,2024-03-05 10:30:00,30.0,no,no\r\n");
}

// A busy lesson's transcript alone fills a thousand pages: left out, the report still says how
// many lines it had, and a short transcript goes in unless the teacher says otherwise.
TEST(LessonReportTranscript, LeftOutTheReportSaysHowManyLinesItHad) {
    LessonRecord record;
    ScriptedLesson(record);
    EXPECT_TRUE(TranscriptFitsReport(record));
    const QString without =
        QString::fromUtf8(LessonReportHtml(record, record.End(), {}, {.wholeTranscript = false}));
    EXPECT_TRUE(without.contains(u"<p id=\"transcript-left-out\">The transcript had 6 lines; "
                                 u"they are left out of this report.</p>"_s))
        << without.toStdString();
    EXPECT_FALSE(without.contains(u"class=\"line"_s));
    EXPECT_TRUE(QString::fromUtf8(LessonReportHtml(record, record.End()))
                    .contains(u"He said &quot;hi&quot;"_s));

    for (std::size_t i = 0; i < ShortTranscriptLines - 6; ++i)
        record.TranscriptLine(u"more"_s, 0, false, false);
    EXPECT_TRUE(TranscriptFitsReport(record));
    record.TranscriptLine(u"one too many"_s, 0, false, false);
    EXPECT_FALSE(TranscriptFitsReport(record));
}

// Each line of the report's transcript says when it came, as the window's tool tip does; a line
// whose time is not known says nothing of it.
TEST(LessonReportTranscript, EachLineShowsTheTimeItCame) {
    LessonRecord record;
    record.LessonStarted("Math", "Tina Teach", TStudentList(), At(0));
    record.TranscriptLine(u"[Tom Reed]"_s, 0, true, false, At(5, 5));
    record.TranscriptLine(u"<b>not bold</b>"_s, 0, false, false, At(5, 7));
    record.TranscriptLine(u"no time"_s, 0, false, false);
    const QString html = QString::fromUtf8(LessonReportHtml(record, At(10)));
    const auto clock = [](const QDateTime& at) { return at.toString(u"HH:mm:ss"_s); };
    EXPECT_TRUE(html.contains(
        u"<div class=\"line c0 bold\"><time>%1</time> [Tom Reed]</div>"_s.arg(clock(At(5, 5)))))
        << html.toStdString();
    EXPECT_TRUE(html.contains(
        u"<div class=\"line c0\"><time>%1</time> &lt;b&gt;not bold&lt;/b&gt;</div>"_s.arg(
            clock(At(5, 7)))));
    EXPECT_TRUE(html.contains(u"<div class=\"line c0\">no time</div>"_s));
}

TEST(LessonReportPaper, IsLetterInTheUnitedStatesAndCanadaOnly) {
    const std::pair<const char*, QPageSize::PageSizeId> cases[] = {{"en_US", QPageSize::Letter},
                                                                   {"fr_CA", QPageSize::Letter},
                                                                   {"en_GB", QPageSize::A4},
                                                                   {"de_DE", QPageSize::A4}};
    for (const auto& [locale, size] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(LessonReportPageLayout(QLocale(QString::fromLatin1(locale))).pageSize().id(),
                  size);
    }
}

} // namespace
