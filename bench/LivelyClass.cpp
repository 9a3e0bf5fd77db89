// How the window keeps up with a lively class: the servers play over 127.0.0.1 into the real
// window (offscreen) and each figure is measured on the wall clock, or the processor's for the
// name-server dialogue.
//
//   QT_QPA_PLATFORM=offscreen build/bench/quorvane_lively [runs] [bursts]
//
// With `bursts` only the bursts are measured (a quick comparison of the archive off and on).
//
// Figures: one chat line from the server's send to the transcript (median and worst of `runs`,
// default 50); bursts of 100, 1,000 and 10,000 chat lines to the last one shown, with the worst
// event-loop gap during each, once with the lesson archive off and once on, side by side, and
// with it on the time until the burst is in the archive; forty status reports sent together to the
// map showing all forty, with the deepest nesting of event loops meanwhile; a transcript save
// answered while the class talks to the file on disk; the processor time of the name-server
// dialogue, from the first line to the store synchronised (the course choice answered at once);
// chat lines of megabytes (one of 15 MiB, twenty of 8 MiB) to the short line after them shown, with
// the worst event-loop gap and the resident memory before and after. The end of the program is
// measured by bench/lively_end.sh.

#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "chat/ChatController.h"
#include "chat/ChatPanel.h"
#include "classroom/SeatFlashes.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/LinkReader.h"
#include "common/WaitWithEvents.h"
#include "journal/LessonArchiveController.h"
#include "session/ClassSession.h"
#include "ui/TForm_Login.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

QByteArray Framed(const QByteArray& body) {
    return FrameMessage(body) + "\r\n";
}

double Ms(const QElapsedTimer& watch) {
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

double ProcessorMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs a nested event loop until `done` (or a minute), as the program's main loop would run:
// the level of this loop counts as the first.
bool RunUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    check.start(0);
    if (!done())
        loop.exec();
    return done();
}

// The longest time between two ticks of a 1 ms timer: how long the window did not react.
class GapMeter {
public:
    GapMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            worst_ = std::max(worst_, Ms(since_));
            since_.restart();
            deepest_ = std::max(deepest_, QThread::currentThread()->loopLevel());
        });
        since_.start();
        timer_.start(1);
    }
    double Worst() const { return worst_; }
    int DeepestLoop() const { return deepest_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double worst_ = 0;
    int deepest_ = 0;
};

// A window in a lesson, reached the way the teacher reaches it: shown, logged in through the
// name server's dialogue (the course chosen at once), connected to a communication server and
// an image server with no pictures, the class of 40 on the map and the browser started. The
// lesson archive is on, as it is by default, unless `archive` is false.
struct Lesson {
    QTemporaryDir folder;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<TForm_Main> form;
    ScriptedServer names, server, images;
    double dialogueProcessorMs = 0;
    double dialogueWallMs = 0;

    explicit Lesson(bool archive = true) {
        QFile ini(folder.filePath("config_teacher.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[NameServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(names.Port()) + "\n");
        ini.write(archive ? "[Archive]\nEnabled=1\n" : "[Archive]\nEnabled=0\n");
        ini.close();
        dialogs->onDialog = [](QDialog& dialog) {
            if (auto* login = dynamic_cast<TForm_Login*>(&dialog)) {
                login->Edit_First->setText("Ann");
                login->Edit_Last->setText("Lee");
            }
            return int(QDialog::Accepted);
        };
        Services services;
        services.dialogs = dialogs;
        services.ender = std::make_shared<RecordingEnder>();
        services.speech = std::make_shared<ScriptedSpeech>();
        services.appPath = folder.path();
        form = std::make_unique<TForm_Main>(services);
        form->resize(1280, 900);
        form->show();
        names.WaitForClient();
        images.SendInBackground(QByteArray(4, '\0')); // an empty set of face pictures
        QByteArray roster = "3";
        for (int i = 0; i < 40; ++i)
            roster += "$$$Pupil" + QByteArray::number(i) + "$$$Reed";

        // The server leads and waits for each answer, as the real one does.
        const double start = ProcessorMs();
        QElapsedTimer wall;
        wall.start();
        names.SendFramed("0");
        RunUntil([&] { return names.Received().contains("8417"); });
        names.SendFramed("1$$$Biology$$$Chemistry");
        RunUntil([&] { return names.Received().contains("Biology\r\n"); });
        names.SendFramed("2$$$127.0.0.1$$$" + QByteArray::number(server.Port()) + "$$$" +
                         QByteArray::number(images.Port()));
        names.SendFramed("5$$$ann.lee");
        names.SendFramed(roster);
        // Done once the class list's handler, which synchronises the store, has returned.
        RunUntil(
            [&] { return !form->Session->Timer1->isActive() && form->Session->InboundDepth == 0; });
        dialogueProcessorMs = ProcessorMs() - start;
        dialogueWallMs = Ms(wall);
        // What the new window still paints once, and the browser's first page.
        WaitWithEvents(500);
    }

    bool Shows(const QString& text) const {
        return form->Ui.Chat->Memo_msg->toPlainText().endsWith(text);
    }
};

void SingleLine(int runs) {
    Lesson lesson;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const QString text = QStringLiteral("single %1").arg(i);
        QElapsedTimer watch;
        watch.start();
        lesson.server.SendFramed("Pupil1$$$Reed$$$2$$$0$$$0$$$" + text.toLatin1());
        RunUntil([&] { return lesson.Shows(text); });
        times.push_back(Ms(watch));
    }
    std::sort(times.begin(), times.end());
    std::printf("one chat line to the transcript: median %.2f ms, worst %.2f ms (%d lines)\n",
                times[times.size() / 2], times.back(), runs);
}

// Each burst with the archive off, then on: the same lines, so the difference is what the
// recording costs the window's thread. With it on, also the time until the writer's thread has
// the whole burst on the disk.
void Bursts() {
    for (int lines : {100, 1000, 10000}) {
        for (bool archive : {false, true}) {
            Lesson lesson(archive);
            QByteArray burst;
            for (int i = 0; i < lines; ++i)
                burst += Framed("Pupil1$$$Reed$$$2$$$0$$$0$$$burst " + QByteArray::number(i));
            const QString last = QStringLiteral("burst %1").arg(lines - 1);
            GapMeter gaps;
            QElapsedTimer watch;
            watch.start();
            lesson.server.SendInBackground(burst);
            const bool done = RunUntil([&] { return lesson.Shows(last); });
            const double shown = Ms(watch);
            const double worst = gaps.Worst();
            QString archived;
            if (ArchiveWriter* writer = lesson.form->LessonArchive->Writer()) {
                const bool written = writer->Flush(std::chrono::seconds(60));
                archived =
                    written ? QStringLiteral("; in the archive at %1 ms").arg(Ms(watch), 0, 'f', 1)
                            : QStringLiteral("; not all in the archive");
            }
            std::printf("burst of %5d chat lines, archive %-3s, to the last one shown: %8.1f ms%s; "
                        "worst event-loop gap %.1f ms%s\n",
                        lines, archive ? "on" : "off", shown, done ? "" : " (not all shown)", worst,
                        qPrintable(archived));
        }
    }
}

void FortyReports() {
    Lesson lesson;
    QByteArray reports;
    for (int i = 0; i < 40; ++i)
        reports += Framed("Pupil" + QByteArray::number(i) + "$$$Reed$$$4$$$0$$$" +
                          QByteArray::number(1 + i % 7));
    GapMeter loops;
    QElapsedTimer watch;
    watch.start();
    lesson.server.Send(reports);
    const bool done = RunUntil([&] {
        for (int i = 0; i < 40; ++i)
            if (lesson.form->Session->Roster.Item(i).Status != 1 + i % 7)
                return false;
        return !lesson.form->SeatMap->SeatFlashes->Any();
    });
    std::printf("forty status reports to the map showing all forty: %.1f ms%s; deepest nesting "
                "of event loops %d\n",
                Ms(watch), done ? "" : " (not all shown)", loops.DeepestLoop());
}

void SaveDuringALivelyClass() {
    Lesson lesson;
    lesson.server.SendFramed("Pupil1$$$Reed$$$2$$$0$$$0$$$Good morning");
    RunUntil([&] { return lesson.Shows("Good morning"); });
    // A report every 50 ms; the teacher takes three seconds over the Save dialog.
    int sent = 0;
    QTimer talk;
    QObject::connect(&talk, &QTimer::timeout, [&] {
        lesson.server.SendFramed("Pupil" + QByteArray::number(sent % 40) + "$$$Reed$$$4$$$0$$$" +
                                 QByteArray::number(1 + sent % 7));
        ++sent;
    });
    talk.start(50);
    const QString path = lesson.folder.filePath("lesson.rtf");
    QElapsedTimer answered;
    lesson.dialogs->saveFileNames = {path};
    lesson.dialogs->whileOpen = [&] {
        WaitWithEvents(3000);
        answered.start();
    };
    lesson.form->Ui.Chat->Action_Record->trigger();
    // The file is written beside the class, which goes on meanwhile.
    RunUntil([&] { return !lesson.form->Chat->SaveRunning(); });
    const double toDisk = QFile::exists(path) ? Ms(answered) : -1;
    talk.stop();
    std::printf("a save answered during a lively class (%d reports meanwhile) to the file on "
                "disk: %.2f ms\n",
                sent, toDisk);
}

// The resident memory of the process now, in megabytes.
double ResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Messages of megabytes, which the window cuts to a few kilobytes as it shows them: one of
// 15 MiB, then twenty of 8 MiB, each time to the short line that follows shown.
void LongLines() {
    Lesson lesson;
    for (const auto& [lines, bytes] : {std::pair{1, 15 << 20}, std::pair{20, 8 << 20}}) {
        QByteArray text = "Ann, look:";
        text += QByteArray(bytes - text.size(), 'x');
        for (qsizetype at = 100; at < text.size(); at += 1000)
            text[at] = '\xC0'; // a line break every thousand characters
        QByteArray all;
        for (int i = 0; i < lines; ++i)
            all += Framed("Pupil1$$$Reed$$$2$$$0$$$-1$$$" + text);
        all += Framed("Pupil1$$$Reed$$$2$$$0$$$0$$$after " + QByteArray::number(lines));
        text.clear();
        const double before = ResidentMb();
        GapMeter gaps;
        QElapsedTimer watch;
        watch.start();
        lesson.server.SendInBackground(all);
        all.clear();
        const bool done =
            RunUntil([&] { return lesson.Shows(QStringLiteral("after %1").arg(lines)); });
        const qsizetype cut = lesson.form->Ui.Chat->Memo_msg->toPlainText().count(
            QStringLiteral("more characters not shown"));
        std::printf("%2d chat line(s) of %2d MiB to the next line shown: %8.1f ms%s; worst "
                    "event-loop gap %.1f ms; resident memory %.0f MB -> %.0f MB; %lld shown cut\n",
                    lines, bytes >> 20, Ms(watch), done ? "" : " (not all shown)", gaps.Worst(),
                    before, ResidentMb(), static_cast<long long>(cut));
    }
}

void NameServerDialogue() {
    Lesson lesson;
    std::printf("name-server dialogue to the synchronised store: %.1f ms of processor time, "
                "%.1f ms wall\n",
                lesson.dialogueProcessorMs, lesson.dialogueWallMs);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    if (argc > 2 && std::strcmp(argv[2], "bursts") == 0) {
        Bursts();
        return 0;
    }
    SingleLine(runs);
    Bursts();
    FortyReports();
    SaveDuringALivelyClass();
    NameServerDialogue();
    LongLines();
    return 0;
}
