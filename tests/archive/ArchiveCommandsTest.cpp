// The archive's verbs on the command line, answered by the real program run as a child process
// on an archive beside a configuration file of its own.

#include "ArchiveFixture.h"

#include "classroom/Attendance.h"
#include "report/LessonReport.h"

#include "QtPrinters.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Each run starts from the system environment with DISPLAY and WAYLAND_DISPLAY removed and xcb
// forced, so opening the window system fails and every verb has to answer without one. The
// arguments are taken by value because `--config` is appended.
Outcome Quorvane(const QString& config, QStringList arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A terminal without a display, as a teacher may use over a remote shell.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    arguments << QStringLiteral("--config") << config;
    program.start(QStringLiteral(QUORVANE_EXE), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        // A run that hangs past 60 s is killed, and it gives the default Outcome, just like a
        // crash below. Its status of -1 fails every expected status, and its output is empty.
        return {};
    }
    if (program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

// A folder with a configuration file; the archive lives beside it.
struct Place {
    // Members are built in declaration order, so `dir` exists before `config` and `archive` are
    // derived from its path. The file is then written in the body. The configuration holds only a
    // NameServer host.
    Place() {
        QFile ini(config);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[NameServer]\nHost=127.0.0.1\n");
    }
    QTemporaryDir dir;
    QString config = dir.filePath(QStringLiteral("config_teacher.ini"));
    QString archive = ArchiveFile(dir.path());
};

TEST(ArchiveCommands, AnswerEveryVerb) {
    Place place;
    {
        ArchiveWriter writer(place.archive);
        writer.Start();
        LessonRecord live;
        BothRecords both{live, writer};
        PlainLesson(both, "Math", At(2026, 3, 2, 9, 0), QStringLiteral("Un café au lait"));
        PlainLesson(both, "French\tclass", At(2026, 3, 3, 9, 0), QStringLiteral("CAFE\tnoir"));
        // This third lesson is never ended, so the archive keeps it marked running. It has one
        // student present and no chat message, which the listing shows as `1` and `0`.
        both.LessonStarted("Math", "Tina Teach", Roster({{"Ann Lee", 1}}), At(2026, 3, 9, 9, 0));
        both.TranscriptLine(QStringLiteral("still going"), 0, false, false, At(2026, 3, 9, 9, 1));
        // Flush must succeed before the writer is destroyed, so the child processes read every
        // line handed over.
        ASSERT_TRUE(writer.Flush(10s));
        // The destructor closes without an end: a third lesson left running.
    }
    {
        // Marked running but its program gone: listed as it is, not closed by a reader.
        OpenedArchive opened(place.archive);
        // The braces close this connection before any child process opens the file.
        ASSERT_EQ(ListLessons(opened.db(), nullptr).size(), 3u);
    }
    const QString out = place.dir.filePath(QStringLiteral("out/lesson"));
    const QString csv = place.dir.filePath(QStringLiteral("term.csv"));
    const QString unwritten = place.dir.filePath(QStringLiteral("unwritten.csv"));
    // The cases run in order and share one archive. "forget" must come before the two "after
    // forgetting" checks, and "export" writes the folder that is compared at the end.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        QByteArray out; // exact; "*" for any
    } cases[] = {
        {"lessons",
         {QStringLiteral("--lessons")},
         0,
         "id\tstart\tend\tcourse\thow\tpresent\tmessages\n"
         "3\t2026-03-09T09:00:00\t\tMath\trunning\t1\t0\n"
         "2\t2026-03-03T09:00:00\t2026-03-03T09:45:00\tFrench class\tclosed\t3\t1\n"
         "1\t2026-03-02T09:00:00\t2026-03-02T09:45:00\tMath\tclosed\t3\t1\n"},
        {"search found",
         {QStringLiteral("--search"), QStringLiteral("Café")},
         0,
         "2\t2026-03-03T09:01:00\tAnn Lee\tCAFE noir\n"
         "1\t2026-03-02T09:01:00\tAnn Lee\tUn café au lait\n"},
        {"search not found", {QStringLiteral("--search"), QStringLiteral("tea")}, 1, ""},
        {"search of nothing", {QStringLiteral("--search"), QStringLiteral("  ")}, 2, ""},
        {"export",
         {QStringLiteral("--export-lesson"), QStringLiteral("1"), QStringLiteral("--to"), out},
         0,
         ""},
        {"export of no lesson",
         {QStringLiteral("--export-lesson"), QStringLiteral("42"), QStringLiteral("--to"), out},
         2,
         ""},
        {"export without --to", {QStringLiteral("--export-lesson"), QStringLiteral("1")}, 2, ""},
        {"attendance",
         {QStringLiteral("--attendance"), QStringLiteral("Math"), QStringLiteral("--to"), csv,
          QStringLiteral("--from"), QStringLiteral("2026-03-01"), QStringLiteral("--until"),
          QStringLiteral("2026-03-08")},
         0,
         ""},
        // Another letter case, or a course never held: no empty table that looks like a term
        // nobody came to.
        {"attendance of a course the archive does not hold",
         {QStringLiteral("--attendance"), QStringLiteral("math"), QStringLiteral("--to"),
          unwritten},
         2,
         ""},
        {"attendance with a wrong date",
         {QStringLiteral("--attendance"), QStringLiteral("Math"), QStringLiteral("--to"), csv,
          QStringLiteral("--from"), QStringLiteral("March")},
         2,
         ""},
        {"forget no lesson", {QStringLiteral("--forget-lesson"), QStringLiteral("42")}, 2, ""},
        {"forget a word", {QStringLiteral("--forget-lesson"), QStringLiteral("x")}, 2, ""},
        {"two verbs", {QStringLiteral("--lessons"), QStringLiteral("--search=cafe")}, 2, ""},
        {"a value without its verb", {QStringLiteral("--to"), out}, 2, ""},
        {"forget", {QStringLiteral("--forget-lesson"), QStringLiteral("2")}, 0, "*"},
        {"lessons after forgetting",
         {QStringLiteral("--lessons")},
         0,
         "id\tstart\tend\tcourse\thow\tpresent\tmessages\n"
         "3\t2026-03-09T09:00:00\t\tMath\trunning\t1\t0\n"
         "1\t2026-03-02T09:00:00\t2026-03-02T09:45:00\tMath\tclosed\t3\t1\n"},
        {"search after forgetting",
         {QStringLiteral("--search"), QStringLiteral("cafe")},
         0,
         "1\t2026-03-02T09:01:00\tAnn Lee\tUn café au lait\n"},
    };
    // Each case's name is added to any failure by SCOPED_TRACE, and the child's standard error is
    // printed next to a wrong status.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Quorvane(place.config, c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err.constData();
        // "*" skips the comparison of standard output, for a verb whose wording is not fixed here.
        if (c.out != "*") {
            EXPECT_EQ(run.out, c.out);
        }
        // An error is said in words.
        if (c.status == 2) {
            EXPECT_FALSE(run.err.isEmpty());
        }
    }

    // The course not held must not leave even an empty file behind at its `--to` path.
    EXPECT_FALSE(QFile::exists(unwritten));

    // The help names every verb.
    const Outcome help = Quorvane(place.config, {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char* verb :
         {"--lessons", "--export-lesson <ID>", "--search <TEXT>", "--attendance <COURSE>",
          "--forget-lesson <ID>", "--to <PATH>", "--from <DATE>", "--until <DATE>"})
        EXPECT_TRUE(help.out.contains(verb)) << verb;

    // What the export wrote is what the program's own exporters make of the archived lesson.
    OpenedArchive opened(place.archive);
    // Lesson 1 is still there after lesson 2 was forgotten. It is replayed from the archive, so
    // the exported files can be compared with what the program's own builders make of the same
    // record.
    const std::optional<LessonRecord> record = ReplayLesson(opened.db(), 1, nullptr);
    ASSERT_TRUE(record);
    const QDir exported(out);
    EXPECT_EQ(FileBytes(exported.filePath(QStringLiteral("transcript.txt"))),
              QByteArray("09:01:00 [Ann Lee]\n09:01:00 Un café au lait\n"));
    EXPECT_TRUE(
        FileBytes(exported.filePath(QStringLiteral("transcript.rtf"))).startsWith("{\\rtf1"));
    EXPECT_TRUE(FileBytes(exported.filePath(QStringLiteral("transcript.html")))
                    .contains("Un café au lait"));
    EXPECT_EQ(FileBytes(exported.filePath(QStringLiteral("attendance.csv"))),
              AttendanceCsv(AttendanceRows(record->Roster(), record->Attendance(), record->End(),
                                           record->Start())));
    EXPECT_EQ(FileBytes(exported.filePath(QStringLiteral("report.html"))),
              LessonReportHtml(*record, record->End()));
    // The file starts with a UTF-8 byte order mark, has one column per lesson in the range and
    // uses CRLF line ends. Cy shows 20.0 minutes because he was present from minute 10 to minute
    // 30 of the 45.
    EXPECT_EQ(FileBytes(csv), QByteArray("\xEF\xBB\xBF"
                                         "First name,Last name,2026-03-02 09:00:00,"
                                         "Lessons attended\r\n"
                                         "Ann,Lee,45.0,1\r\n"
                                         "Bob,Ray,45.0,1\r\n"
                                         "Cy,Park,20.0,1\r\n"));
}

TEST(ArchiveCommands, SayWhyAnArchiveCannotBeRead) {
    const struct {
        const char* name;
        QByteArray contents; // empty: no archive at all
        int lessons;         // status of --lessons
        int search;          // status of --search
    } cases[] = {
        {"no archive yet", {}, 0, 1},
        {"not a database", "not a database at all, but notes", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place place;
        if (!c.contents.isEmpty()) {
            QFile file(place.archive);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        const Outcome list = Quorvane(place.config, {QStringLiteral("--lessons")});
        EXPECT_EQ(list.status, c.lessons);
        // The header alone is printed exactly when listing succeeds. A failed listing writes no
        // partial table.
        EXPECT_EQ(list.status == 0, list.out == "id\tstart\tend\tcourse\thow\tpresent\tmessages\n");
        const Outcome search =
            Quorvane(place.config, {QStringLiteral("--search"), QStringLiteral("x")});
        EXPECT_EQ(search.status, c.search);
        const Outcome exported = Quorvane(
            place.config, {QStringLiteral("--export-lesson"), QStringLiteral("1"),
                           QStringLiteral("--to"), place.dir.filePath(QStringLiteral("x"))});
        // Exporting lesson 1 is an error in both cases, because there is no lesson to export.
        EXPECT_EQ(exported.status, 2);
        EXPECT_FALSE(exported.err.isEmpty());
        // A reader never makes, moves or mends the file.
        if (c.contents.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(place.archive));
        } else {
            EXPECT_EQ(FileBytes(place.archive), c.contents);
        }
    }

    // Written by a newer program: nothing is read.
    Place place;
    {
        ArchiveConnection connection;
        connection.Db().setDatabaseName(place.archive);
        ASSERT_TRUE(connection.Db().open());
        QSqlQuery query(connection.Db());
        // The schema version is raised by one above what this program knows. The connection closes
        // at the end of the block, before the child reads the file.
        ASSERT_TRUE(
            query.exec(QStringLiteral("PRAGMA user_version=%1").arg(ArchiveSchemaVersion + 1)));
    }
    const Outcome list = Quorvane(place.config, {QStringLiteral("--lessons")});
    EXPECT_EQ(list.status, 2);
    // The error must say why, and nothing may reach standard output.
    EXPECT_TRUE(list.err.contains("newer version")) << list.err.constData();
    EXPECT_TRUE(list.out.isEmpty());
}

} // namespace
