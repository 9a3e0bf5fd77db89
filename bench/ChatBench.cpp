// How long the chat transcript takes to grow and to be saved once a lesson has filled it: an
// inbound message is appended on the user-interface thread between two polls, and the save runs
// when the window closes.

#include "chat/ChatController.h"
#include "chat/RtfWriter.h"
#include "common/CommMessages.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "common/SafeFile.h"
#include "session/ClassSession.h"
#include "ui/TForm_Main.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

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
    state.counters["lines"] = form->Ui.Chat->Memo_msg->document()->blockCount();
}
BENCHMARK(AppendToLongTranscript)->Unit(benchmark::kMillisecond);

void SaveLongTranscriptAsRtf(benchmark::State& state) {
    QTemporaryDir folder;
    auto form = FormWithTranscript(folder.path(), TranscriptLines);
    const QString path = folder.filePath("transcript.rtf");
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = DocumentToRtf(*form->Ui.Chat->Memo_msg->document());
        WriteWholeFile(path, rtf);
        bytes = rtf.size();
    }
    state.counters["lines"] = form->Ui.Chat->Memo_msg->document()->blockCount();
    state.counters["file bytes"] = double(bytes);
}
BENCHMARK(SaveLongTranscriptAsRtf)->Unit(benchmark::kMillisecond);

} // namespace
