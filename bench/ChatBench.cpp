// How long the chat transcript takes to grow and to be saved once a lesson has filled it: an
// inbound message is appended on the user-interface thread between two polls, and the save runs
// when the window closes.

#include "chat/ChatController.h"
#include "chat/RtfWriter.h"
#include "chat/TranscriptFindBar.h"
#include "chat/TranscriptStore.h"
#include "chat/TranscriptWindow.h"
#include "common/CommMessages.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "common/SafeFile.h"
#include "session/ClassSession.h"
#include "ui/TForm_Main.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <malloc.h>

#include <benchmark/benchmark.h>
namespace {

class QuietDialogs : public QtDialogService {
public:
    void MessageBox(const QString&, const QString&, BoxIcon) override {}
};

constexpr int TranscriptLines = 20000;

// A main window whose transcript holds `lines` lines of messages in three colours.
std::unique_ptr<TForm_Main> FormWithTranscript(const QString& folder, int lines) {
    Services services;
    services.appPath = folder;
    services.dialogs = std::make_shared<QuietDialogs>();
    auto form = std::make_unique<TForm_Main>(services);
    form->Session->Timer1->stop();
    form->PageControl_Main->setCurrentWidget(form->ts_ChatingRoom);
    form->grab();
    static const QByteArray colours[] = {"255", "32768", "16711680"};
    for (int i = 0; i < lines / 2; ++i)
        form->Chat->HandlePublicChat({"Student", QByteArray::number(i % 40), CommCode::PublicChat,
                                      colours[i % 3] + "$$$0$$$Message number " +
                                          QByteArray::number(i) +
                                          " with caf\xE9 {braces} and a \\ backslash"});
    QCoreApplication::processEvents();
    return form;
}

void AppendToLongTranscript(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = FormWithTranscript(folder.path(), TranscriptLines);
    for (auto _ : state) {
        form->Chat->HandlePublicChat(
            {"Tom", "Reed", CommCode::PublicChat, "255$$$0$$$Hello there, how is it going?"});
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = form->Chat->Transcript.Count();
    state.counters["lines in view"] = form->Ui.Chat->Memo_msg->document()->blockCount();
}
BENCHMARK(AppendToLongTranscript)->Unit(benchmark::kMillisecond);

void SaveLongTranscriptAsRtf(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = FormWithTranscript(folder.path(), TranscriptLines);
    const QString path = folder.filePath("transcript.rtf");
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = TranscriptFile(form->Chat->Transcript, TranscriptFormat::Rtf,
                                              form->Ui.Chat->Memo_msg->document()->defaultFont());
        WriteWholeFile(path, rtf);
        bytes = rtf.size();
    }
    state.counters["lines"] = form->Chat->Transcript.Count();
    state.counters["file bytes"] = double(bytes);
}
BENCHMARK(SaveLongTranscriptAsRtf)->Unit(benchmark::kMillisecond);

// What the Save button costs the window's thread: the copy of the store the save then writes on
// a thread of its own.
void CopyLongTranscriptForSave(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = FormWithTranscript(folder.path(), TranscriptLines);
    for (auto _ : state) {
        TranscriptStore copy = form->Chat->Transcript;
        benchmark::DoNotOptimize(copy.Count());
    }
    state.counters["lines"] = form->Chat->Transcript.Count();
}
BENCHMARK(CopyLongTranscriptForSave)->Unit(benchmark::kMillisecond);

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What 10,000 (or 100,000) transcript lines of 50 characters cost on the heap: the store and the
// view alone
// ("transcript"), and with all the window keeps of each line besides, the lesson record's copy
// for the report included ("whole window").
void TranscriptMemory(benchmark::State& state) {
    const int Lines = int(state.range(0));
    const QString text = QStringLiteral("A line of the lesson's chat, fifty characters long");
    QTemporaryDir folder;
    auto form = FormWithTranscript(folder.path(), 2);
    double transcriptBytes = 0;
    double wholeBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form = FormWithTranscript(folder.path(), 2);
        malloc_trim(0);
        state.ResumeTiming();
        {
            TranscriptStore store;
            TranscriptEdit view;
            TranscriptWindow window(view, store, nullptr);
            view.resize(form->Ui.Chat->Memo_msg->size());
            view.show();
            const std::size_t before = HeapInUse();
            for (int i = 0; i < Lines; ++i) {
                store.Append(text, 255, i % 2 == 0, false, QDateTime::currentDateTime());
                window.ShowNewLines(true);
                view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
                if (i % 100 == 0)
                    QCoreApplication::processEvents();
            }
            QCoreApplication::processEvents();
            transcriptBytes = double(HeapInUse() - before);
        }
        const std::size_t before = HeapInUse();
        for (int i = 0; i < Lines; ++i) {
            form->Chat->AppendTranscriptLine(text, 255, i % 2 == 0, false);
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        wholeBytes = double(HeapInUse() - before);
    }
    state.counters["transcript MiB"] = transcriptBytes / (1 << 20);
    state.counters["transcript B/line"] = transcriptBytes / Lines;
    state.counters["whole window MiB"] = wholeBytes / (1 << 20);
    state.counters["whole window B/line"] = wholeBytes / Lines;
}
BENCHMARK(TranscriptMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
