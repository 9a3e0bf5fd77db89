// The lesson archive on real SQLite files: the report rebuilt from it alone, the search, the
// term's attendance, removing lessons, and the files it meets that are not what they should be.

#include "ArchiveFixture.h"

#include "report/LessonReport.h"
#include "session/Config.h"

#include "QtPrinters.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <tuple>

namespace {

using namespace std::chrono_literals;

// Gives each test its own temporary folder, removed with its contents when the Archive goes out of
// scope. `dir` is declared before `file`, so the folder exists and has a path by the time `file`
// is built from it.
struct Archive {
    QTemporaryDir dir;
    QString file = ArchiveFile(dir.path());
};

// A lively lesson: every kind of call, a class list that changes people halfway, a sender who
// is not on it, calls that change nothing but their time.
void LivelyLesson(BothRecords& both, bool end) {
    const QDateTime start = At(2026, 3, 2, 9, 0);
    // Four people on the class list. Per the count checked in the replay test, a non-zero status
    // counts as being online, so the fourth person, at 0 here and never changed later, is never
    // present.
    TStudentList roster = Roster({{"Ann Lee", 1}, {"Bob Ray", 0}, {"Cy Park", 3}, {"Di Moe", 0}});
    both.LessonStarted("Biology 1", "Tina Teach", roster, start);
    // Two transcript lines share one moment with different flags and colours. The second line
    // carries markup and an ampersand, so the report must escape them the same way from both
    // records.
    both.TranscriptLine(QStringLiteral("[Ann Lee]"), 0, true, false, start.addSecs(5));
    both.TranscriptLine(QStringLiteral("Hello <b>all</b> & more"), 0x00FF00, false, true,
                        start.addSecs(5));
    both.ChatMessage("Ann", "Lee", false, start.addSecs(5));
    // The same sender again, differing only in case, with the other flag set. Together with the
    // outsider below and the one chat after the class list changes, this gives the four messages
    // the replay test expects.
    both.ChatMessage("ann", "LEE", true, start.addSecs(6));
    both.ChatMessage("Zed", "Outsider", false, start.addSecs(7));
    // Halfway through, the second person comes online (status 5) and the third goes to 0.
    roster.Item(1).Status = 5;
    roster.Item(2).Status = 0;
    both.ClassChanged(roster, start.addSecs(60));
    // Sending an unchanged list is a case of its own: the archive must replay it so the report is
    // the same as the live one.
    both.ClassChanged(roster, start.addSecs(90)); // nothing changed
    both.PollFinished({start.addSecs(100), start.addSecs(160), 2, 1, 1});
    both.CoursePush(start.addSecs(200), true, "Teacher", "https://example.org/a", "", "");
    // One push with empty media fields and one with both filled, sent by a student rather than the
    // teacher.
    both.CoursePush(start.addSecs(210), false, "Bob Ray", "file:///tmp/x.html", "a.mp3", "v.mp4");
    both.BoardSent(Board(Qt::red), start.addSecs(300));
    // An empty image: the boards query later expects this row to have no PNG but the same records
    // text as the first board.
    both.BoardSent(QImage(), start.addSecs(310));
    // Kept in the archive only: the report does not show a board that arrived.
    both.archive.Board(Board(Qt::green), QStringLiteral("3$$$0$$$1$$$1$$$9$$$9"), false,
                       start.addSecs(320));
    // 330 s after a nine o'clock start is 9:05:30, the time read back from meeting_sheets.
    both.MeetingSheetSent(start.addSecs(330), QStringLiteral("Plan"), QStringLiteral("2026-03-02"),
                          QStringLiteral("1. <b>x</b>"), QStringLiteral("Done"));
    // Two of the four teacher actions name a person, one of them in markup, and two do not. The
    // report must render the optional name identically after replay.
    both.TeacherActed(start.addSecs(340), TeacherActionKind::PushPermission, true,
                      QStringLiteral("Bob Ray"));
    both.TeacherActed(start.addSecs(345), TeacherActionKind::PrivateTalk, true);
    both.TeacherActed(start.addSecs(350), TeacherActionKind::ImagePermission, false,
                      QStringLiteral("<i>Cy</i> Park"));
    both.TeacherActed(start.addSecs(355), TeacherActionKind::OnlyToTeacher, false);
    // Another class list: other people, some the same.
    TStudentList other = Roster({{"Bob Ray", 2}, {"Eve Nu", 1}});
    // A second class list that shares one person with the first and brings in one new person, who
    // then chats.
    both.ClassChanged(other, start.addSecs(400));
    both.ChatMessage("Eve", "Nu", false, start.addSecs(410));
    // Thirty lines one second apart from 420 s on, with varied colours and flag pairs. Adding the
    // two earlier lines gives the 32 transcript rows checked later.
    for (int i = 0; i < 30; ++i)
        both.TranscriptLine(QStringLiteral("line %1").arg(i), i * 1000, i % 2 == 0, i % 3 == 0,
                            start.addSecs(420 + i));
    other.Item(0).Status = 0;
    both.ClassChanged(other, start.addSecs(1200));
    // The record's last moment is this 1500 s call, so `LastMoment` must count an unchanged list
    // too. With `end` set, the close at 2400 s (forty minutes) comes after it.
    both.ClassChanged(other, start.addSecs(1500)); // the latest moment, nothing changed
    if (end)
        both.LessonEnded(other, Board(Qt::blue), start.addSecs(2400));
}

// Runs once with the lesson ended and once with it still running. Each run feeds the same calls to
// the live record and the writer, then rebuilds a record from the file alone and demands
// byte-equal report HTML.
TEST(ArchiveReplay, RebuildsTheReportOfTheLiveRecord) {
    for (const bool end : {true, false}) {
        SCOPED_TRACE(end ? "ended" : "running");
        Archive archive;
        LessonRecord live;
        ArchiveWriter writer(archive.file);
        writer.Start();
        BothRecords both{live, writer};
        LivelyLesson(both, end);
        // The writer works in the background. The file is read through a second connection, so
        // everything queued must be written before the check starts.
        ASSERT_TRUE(writer.Flush(10s));

        OpenedArchive opened(archive.file);
        ASSERT_EQ(opened.opening.state, ArchiveOpenState::Ready)
            << opened.opening.error.toStdString();
        const std::vector<ArchivedLesson> lessons = ListLessons(opened.db(), nullptr);
        ASSERT_EQ(lessons.size(), 1u);
        QString error;
        const std::optional<LessonRecord> replayed =
            ReplayLesson(opened.db(), lessons[0].id, &error);
        ASSERT_TRUE(replayed) << error.toStdString();
        // Both reports are rendered with one fixed `now`, since `now` is an input to the report.
        const QDateTime now = At(2026, 3, 2, 11, 0);
        EXPECT_EQ(LessonReportHtml(*replayed, now), LessonReportHtml(live, now));
        EXPECT_EQ(replayed->LastMoment(), live.LastMoment());

        EXPECT_EQ(lessons[0].course, QStringLiteral("Biology 1"));
        EXPECT_EQ(lessons[0].how, QLatin1String(end ? "closed" : "running"));
        // A running lesson has no end, so a null QDateTime is expected rather than the
        // forty-minute mark.
        EXPECT_EQ(lessons[0].end, end ? At(2026, 3, 2, 9, 40) : QDateTime());
        // Ann, Cy, Bob and Eve were online at some time; Di never was.
        EXPECT_EQ(lessons[0].present, 4);
        EXPECT_EQ(lessons[0].messages, 4);
        EXPECT_EQ(LessonTranscript(opened.db(), lessons[0].id, nullptr).size(), 32u);
        // The report leaves out the board that arrived, so boards are checked straight from the
        // table, in insertion order.
        QSqlQuery kept(opened.db());
        ASSERT_TRUE(kept.exec(
            QStringLiteral("SELECT sent, records, png IS NOT NULL FROM boards ORDER BY seq")));
        std::vector<std::tuple<bool, QString, bool>> boards;
        while (kept.next())
            boards.emplace_back(kept.value(0).toBool(), kept.value(1).toString(),
                                kept.value(2).toBool());
        // The two sent boards carry the same records text, and only the empty image lacks a PNG.
        // The received board keeps the records text passed at the call and its sent flag false.
        EXPECT_EQ(boards, (std::vector<std::tuple<bool, QString, bool>>{
                              {true, QStringLiteral("3$$$1$$$2$$$2$$$60$$$40"), true},
                              {true, QStringLiteral("3$$$1$$$2$$$2$$$60$$$40"), false},
                              {false, QStringLiteral("3$$$0$$$1$$$1$$$9$$$9"), true}}));
        ASSERT_TRUE(kept.exec(
            QStringLiteral("SELECT at, purpose, date, agenda, conclusion FROM meeting_sheets")));
        ASSERT_TRUE(kept.next());
        EXPECT_EQ(TimeFromStore(kept.value(0)), At(2026, 3, 2, 9, 5, 30));
        EXPECT_EQ(kept.value(3).toString(), QStringLiteral("1. <b>x</b>"));
        EXPECT_EQ(kept.value(4).toString(), QStringLiteral("Done"));
    }
}

// Only one lesson exists, so id 99 is unknown. Both the replay and the lookup must report it as
// absent, not as an empty lesson.
TEST(ArchiveReplay, TellsOfALessonThatIsNotThere) {
    Archive archive;
    {
        // The writer lives in an inner block. Like the tests below, this one expects all it was
        // handed to be readable once it is destroyed.
        ArchiveWriter writer(archive.file);
        writer.Start();
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "Art", At(2026, 3, 2, 9, 0), QStringLiteral("hello"));
    }
    OpenedArchive opened(archive.file);
    QString error;
    EXPECT_FALSE(ReplayLesson(opened.db(), 99, &error));
    EXPECT_FALSE(FindLesson(opened.db(), 99, &error));
}

// The search folds case and accents on both sides. All words in a query must occur in one line
// ("lait noir" spans two lessons and finds nothing). Quotes, operators and `*` are searched as
// plain text, never as query syntax.
TEST(ArchiveSearch, FindsWordsWhateverTheirCaseAndAccents) {
    Archive archive;
    {
        ArchiveWriter writer(archive.file);
        writer.Start();
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "French", At(2026, 3, 2, 9, 0), QStringLiteral("Un café au lait"));
        PlainLesson(both, "French", At(2026, 3, 3, 9, 0), QStringLiteral("CAFE noir, naïve"));
        PlainLesson(both, "French", At(2026, 3, 4, 9, 0),
                    QStringLiteral("Ein \"Zitat\" AND NEAR(x) *"));
    }
    OpenedArchive opened(archive.file);
    const struct {
        const char* query;
        std::vector<QString> found; // newest first
    } cases[] = {
        {"cafe", {QStringLiteral("CAFE noir, naïve"), QStringLiteral("Un café au lait")}},
        {"CAFÉ", {QStringLiteral("CAFE noir, naïve"), QStringLiteral("Un café au lait")}},
        {"NAIVE", {QStringLiteral("CAFE noir, naïve")}},
        {"naïve café", {QStringLiteral("CAFE noir, naïve")}},
        {"café lait", {QStringLiteral("Un café au lait")}},
        {"lait noir", {}},
        // The search's own syntax in the words is taken as words.
        {"\"zitat", {QStringLiteral("Ein \"Zitat\" AND NEAR(x) *")}},
        {"and near", {QStringLiteral("Ein \"Zitat\" AND NEAR(x) *")}},
        {"*", {}},
        {"tea", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        QString error;
        std::vector<QString> found;
        // Hit texts are kept in the order returned, so each case also checks the newest-first
        // ordering.
        for (const TranscriptHit& hit :
             SearchTranscripts(opened.db(), QString::fromUtf8(c.query), &error))
            found.push_back(hit.text);
        // Even queries made only of syntax characters must give an empty error, not a failed
        // statement.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(found, c.found);
    }
    const std::vector<TranscriptHit> hits =
        SearchTranscripts(opened.db(), QStringLiteral("cafe"), nullptr);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].sender, QStringLiteral("Ann Lee"));
    EXPECT_EQ(hits[0].at, At(2026, 3, 3, 9, 1));
    // The older hit belongs to the last lesson listed, so `ListLessons` also runs newest first.
    EXPECT_EQ(hits[1].lessonId, ListLessons(opened.db(), nullptr).back().id);
}

// The columns cover only this course's lessons whose day falls within the range, both ends
// included. The other course's lesson is left out, and so is the Math lesson a week after the end.
TEST(ArchiveAttendance, ListsTheTermOfOneCourse) {
    Archive archive;
    {
        ArchiveWriter writer(archive.file);
        writer.Start();
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("one"));
        PlainLesson(both, "Art", At(2026, 3, 3, 9, 0), QStringLiteral("other course"));
        // Bob is away, Cy stays online until the end (50 minutes).
        TStudentList roster = Roster({{"Ann Lee", 1}, {"Bob Ray", 0}, {"Cy Park", 1}});
        // The second person is away for this lesson, so their cell stays blank rather than 0.0.
        // The third stays online for the whole 50 minutes.
        both.LessonStarted("Math", "Tina Teach", roster, At(2026, 3, 9, 9, 0));
        both.LessonEnded(roster, QImage(), At(2026, 3, 9, 9, 50));
        // A newcomer on the class list who comes for 15 minutes and 30 seconds.
        roster = Roster({{"Ann Lee", 1}, {"Dan Oak", 1}});
        both.LessonStarted("Math", "Tina Teach", roster, At(2026, 3, 16, 9, 0));
        roster.Item(1).Status = 0;
        // The newcomer goes offline 15 min 30 s after the start, which prints as 15.5. The first
        // person stays until the end at 45 minutes.
        both.ClassChanged(roster, At(2026, 3, 16, 9, 15, 30));
        both.LessonEnded(roster, QImage(), At(2026, 3, 16, 9, 45));
        PlainLesson(both, "Math", At(2026, 3, 23, 9, 0), QStringLiteral("after the term"));
    }
    OpenedArchive opened(archive.file);
    QString error;
    const QByteArray csv = TermAttendanceCsv(opened.db(), QStringLiteral("Math"), QDate(2026, 3, 1),
                                             QDate(2026, 3, 16), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The file opens with a UTF-8 byte order mark and uses CRLF line ends. Each lesson's start is
    // a column of minutes with one decimal. The last column counts non-blank cells: the first
    // person has 3, the newcomer 1.
    EXPECT_EQ(csv, QByteArray("\xEF\xBB\xBF"
                              "First name,Last name,2026-03-02 09:00:00,2026-03-09 09:00:00,"
                              "2026-03-16 09:00:00,Lessons attended\r\n"
                              "Ann,Lee,45.0,50.0,45.0,3\r\n"
                              "Bob,Ray,45.0,,,1\r\n"
                              "Cy,Park,20.0,50.0,,2\r\n"
                              "Dan,Oak,,,15.5,1\r\n"));
    // Open ends take every lesson of the course.
    const QByteArray all =
        TermAttendanceCsv(opened.db(), QStringLiteral("Math"), QDate(), QDate(), &error);
    EXPECT_TRUE(all.contains("2026-03-23 09:00:00")) << all.constData();
    EXPECT_FALSE(all.contains("2026-03-03")) << all.constData();
}

// Whether any trace of `word` is left: in the lessons read back, in the search index's own
// list of terms, or in the bytes of the files.
void ExpectNoTrace(const QString& file, const QString& word) {
    OpenedArchive opened(file);
    EXPECT_TRUE(SearchTranscripts(opened.db(), word, nullptr).empty());
    QSqlQuery vocabulary(opened.db());
    ASSERT_TRUE(vocabulary.exec(QStringLiteral(
        "CREATE VIRTUAL TABLE temp.terms USING fts5vocab(main, transcript_fts, 'row')")));
    ASSERT_TRUE(vocabulary.exec(
        QStringLiteral("SELECT count(*) FROM temp.terms WHERE term = '%1'").arg(word.toLower())));
    ASSERT_TRUE(vocabulary.next());
    EXPECT_EQ(vocabulary.value(0).toInt(), 0);
    // The statement is released first so that closing the connection leaves nothing open on the
    // files while their bytes are read.
    vocabulary.finish();
    opened.connection.Close();
    // The main file and its `-wal` log are both scanned raw, for the word as given and in lower
    // case, so a copy left in a freed page or in the log would also be caught.
    for (const char* suffix : {"", "-wal"}) {
        const QByteArray bytes = FileBytes(file + QLatin1String(suffix));
        EXPECT_FALSE(bytes.contains(word.toUtf8())) << suffix;
        EXPECT_FALSE(bytes.contains(word.toLower().toUtf8())) << suffix;
    }
}

TEST(ArchiveForget, LeavesNoTraceOfTheLesson) {
    Archive archive;
    const QDateTime now = QDateTime::currentDateTime();
    {
        ArchiveWriter writer(archive.file);
        writer.Start();
        LessonRecord live;
        BothRecords both{live, writer};
        // Times are relative to the real clock because the retention step below measures age from
        // the present: 40 days is past a 30-day limit, while 2 and 1 days are not.
        PlainLesson(both, "Math", now.addDays(-40), QStringLiteral("Ancient Xylophonics"));
        PlainLesson(both, "Math", now.addDays(-2), QStringLiteral("Secret Quarkbeetle"));
        PlainLesson(both, "Math", now.addDays(-1), QStringLiteral("Plain words"));
    }
    qint64 secret = 0;
    {
        OpenedArchive opened(archive.file);
        ASSERT_EQ(SearchTranscripts(opened.db(), QStringLiteral("quarkbeetle"), nullptr).size(),
                  1u);
        // The lesson is found through the search index, so the id is the one the index points at.
        secret = SearchTranscripts(opened.db(), QStringLiteral("quarkbeetle"), nullptr)[0].lessonId;
        QString error;
        EXPECT_TRUE(ForgetLesson(opened.db(), archive.file, secret, &error)) << error.toStdString();
        // Forgetting the same id twice must fail and set an error, not succeed silently.
        EXPECT_FALSE(ForgetLesson(opened.db(), archive.file, secret, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(FindLesson(opened.db(), secret, nullptr));
        // Every table that holds lesson rows is checked for leftovers of this id.
        for (const char* table : {"class_lists", "status_changes", "chat_messages", "transcript",
                                  "polls", "course_pushes", "boards", "meeting_sheets"}) {
            QSqlQuery left(opened.db());
            ASSERT_TRUE(left.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE lesson_id = %2")
                                      .arg(QLatin1String(table))
                                      .arg(secret)));
            ASSERT_TRUE(left.next());
            EXPECT_EQ(left.value(0).toInt(), 0) << table;
        }
    }
    ExpectNoTrace(archive.file, QStringLiteral("Quarkbeetle"));

    // Kept for 30 days: the lesson of 40 days ago goes when the archive is next opened.
    {
        // A keep-days limit of 30 applied while opening removes the 40-day-old lesson, and `Ready`
        // reports one lesson forgotten. Of the three lessons, one is forgotten by hand, one by
        // age, and one is left.
        ArchiveWriter writer(archive.file, 30);
        QSignalSpy ready(&writer, &ArchiveWriter::Ready);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.Start();
        WaitUntilOpen(writer, ready, failed);
        ASSERT_EQ(ready.size(), 1);
        EXPECT_EQ(ready[0][0].value<ArchiveReady>().forgotten, 1);
    }
    ExpectNoTrace(archive.file, QStringLiteral("Xylophonics"));
    OpenedArchive opened(archive.file);
    ASSERT_EQ(ListLessons(opened.db(), nullptr).size(), 1u);
    EXPECT_EQ(SearchTranscripts(opened.db(), QStringLiteral("plain"), nullptr).size(), 1u);
}

// The writer stays alive with its lesson started, so that lesson counts as being recorded.
TEST(ArchiveForget, KeepsALessonThatIsBeingRecorded) {
    Archive archive;
    ArchiveWriter writer(archive.file);
    writer.Start();
    LessonRecord live;
    BothRecords both{live, writer};
    both.LessonStarted("Math", "Tina Teach", Roster({{"Ann Lee", 1}}), At(2026, 3, 2, 9, 0));
    ASSERT_TRUE(writer.Flush(10s));
    OpenedArchive opened(archive.file);
    QString error;
    EXPECT_FALSE(ForgetLesson(opened.db(), archive.file, writer.CurrentLesson(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("being recorded"))) << error.toStdString();
    // `LessonIsRunning` takes the file path and id, not a connection, and must see the writer's
    // lesson as running.
    EXPECT_TRUE(LessonIsRunning(archive.file, writer.CurrentLesson()));
    // Nor is it taken for interrupted while its program lives.
    EXPECT_TRUE(CloseInterruptedLessons(opened.db(), archive.file, &error).empty());
    EXPECT_EQ(ListLessons(opened.db(), nullptr)[0].how, QStringLiteral("running"));
}

TEST(ArchiveDamage, KeepsADamagedFileAsideByteForByte) {
    // A good archive with one page overwritten in the middle of its data.
    QByteArray trashed;
    {
        Archive good;
        {
            ArchiveWriter writer(good.file);
            writer.Start();
            LessonRecord live;
            BothRecords both{live, writer};
            // Twenty lessons of about 1200 characters each make the file larger than eight
            // 4096-byte pages, so the overwritten page lies well inside the data.
            for (int i = 0; i < 20; ++i)
                PlainLesson(both, "Math", At(2026, 3, 2, 9, i),
                            QStringLiteral("words ").repeated(200));
        }
        trashed = FileBytes(good.file);
        ASSERT_GT(trashed.size(), 4096 * 8);
        // The fifth 4096-byte page is overwritten with bytes that vary along the page, so the
        // header stays intact while a data page no longer makes sense.
        for (qsizetype i = 4096 * 4; i < 4096 * 5; ++i)
            trashed[i] = char(0xA5 ^ (i & 0xFF));
    }
    const struct {
        const char* name;
        QByteArray bytes;
        bool withLog;
    } cases[] = {
        {"not a database", QByteArray("These are the teacher's notes, not a database.\n"), true},
        {"a page overwritten", trashed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Archive archive;
        {
            QFile file(archive.file);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const QByteArray log("a log of no database");
        if (c.withLog) {
            QFile file(archive.file + QLatin1String("-wal"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(log);
        }
        ArchiveWriter writer(archive.file);
        QSignalSpy ready(&writer, &ArchiveWriter::Ready);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.Start();
        WaitUntilOpen(writer, ready, failed);
        // A damaged archive is not a failure: the writer must reach `Ready`, having moved the file
        // aside under a `.damaged-` name and started a new one at the same path.
        ASSERT_EQ(ready.size(), 1)
            << (failed.isEmpty() ? "" : failed[0][0].toString().toStdString());
        const QString kept = ready[0][0].value<ArchiveReady>().damagedKeptAs;
        EXPECT_TRUE(
            QFileInfo(kept).fileName().startsWith(QStringLiteral("lessons.sqlite.damaged-")))
            << kept.toStdString();
        // The copy kept aside must equal the bytes written, with nothing repaired or truncated.
        EXPECT_EQ(FileBytes(kept), c.bytes);
        if (c.withLog) {
            EXPECT_EQ(FileBytes(kept + QLatin1String("-wal")), log);
        }

        // The new archive takes lessons.
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("fresh"));
        ASSERT_TRUE(writer.Flush(10s));
        OpenedArchive opened(archive.file);
        EXPECT_EQ(ListLessons(opened.db(), nullptr).size(), 1u);
    }
}

// A folder where the file should be cannot be moved aside like a damaged file. The writer must
// fail once, naming the path, and leave the folder in place.
TEST(ArchiveDamage, AFolderInThePlaceOfTheFileIsAClearErrorAndTheLessonGoesOn) {
    Archive archive;
    ASSERT_TRUE(QDir().mkpath(archive.file));
    ArchiveWriter writer(archive.file);
    QSignalSpy ready(&writer, &ArchiveWriter::Ready);
    QSignalSpy failed(&writer, &ArchiveWriter::Failed);
    writer.Start();
    WaitUntilOpen(writer, ready, failed);
    ASSERT_EQ(failed.size(), 1);
    const QString reason = failed[0][0].toString();
    EXPECT_TRUE(reason.contains(archive.file)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("other than a file"))) << reason.toStdString();
    EXPECT_TRUE(ready.isEmpty());
    // Calls after the failure cost nothing and say nothing more.
    LessonRecord live;
    BothRecords both{live, writer};
    // After the failure, calls are still accepted and the lesson carries on. Nothing is written,
    // so `Flush` returns false and no second `Failed` is emitted.
    PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("lost"));
    EXPECT_FALSE(writer.Flush(10s));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(QFileInfo(archive.file).isDir());

    OpenedArchive opened(archive.file);
    EXPECT_EQ(opened.opening.state, ArchiveOpenState::Failed);
    EXPECT_FALSE(opened.opening.error.isEmpty());
}

// The file is built by hand in WAL mode with a user_version one above the one this program knows.
// When the block ends and the last connection closes, SQLite moves the log's contents into the
// main file, so `before` holds the whole table.
TEST(ArchiveDamage, LeavesANewerArchiveUntouched) {
    Archive archive;
    {
        ArchiveConnection connection;
        connection.Db().setDatabaseName(archive.file);
        ASSERT_TRUE(connection.Db().open());
        QSqlQuery query(connection.Db());
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE lessons (id INTEGER PRIMARY KEY, "
                                              "what TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO lessons (what) VALUES ('future')")));
        ASSERT_TRUE(
            query.exec(QStringLiteral("PRAGMA user_version=%1").arg(ArchiveSchemaVersion + 1)));
    }
    const QByteArray before = FileBytes(archive.file);
    ASSERT_FALSE(before.isEmpty());
    {
        // A keep-days limit of 1 is given, so that a retention step, had the writer gone on to run
        // one, would have had something to do.
        ArchiveWriter writer(archive.file, 1);
        QSignalSpy ready(&writer, &ArchiveWriter::Ready);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.Start();
        WaitUntilOpen(writer, ready, failed);
        ASSERT_EQ(failed.size(), 1);
        EXPECT_TRUE(failed[0][0].toString().contains(QStringLiteral("newer version")));
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("not written"));
        EXPECT_FALSE(writer.Flush(10s));
    }
    {
        OpenedArchive opened(archive.file);
        EXPECT_EQ(opened.opening.state, ArchiveOpenState::TooNew);
        EXPECT_FALSE(opened.connection.IsOpen());
    }
    // The newer file must be left byte for byte, with no log, shared-memory file or damaged copy
    // left beside it in the folder.
    EXPECT_EQ(FileBytes(archive.file), before);
    EXPECT_EQ(QDir(archive.dir.path()).entryList(QDir::Files), QStringList{ArchiveFileName});
}

TEST(ArchiveFile, IsMadeForItsOwnerOnlyAndUpgradedFromAnEmptyFile) {
    Archive archive;
    {
        ArchiveWriter writer(archive.file);
        QSignalSpy ready(&writer, &ArchiveWriter::Ready);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.Start();
        WaitUntilOpen(writer, ready, failed);
        ASSERT_EQ(ready.size(), 1);
    }
    // Masking out the owner and user read/write bits must leave nothing, so no group or other
    // permission may be set on a file the writer created.
    EXPECT_EQ(QFileInfo(archive.file).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    OpenedArchive opened(archive.file);
    ASSERT_EQ(opened.opening.state, ArchiveOpenState::Ready);
    EXPECT_EQ(ArchiveVersion(opened.db()), ArchiveSchemaVersion);
    QSqlQuery mode(opened.db());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    // The journal mode is checked through a fresh connection, so WAL must be stored in the file
    // itself, not only set on the writer's own connection.
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
}

// A snapshot of the database and its log as a crash at one moment would leave them: the log
// is read while the database file stays as it was, or read again.
bool Snapshot(const QString& file, const QString& into) {
    // The main file is read before and after the log. If it changed in between, the pair is
    // discarded and read again, up to 50 times. The log read may then be newer than the main file,
    // as a crash at that moment would leave them, but never older.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const QByteArray before = FileBytes(file);
        const QByteArray log = FileBytes(file + QLatin1String("-wal"));
        if (FileBytes(file) != before)
            continue;
        // Copies from an earlier call are removed first, so a stale log can never sit beside a
        // fresh main file.
        QFile::remove(into);
        QFile::remove(into + QLatin1String("-wal"));
        QFile db(into);
        QFile wal(into + QLatin1String("-wal"));
        return db.open(QIODevice::WriteOnly) && db.write(before) == before.size() &&
               wal.open(QIODevice::WriteOnly) && wal.write(log) == log.size();
    }
    return false;
}

// Twelve rounds each hand 400 lines, 4800 in all, and copy the files while the writer may still be
// busy. Only rounds 0, 3, 6 and 9 wait for a flush first.
TEST(ArchiveDurability, CopiesTakenWhileALessonIsWrittenHoldAPrefixOfIt) {
    Archive archive;
    QTemporaryDir copies;
    ArchiveWriter writer(archive.file);
    writer.Start();
    LessonRecord live;
    BothRecords both{live, writer};
    const QDateTime start = At(2026, 3, 2, 9, 0);
    both.LessonStarted("Math", "Tina Teach", Roster({{"Ann Lee", 1}}), start);
    ASSERT_TRUE(writer.Flush(10s));
    int handed = 0;
    std::vector<int> seen;
    for (int copy = 0; copy < 12; ++copy) {
        for (int i = 0; i < 400; ++i, ++handed)
            both.TranscriptLine(QStringLiteral("n%1").arg(handed), 0, false, false,
                                start.addMSecs(handed));
        if (copy % 3 == 0)
            writer.Flush(10s);
        const QString into = copies.filePath(QStringLiteral("copy%1.sqlite").arg(copy));
        // Each copy must open, pass `quick_check`, and hold lines n0 to n(k-1) in order for some
        // k. The k seen across copies must never decrease.
        ASSERT_TRUE(Snapshot(archive.file, into));

        OpenedArchive opened(into);
        ASSERT_EQ(opened.opening.state, ArchiveOpenState::Ready)
            << opened.opening.error.toStdString();
        QSqlQuery check(opened.db());
        ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA quick_check")) && check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
        const std::vector<ArchivedLesson> lessons = ListLessons(opened.db(), nullptr);
        ASSERT_EQ(lessons.size(), 1u);
        const std::vector<ArchivedLine> lines =
            LessonTranscript(opened.db(), lessons[0].id, nullptr);
        for (std::size_t i = 0; i < lines.size(); ++i)
            ASSERT_EQ(lines[i].text, QStringLiteral("n%1").arg(i)) << "copy " << copy;
        // The search index holds the same lines.
        if (!lines.empty()) {
            const QString last = lines.back().text;
            EXPECT_EQ(SearchTranscripts(opened.db(), last, nullptr).size(), 1u)
                << last.toStdString();
        }
        seen.push_back(static_cast<int>(lines.size()));
    }
    ASSERT_TRUE(writer.Flush(10s));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.back(), 0);
}

// Writing a plain lesson leaves no current lesson (id 0). The next lesson gets a positive id of
// its own and is listed first, as the newest.
TEST(ArchiveWriter, EndsOneLessonAndStartsTheNextWithItsOwnLock) {
    Archive archive;
    ArchiveWriter writer(archive.file);
    writer.Start();
    LessonRecord first;
    BothRecords both{first, writer};
    PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("first"));
    ASSERT_TRUE(writer.Flush(10s));
    EXPECT_EQ(writer.CurrentLesson(), 0);
    LessonRecord second;
    BothRecords next{second, writer};
    next.LessonStarted("Art", "Tina Teach", Roster({{"Ann Lee", 1}}), At(2026, 3, 2, 10, 0));
    ASSERT_TRUE(writer.Flush(10s));
    const qint64 running = writer.CurrentLesson();
    EXPECT_GT(running, 0);
    OpenedArchive opened(archive.file);
    const std::vector<ArchivedLesson> lessons = ListLessons(opened.db(), nullptr);
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[0].id, running);
    EXPECT_EQ(lessons[0].how, QStringLiteral("running"));
    EXPECT_EQ(lessons[1].how, QStringLiteral("closed"));
    EXPECT_FALSE(LessonIsRunning(archive.file, lessons[1].id));
    EXPECT_TRUE(LessonIsRunning(archive.file, running));
    // An end reason given to `LessonEnded` is what the list shows as `how`, here "link-lost"
    // instead of "closed".
    writer.LessonEnded(Roster({{"Ann Lee", 0}}), QImage(), At(2026, 3, 2, 10, 30),
                       QLatin1String(LessonEnd::LinkLost));
    ASSERT_TRUE(writer.Flush(10s));
    EXPECT_FALSE(LessonIsRunning(archive.file, running));
    // The connection opened before the end reads the new state once the writer has flushed.
    EXPECT_EQ(ListLessons(opened.db(), nullptr)[0].how, QStringLiteral("link-lost"));
}

} // namespace

namespace {

// A missing file or section gives kept lessons with no age limit (0). Section and key names match
// in any case and allow spaces around `=`. "0" and "off" disable the archive, "yes" enables it. A
// negative or non-numeric KeepDays falls back to 0.
TEST(ArchiveConfig, ReadsWhetherAndHowLongLessonsAreKept) {
    const struct {
        const char* ini; // nullptr: no file
        bool enabled;
        int keepDays;
    } cases[] = {
        {nullptr, true, 0},
        {"[NameServer]\nHost=x\n", true, 0},
        {"[Archive]\nEnabled=0\nKeepDays=30\n", false, 30},
        {"[archive]\nenabled = off\n", false, 0},
        {"[Archive]\nEnabled=yes\nKeepDays=-5\n", true, 0},
        {"[Archive]\nKeepDays=a week\n", true, 0},
        {"[Archive]\nKeepDays=365\n", true, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "no file");
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("config_teacher.ini"));
        if (c.ini) {
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.ini);
        }
        const ArchiveConfig config = ReadArchiveConfig(ini);
        EXPECT_EQ(config.Enabled, c.enabled);
        EXPECT_EQ(config.KeepDays, c.keepDays);
    }
}

} // namespace

namespace {

TEST(ArchiveWriter, GivesUpRatherThanHoldALessonTheDiskCannotTake) {
    // A QString holds 16-bit units, so each line of 1 << 20 characters counts as 2 MiB. That is
    // why the case divides `MaxQueuedBytes` by 2 << 20.
    const QString megabytes(1 << 20, QLatin1Char('x')); // one text shared by every call
    const struct {
        const char* name;
        QString line;
        std::size_t most; // calls it may take before it gives up
    } cases[] = {
        {"long lines", megabytes, ArchiveWriter::MaxQueuedBytes / (std::size_t{2} << 20) + 1},
        {"many lines", QStringLiteral("x"), ArchiveWriter::MaxQueued + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Archive archive;
        // Not started: nothing is written, as on a disk that stalls.
        ArchiveWriter writer(archive.file);
        QSignalSpy failed(&writer, &ArchiveWriter::Failed);
        writer.LessonStarted("Math", "Tina Teach", Roster({{"Ann Lee", 1}}), At(2026, 3, 2, 9, 0));
        std::size_t handed = 0;
        // The loop stops at the first `Failed` or after `most + 1` calls. `handed` counts the
        // calls made, including the one that caused the failure.
        for (; failed.isEmpty() && handed <= c.most; ++handed)
            writer.TranscriptLine(c.line, 0, false, false, At(2026, 3, 2, 9, 1),
                                  QStringLiteral("Ann Lee"), QStringLiteral("ALL"));
        ASSERT_EQ(failed.size(), 1);
        EXPECT_LE(handed, c.most);
        EXPECT_TRUE(failed[0][0].toString().contains(QStringLiteral("cannot keep up")));
        // The lesson goes on; nothing more is said, kept or written.
        for (int i = 0; i < 100; ++i)
            writer.TranscriptLine(c.line, 0, false, false, At(2026, 3, 2, 9, 2),
                                  QStringLiteral("Ann Lee"), QStringLiteral("ALL"));
        // Starting the writer after it has given up still writes nothing. The archive file is
        // never created, and `Flush` reports failure.
        writer.Start();
        EXPECT_FALSE(writer.Flush(10s));
        EXPECT_EQ(failed.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(archive.file));
    }
}

} // namespace
