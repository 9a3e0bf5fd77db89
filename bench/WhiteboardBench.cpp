// The whiteboard with a long drawing: every Send carries the whole drawing since Clear, so it
// grows with the number of records; Back repaints from the last copy of the board.

#include "common/LinkReader.h"
#include "session/ClassSession.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"
#include "whiteboard/WhiteboardController.h"

#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <memory>
#include <random>
#include <thread>

namespace {

// A communication server on 127.0.0.1 that reads and throws away whatever arrives.
class SinkServer {
public:
    SinkServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listen_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int client = ::accept(listen_, nullptr, nullptr);
            char buffer[1 << 16];
            while (::read(client, buffer, sizeof buffer) > 0)
                received_ += 1;
            ::close(client);
        });
    }
    ~SinkServer() {
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        thread_.join();
    }
    int Port() const { return port_; }

private:
    int listen_ = -1;
    int port_ = 0;
    std::atomic<long> received_{0};
    std::thread thread_;
};

class SilentDialogs : public QtDialogService {
public:
    void MessageBox(const QString&, const QString&, BoxIcon) override {}
};

// Shapes of every kind in every style the panel offers, scattered over the board, with a text
// now and then.
std::vector<TDrawAction> Drawing(int count, QSize board) {
    std::mt19937 random(7);
    auto x = [&] { return int(random() % board.width()); };
    auto y = [&] { return int(random() % board.height()); };
    std::vector<TDrawAction> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 9) {
            records.push_back(TextAction({x(), y()}, "Note " + QByteArray::number(i)));
            continue;
        }
        DrawingCanvas canvas;
        canvas.Pen.Style = i % 3 ? psSolid : psDot;
        canvas.Pen.Width = 1 + i % 5;
        canvas.Brush.Style = TBrushStyle(std::array{bsSolid, bsClear, bsDiagCross}[i % 3]);
        records.push_back(ShapeAction(TDrawKind(i % 4), {x(), y()}, {x(), y()}, canvas));
    }
    return records;
}

struct Board {
    QTemporaryDir folder;
    std::unique_ptr<TForm_Main> form;
    explicit Board(int records) {
        Services services;
        services.appPath = folder.path();
        services.dialogs = std::make_shared<SilentDialogs>();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
        form->Whiteboard->SentActions =
            Drawing(records, form->Ui.Whiteboard->Image->Picture().size());
    }
};

void SendDrawing(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    SinkServer server;
    board.form->Session->TCPClient_VCServer.Host = "127.0.0.1";
    board.form->Session->TCPClient_VCServer.Port = server.Port();
    board.form->Session->TCPClient_VCServer.Connect();
    // The drawing arrives here all at once, not Send by Send, so the first Send takes every
    // copy of the board (a whole replay, as Back does from the start).
    board.form->Whiteboard->Action_SendDrawingExecute();
    for (auto _ : state)
        board.form->Whiteboard->Action_SendDrawingExecute();
    board.form->Session->TCPClient_VCServer.Disconnect();
    state.counters["bytes"] =
        double(DrawingMessageBody(board.form->Whiteboard->SentActions).size());
}
BENCHMARK(SendDrawing)->Arg(10000)->Unit(benchmark::kMillisecond);

// Back repaints from the last copy of the board kept along the drawing: of 10000 records the
// last 10000 mod Interval, of the second size the most there can be, Interval - 1.
void DrawingBack(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    board.form->Whiteboard
        ->Action_DrawingbackExecute(); // copies taken here, as a Send would take them
    for (auto _ : state)
        board.form->Whiteboard->Action_DrawingbackExecute();
}
BENCHMARK(DrawingBack)
    ->Arg(10000)
    ->Arg(static_cast<int64_t>(40 * BoardReplayer::Interval - 1))
    ->Unit(benchmark::kMillisecond);

// Back when no copy holds any more (the first record changed): the whole replay, taking the
// copies on the way.
void DrawingBackFromTheStart(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        board.form->Whiteboard->SentActions.front().X1 ^= 1;
        state.ResumeTiming();
        board.form->Whiteboard->Action_DrawingbackExecute();
    }
}
BENCHMARK(DrawingBackFromTheStart)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
