// A program that records a lesson until it is killed: it hands the archive one transcript line
// after another and says on standard output how many it has handed over so far.
//   archive_child ARCHIVE_FILE

#include "archive/ArchiveWriter.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ArchiveWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.Start();
    TStudentList roster;
    TStudent& ann = roster.Add();
    ann.FirstName = "Ann";
    ann.LastName = "Lee";
    ann.Status = 1;
    const QDateTime start = QDateTime::currentDateTime();
    writer.LessonStarted("Crash course", "Tina Teach", roster, start);
    for (int handed = 0;; ++handed) {
        writer.TranscriptLine(QStringLiteral("line %1").arg(handed), 0, false, false,
                              start.addMSecs(handed), QStringLiteral("Ann Lee"),
                              QStringLiteral("ALL"));
        std::printf("%d\n", handed + 1);
        std::fflush(stdout);
        QThread::msleep(2);
    }
}
