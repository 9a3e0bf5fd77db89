// A program killed while it records a lesson: the next start finds the lesson interrupted, with
// every line it had handed over well before it died.

#include "ArchiveFixture.h"

#include "QtPrinters.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ArchiveCrash, AKilledProgramLeavesAnInterruptedLessonWithItsLines) {
    QTemporaryDir dir;
    const QString file = ArchiveFile(dir.path());
    QProcess child;
    child.start(QStringLiteral(ARCHIVE_CHILD_EXE), {file});
    ASSERT_TRUE(child.waitForStarted(30000));

    // How many lines the child had handed over, as read at each moment.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<qint64, int>> handed;
    QByteArray pending;
    const auto read = [&] {
        pending += child.readAllStandardOutput();
        int last = -1;
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            last = pending.left(end).toInt();
            pending.remove(0, end + 1);
        }
        if (last > 0)
            handed.emplace_back(clock.elapsed(), last);
    };
    // Long enough for several commits, counted from the first line read.
    while ((handed.empty() || clock.elapsed() - handed.front().first < 2500) &&
           child.state() == QProcess::Running) {
        child.waitForReadyRead(200);
        read();
    }
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().constData();
    child.kill(); // SIGKILL: no destructor, no flush
    const qint64 killedAt = clock.elapsed();
    ASSERT_TRUE(child.waitForFinished(30000));

    int surely = 0; // handed over more than a second before the kill
    for (const auto& [when, count] : handed)
        if (when < killedAt - 1000)
            surely = count;
    ASSERT_GT(surely, 0);

    OpenedArchive opened(file);
    ASSERT_EQ(opened.opening.state, ArchiveOpenState::Ready) << opened.opening.error.toStdString();
    QString error;
    const std::vector<InterruptedLesson> interrupted =
        CloseInterruptedLessons(opened.db(), file, &error);
    ASSERT_EQ(interrupted.size(), 1u) << error.toStdString();
    EXPECT_EQ(interrupted[0].course, QStringLiteral("Crash course"));

    const std::vector<ArchivedLesson> lessons = ListLessons(opened.db(), nullptr);
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].how, QStringLiteral("interrupted"));
    const std::vector<ArchivedLine> lines = LessonTranscript(opened.db(), lessons[0].id, nullptr);
    EXPECT_GE(static_cast<int>(lines.size()), surely);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].text, QStringLiteral("line %1").arg(i));
    // Ended at the last moment it recorded: its last line's.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lessons[0].end, lines.back().at);
    EXPECT_EQ(interrupted[0].end, lines.back().at);

    // Told once: the next start finds nothing more to close, and the report rebuilds.
    EXPECT_TRUE(CloseInterruptedLessons(opened.db(), file, &error).empty());
    const std::optional<LessonRecord> record = ReplayLesson(opened.db(), lessons[0].id, &error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->End(), lines.back().at);
}

} // namespace

namespace {

TEST(ArchiveCrash, AFullDiskIsSaidOnceAndTheLessonGoesOn) {
    QTemporaryDir dir;
    QProcess child;
    child.start(QStringLiteral(ARCHIVE_CHILD_EXE),
                {ArchiveFile(dir.path()), QStringLiteral("full")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    const QString said = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(said.startsWith(QStringLiteral("failed 1 times, flushed 0: The lesson archive ")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(ArchiveFile(dir.path()))) << said.toStdString();
}

} // namespace
