// Fills a lesson archive for the measurements of bench/archive_queries.sh: LESSONS lessons of
// LINES transcript lines each, written through the archive's own writer. One line in a thousand
// holds the word "quokka", so the search has a few hundred hits among a million lines.
//   build/bench/quorvane_make_archive FOLDER [LESSONS [LINES]]

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveWriter.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cstdio>

// With the defaults of 100 lessons of 10000 lines, the archive gets a million transcript lines.
// std::atoi gives 0 for text that is not a number, so a bad LESSONS writes no lesson and only runs
// the final Flush.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [LESSONS [LINES]]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int lessons = argc > 2 ? std::atoi(argv[2]) : 100;
    const int lines = argc > 3 ? std::atoi(argv[3]) : 10000;
    QDir().mkpath(folder);
    ArchiveWriter writer(ArchiveFile(folder));
    writer.Start();
    // Any failure the writer reports prints its reason and ends the process with status 1, so a
    // half-written archive never ends in a normal exit.
    QObject::connect(&writer, &ArchiveWriter::Failed, [](const QString& reason) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        std::exit(1);
    });
    static const char* const words[] = {
        "photosynthesis", "river",  "question", "answer", "homework", "page", "chapter", "why",
        "because",        "energy", "light",    "leaf",   "Ärger",    "café", "naïve",   "thanks"};
    TStudentList roster;
    for (int i = 0; i < 30; ++i) {
        TStudent& student = roster.Add();
        student.FirstName = "Student" + QByteArray::number(i);
        student.LastName = "Family" + QByteArray::number(i);
        student.Status = 1;
    }
    const QDateTime first = QDateTime::currentDateTime().addDays(-lessons);
    unsigned seed = 1;
    // A linear congruential generator with the fixed seed 1, so every run writes the same text and
    // senders; it yields bits 16 to 30, a value from 0 to 32767.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int lesson = 0; lesson < lessons; ++lesson) {
        const QDateTime start = first.addDays(lesson);
        writer.LessonStarted("Course " + QByteArray::number(lesson % 4), "Tina Teach", roster,
                             start);
        for (int line = 0; line < lines; ++line) {
            // The lines are 300 ms apart, so a 10000-line lesson spans 3,000,000 ms, which is 50
            // minutes.
            const QDateTime at = start.addMSecs(line * 300);
            QString text;
            // Each line has 4 to 13 words, from 4 + next() % 10.
            for (unsigned w = 0, n = 4 + next() % 10; w < n; ++w)
                text += QString::fromUtf8(words[next() % std::size(words)]) + QLatin1Char(' ');
            // The lines numbered 500, 1500, … 9500 get the word, which makes 10 per lesson of
            // 10000 lines.
            if (line % 1000 == 500)
                text += QStringLiteral("quokka");
            const int who = static_cast<int>(next() % 30);
            // On every third line the chosen student also sends a chat message and gets a new
            // status from 1 to 7, and the whole roster is written as a class change.
            if (line % 3 == 0) {
                writer.ChatMessage(roster.Item(who).FirstName, roster.Item(who).LastName, false,
                                   at);
                roster.Item(who).Status = static_cast<std::uint8_t>(1 + next() % 7);
                writer.ClassChanged(roster, at);
            }
            // The sender's name is built the same way as the roster's names, "Student7 Family7"
            // for who = 7.
            writer.TranscriptLine(text, 0, false, false, at,
                                  QStringLiteral("Student%1 Family%1").arg(who),
                                  QStringLiteral("ALL"));
            // This mid-lesson flush only happens in lessons longer than 20000 lines, once every
            // 20000 lines.
            if (line % 20000 == 19999)
                writer.Flush(std::chrono::minutes(5));
        }
        // The lesson ends 300 ms after its last line, at start + lines × 300 ms.
        writer.LessonEnded(roster, QImage(), start.addMSecs(lines * 300),
                           QLatin1String(LessonEnd::Closed));
        writer.Flush(std::chrono::minutes(5));
        std::printf("lesson %d of %d written\n", lesson + 1, lessons);
        std::fflush(stdout);
    }
    // A false result from the final Flush, which is given five minutes, makes the exit status 1.
    return writer.Flush(std::chrono::minutes(5)) ? 0 : 1;
}
