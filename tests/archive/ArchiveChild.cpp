// A program that records a lesson, for what cannot happen inside the test program itself.
//   archive_child ARCHIVE_FILE        hands the archive one transcript line after another until
//                                     it is killed, saying on standard output how many it has
//                                     handed over so far
//   archive_child ARCHIVE_FILE full   records on a disk that is full once the file has grown
//                                     past 256 KiB (a limit on the size of the files it
//                                     writes); prints how often the archive said it failed,
//                                     with the reason, once the lesson went on to its end

#include "archive/ArchiveWriter.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sys/resource.h>

namespace {

TStudentList Class() {
    TStudentList roster;
    TStudent& ann = roster.Add();
    ann.FirstName = "Ann";
    ann.LastName = "Lee";
    ann.Status = 1;
    return roster;
}

int UntilKilled(ArchiveWriter& writer) {
    const QDateTime start = QDateTime::currentDateTime();
    writer.LessonStarted("Crash course", "Tina Teach", Class(), start);
    for (int handed = 0;; ++handed) {
        writer.TranscriptLine(QStringLiteral("line %1").arg(handed), 0, false, false,
                              start.addMSecs(handed), QStringLiteral("Ann Lee"),
                              QStringLiteral("ALL"));
        std::printf("%d\n", handed + 1);
        std::fflush(stdout);
        QThread::msleep(2);
    }
}

int OnAFullDisk(ArchiveWriter& writer) {
    std::atomic<int> failures{0};
    std::mutex mutex;
    QString reason;
    QObject::connect(
        &writer, &ArchiveWriter::Failed, &writer,
        [&](const QString& why) {
            const std::lock_guard lock(mutex);
            reason = why;
            ++failures;
        },
        Qt::DirectConnection);
    // Past the limit a write fails (EFBIG) instead of the process being stopped.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{256 * 1024, 256 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);

    const QDateTime start = QDateTime::currentDateTime();
    const TStudentList roster = Class();
    writer.LessonStarted("Full disk", "Tina Teach", roster, start);
    const QString text = QStringLiteral("a line long enough to fill the disk soon ").repeated(20);
    int handed = 0;
    for (; handed < 20000 && failures == 0; ++handed) {
        writer.TranscriptLine(text, 0, false, false, start.addMSecs(handed),
                              QStringLiteral("Ann Lee"), QStringLiteral("ALL"));
        if (handed % 100 == 99)
            writer.Flush(std::chrono::seconds(30));
    }
    // The lesson goes on without the archive.
    for (int more = 0; more < 1000; ++more, ++handed)
        writer.TranscriptLine(text, 0, false, false, start.addMSecs(handed),
                              QStringLiteral("Ann Lee"), QStringLiteral("ALL"));
    writer.LessonEnded(roster, QImage(), start.addMSecs(handed), QStringLiteral("closed"));
    const bool flushed = writer.Flush(std::chrono::seconds(30));
    const std::lock_guard lock(mutex);
    std::printf("failed %d times, flushed %d: %s\n", failures.load(), flushed ? 1 : 0,
                reason.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ArchiveWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.Start();
    if (argc > 2 && std::strcmp(argv[2], "full") == 0)
        return OnAFullDisk(writer);
    return UntilKilled(writer);
}
