// What one recording call of the lesson archive costs the window's thread: the call only copies
// its arguments into the writer's queue; the writing happens on the writer's own thread.
//   build/bench/quorvane_archive_bench

#include "archive/ArchiveSchema.h"
#include "archive/ArchiveWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Between two pauses the queue is written out, so it never grows past what a lesson holds.
constexpr int CallsBetweenFlushes = 5000;
// Every call is a row written on the disk: a fixed count keeps the run to a minute.
constexpr int Calls = 200000;

TStudentList ClassOf(int students) {
    TStudentList roster;
    for (int i = 0; i < students; ++i) {
        TStudent& student = roster.Add();
        student.FirstName = "Student" + QByteArray::number(i);
        student.LastName = "Family" + QByteArray::number(i);
        student.Status = static_cast<std::uint8_t>(i % 3);
    }
    return roster;
}

struct Lesson {
    QTemporaryDir dir;
    ArchiveWriter writer{ArchiveFile(dir.path())};
    TStudentList roster = ClassOf(30);
    Lesson() {
        writer.Start();
        writer.LessonStarted("Benchmarks", "Tina Teach", roster, QDateTime::currentDateTime());
        writer.Flush(std::chrono::seconds(10));
    }
};

template <typename Call> void Measure(benchmark::State& state, Call call) {
    Lesson lesson;
    bool failed = false;
    QObject::connect(&lesson.writer, &ArchiveWriter::Failed, [&failed] { failed = true; });
    const QDateTime at = QDateTime::currentDateTime();
    int calls = 0;
    for (auto _ : state) {
        call(lesson, at);
        if (++calls % CallsBetweenFlushes == 0) {
            state.PauseTiming();
            lesson.writer.Flush(std::chrono::seconds(30));
            state.ResumeTiming();
        }
    }
    // A writer that gave up would make every call look cheap.
    if (!lesson.writer.Flush(std::chrono::seconds(30)) || failed)
        state.SkipWithError("the archive was not written");
}

void BM_ArchiveTranscriptLine(benchmark::State& state) {
    const QString text = QStringLiteral("A line of the chat of about the length a student writes");
    const QString sender = QStringLiteral("Student7 Family7");
    const QString recipient = QStringLiteral("ALL");
    Measure(state, [&](Lesson& lesson, const QDateTime& at) {
        lesson.writer.TranscriptLine(text, 255, false, false, at, sender, recipient);
    });
}
BENCHMARK(BM_ArchiveTranscriptLine)->Iterations(Calls);

void BM_ArchiveChatMessage(benchmark::State& state) {
    Measure(state, [](Lesson& lesson, const QDateTime& at) {
        lesson.writer.ChatMessage("Student7", "Family7", false, at);
    });
}
BENCHMARK(BM_ArchiveChatMessage)->Iterations(Calls);

// The class list of 30 is copied with every call.
void BM_ArchiveClassChanged(benchmark::State& state) {
    Measure(state, [](Lesson& lesson, const QDateTime& at) {
        lesson.roster.Item(3).Status = lesson.roster.Item(3).Status == 1 ? 2 : 1;
        lesson.writer.ClassChanged(lesson.roster, at);
    });
}
BENCHMARK(BM_ArchiveClassChanged)->Iterations(Calls);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the database drivers are plugins
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
