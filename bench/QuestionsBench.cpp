// What the queue of waiting students adds to the handling of one inbound line, and what a
// refresh of its two lists costs, in a class of 1,000 students of whom 100 wait.
//
//   build/bench/quorvane_questions_bench
//
// "queue:0" is the handling without the queue: the line taken apart, the sender found on the
// roster and, for a face, the status stored; "queue:1" adds feeding the queue. The seat map's
// redraw and the transcript, which the window adds to both, are left out, so the share the
// queue adds here is the most it can add in the window. The German translation is loaded, as
// the window would load the teacher's language.

#include "common/CommMessages.h"
#include "common/MessageCodes.h"
#include "questions/QuestionModels.h"
#include "roster/StudentList.h"

#include <QGuiApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

constexpr int ClassSize = 1000;
constexpr int Waiting = 100;
constexpr qint64 Minute = 60 * 1000;
constexpr qint64 Start = 1'700'000'000'000;

QByteArray First(int i) {
    return "Student" + QByteArray::number(i);
}
QByteArray Last(int i) {
    return "Family" + QByteArray::number(i * 7919 % 10007);
}

struct Lesson {
    Lesson() {
        for (int i = 0; i < ClassSize; ++i) {
            TStudent& student = roster.Add();
            student.FirstName = First(i);
            student.LastName = Last(i);
            student.SetStatusCode(1);
            queue.StatusReport(student.FullName(), 1, Start);
        }
        // Every tenth student waits, so they sit all over the roster.
        for (int i = 0; i < ClassSize; i += ClassSize / Waiting)
            queue.PrivateMessage(roster.Item(i).FullName(), {QStringLiteral("How do I start?")},
                                 Start + i);
    }
    TStudentList roster;
    QuestionQueue queue;
};

// A line as the link hands it over: marker, sender, code, fields.
QByteArray Line(int i, int code, const QByteArray& fields) {
    return "\xC2\xC3\xC4$$$" + First(i) + "$$$" + Last(i) + "$$$" + QByteArray::number(code) +
           "$$$" + fields;
}

void HandleStatusReport(benchmark::State& state) {
    const bool withQueue = state.range(0) != 0;
    Lesson lesson;
    std::vector<QByteArray> lines;
    for (int i = 0; i < ClassSize; ++i)
        for (const int status : {3, 1}) // a new face and back, never one that asks for help
            lines.push_back(Line(i, CommCode::StudentStatus, "0$$$" + QByteArray::number(status)));
    std::size_t next = 0;
    qint64 now = Start + Minute;
    for (auto _ : state) {
        const CommLine line = *ParseCommLine(lines[next]);
        next = (next + 1) % lines.size();
        TStudent* student = lesson.roster.FindByName(line.senderFirst, line.senderLast);
        const StatusReport report = ParseStatusReport(line.rest);
        student->FaceImageMode = *report.faceSet;
        student->SetStatusCode(*report.status);
        if (withQueue)
            lesson.queue.StatusReport(student->FirstName, student->LastName, *report.status, ++now);
        benchmark::DoNotOptimize(student);
    }
    state.counters["waiting"] = double(lesson.queue.WaitingCount());
}
BENCHMARK(HandleStatusReport)->ArgName("queue")->Arg(0)->Arg(1);

void HandlePrivateMessage(benchmark::State& state) {
    const bool withQueue = state.range(0) != 0;
    Lesson lesson;
    std::vector<QByteArray> lines;
    for (int i = 0; i < ClassSize; i += ClassSize / Waiting)
        lines.push_back(Line(i, CommCode::PrivateToTeacher,
                             "255$$$0$$$I am still stuck on\xC0the second exercise"));
    std::size_t next = 0;
    qint64 now = Start + Minute;
    for (auto _ : state) {
        const CommLine line = *ParseCommLine(lines[next]);
        next = (next + 1) % lines.size();
        TStudent* student = lesson.roster.FindByName(line.senderFirst, line.senderLast);
        const InboundChat chat = ParseChatMessage(line);
        if (withQueue)
            lesson.queue.PrivateMessage(student->FirstName, student->LastName, chat.pieces, ++now);
        benchmark::DoNotOptimize(chat);
    }
    state.counters["waiting"] = double(lesson.queue.WaitingCount());
}
BENCHMARK(HandlePrivateMessage)->ArgName("queue")->Arg(0)->Arg(1);

class BenchClock : public QuestionClock {
public:
    qint64 NowMs() const override { return now; }
    qint64 now = Start;
};

// Both lists refreshed after a minute has passed, so that every row's text changes: 100
// waiting, and the 900 others all quiet.
void RefreshBothLists(benchmark::State& state) {
    Lesson lesson;
    BenchClock clock;
    WaitingModel waiting(lesson.queue, clock, nullptr);
    QuietModel quiet(lesson.queue, clock, nullptr);
    clock.now = Start + 15 * Minute;
    waiting.Refresh();
    quiet.Refresh();
    for (auto _ : state) {
        clock.now += Minute;
        waiting.Refresh();
        quiet.Refresh();
    }
    state.counters["waiting rows"] = waiting.rowCount();
    state.counters["quiet rows"] = quiet.rowCount();
}
BENCHMARK(RefreshBothLists)->Unit(benchmark::kMillisecond);

// The same when nothing changed since the last refresh.
void RefreshBothListsUnchanged(benchmark::State& state) {
    Lesson lesson;
    BenchClock clock;
    WaitingModel waiting(lesson.queue, clock, nullptr);
    QuietModel quiet(lesson.queue, clock, nullptr);
    clock.now = Start + 15 * Minute;
    waiting.Refresh();
    quiet.Refresh();
    for (auto _ : state) {
        waiting.Refresh();
        quiet.Refresh();
    }
}
BENCHMARK(RefreshBothListsUnchanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The window runs with a translation loaded, which every translated word looks up first.
    QTranslator german;
    if (german.load(QStringLiteral(QUORVANE_BENCH_TRANSLATION)))
        QCoreApplication::installTranslator(&german);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
