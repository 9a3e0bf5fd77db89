// How long the window stops reacting: a 10 ms timer runs while each scenario plays against
// servers on 127.0.0.1, and the longest time between two of its ticks is the longest the event
// loop was held (repaint, input and the polls all wait that long).
//
//   build/bench/quorvane_gaps [scenario ...]
//
// Scenarios: stalled-sync, stalled-write, sync-1200, roster-200, roster-3000, redraw-3000 (all
// by default). Before them, browser-start: the first page the embedded browser loads starts
// its engine, once per run of the program, when the first session begins; the scenarios after
// it find the engine running, as every session after the first does.

#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/ImageServerStream.h"
#include "common/LinkReader.h"
#include "common/WaitWithEvents.h"
#include "course/CourseController.h"
#include "faceimages/FaceImagesController.h"
#include "faceimages/JpegCodec.h"
#include "session/ClassSession.h"
#include "ui/TForm_Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

namespace {

constexpr int TickMs = 10;
constexpr int StallMs = 3000; // how long the misbehaving servers stay silent or deaf

// A server that takes one client, reads (or not) as the scenario says, on its own thread.
class StallingServer {
public:
    // `behaviour` gets the accepted socket and runs on the server's thread.
    explicit StallingServer(std::function<void(int)> behaviour, int receiveBuffer = 0) {
        listen_ = ListenOnLoopback(port_);
        if (receiveBuffer > 0)
            ::setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        thread_ = std::thread([this, behaviour] {
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client >= 0) {
                behaviour(client);
                ::close(client);
            }
        });
    }
    ~StallingServer() {
        thread_.join();
        ::close(listen_);
    }
    int Port() const { return port_; }

private:
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Reads everything the client sends until it closes or `wanted` bytes have come.
qsizetype Drain(int fd, qsizetype wanted) {
    qsizetype total = 0;
    char chunk[65536];
    while (total < wanted) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        total += got;
    }
    return total;
}

struct Window {
    QTemporaryDir folder;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<TForm_Main> form;

    // With `browserStarted`, the embedded browser has shown its first (empty) page, as in a
    // window where a session has begun.
    explicit Window(bool browserStarted = true) {
        Services services;
        services.dialogs = dialogs;
        services.ender = std::make_shared<RecordingEnder>();
        services.speech = std::make_shared<ScriptedSpeech>();
        services.appPath = folder.path();
        // Showing the window starts the login; declining it leaves a plain window on screen.
        dialogs->onDialog = [](QDialog&) { return int(QDialog::Rejected); };
        form = std::make_unique<TForm_Main>(services);
        form->resize(1280, 900);
        form->show();
        if (browserStarted)
            form->Course->NavigateToUrlBox();
        // A new window lays itself out and paints everything once, which takes a while on a
        // busy machine; the scenarios measure what comes after, as in a window in use.
        WaitWithEvents(300);
    }
};

// Runs `action` from the event loop and measures until `done` holds (or a minute has passed).
// Returns the worst gap between two ticks of the 10 ms timer, in milliseconds.
double WorstGap(const std::function<void()>& action, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double worst = 0;
    const auto tick = [&] {
        const Clock::time_point now = Clock::now();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, tick);
    ticker.start(TickMs);
    QTimer::singleShot(TickMs, action);
    QElapsedTimer limit;
    limit.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || limit.elapsed() > 60000)
            loop.quit();
    });
    check.start(TickMs);
    loop.exec();
    tick();
    return worst;
}

// The worst gap while one handler of the window runs, from its start until it returns.
double GapOfHandler(TForm_Main& form, const std::function<void()>& handler) {
    bool finished = false;
    return WorstGap(
        [&] {
            form.Guarded(handler);
            finished = true;
        },
        [&] { return finished; });
}

QByteArray FaceJpeg(int seed) {
    QImage face(64, 64, QImage::Format_RGB888);
    face.fill(QColor(seed % 256, 120, 200));
    QPainter painter(&face);
    painter.setBrush(QColor(230, 180, 150));
    painter.drawEllipse(8 + seed % 8, 8, 44, 50);
    painter.end();
    QTemporaryDir folder;
    const QString path = folder.filePath("f.jpg");
    SaveJpeg(path, face);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void FillRoster(TForm_Main& form, int students) {
    form.Session->Roster.Clear();
    for (int i = 0; i < students; ++i) {
        TStudent& s = form.Session->Roster.Add();
        s.FirstName = "First" + QByteArray::number(i);
        s.LastName = "Last" + QByteArray::number(i);
        s.Status = static_cast<std::uint8_t>(i % 4);
        s.CanPush = s.CanManageImages = true;
    }
}

void ConnectImageServer(TForm_Main& form, int port) {
    form.Session->TCPClient_imgServer.Host = "127.0.0.1";
    form.Session->TCPClient_imgServer.Port = port;
    form.Session->TCPClient_imgServer.Connect();
}

// The image server takes the list request and says nothing for three seconds, then hangs up.
double StalledSync() {
    Window window;
    StallingServer server([](int fd) {
        char request[16];
        ::recv(fd, request, sizeof request, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(StallMs));
    });
    ConnectImageServer(*window.form, server.Port());
    return GapOfHandler(*window.form, [&] { window.form->FaceImages->BitBtnDownloadAllClick(); });
}

// The communication server stops reading for three seconds while 4 MB go out.
double StalledWrite() {
    const QByteArray text(4 << 20, 'x');
    const QByteArray body = "2$$$0$$$0$$$" + text;
    const qsizetype wanted = FrameMessage(body).size() + 2;
    std::atomic<qsizetype> received{0};
    Window window;
    StallingServer server(
        [&](int fd) {
            std::this_thread::sleep_for(std::chrono::milliseconds(StallMs));
            received = Drain(fd, wanted);
        },
        4096);
    window.form->Session->TCPClient_VCServer.Host = "127.0.0.1";
    window.form->Session->TCPClient_VCServer.Port = server.Port();
    window.form->Session->TCPClient_VCServer.Connect();
    return WorstGap(
        [&] { window.form->Guarded([&] { window.form->Session->SendToServer(body); }); },
        [&] { return received.load() >= wanted; });
}

// 300 people x 4 pictures from an image server on 127.0.0.1 that answers at once.
double Sync1200() {
    Window window;
    QByteArray answer = BigEndian32(1200);
    for (int i = 0; i < 1200; ++i) {
        const QByteArray jpeg = FaceJpeg(i);
        answer += "Person" + QByteArray::number(i / 4) + "Name" + QByteArray::number(i % 4 + 1) +
                  "L.jpg\r\n" + BigEndian32(static_cast<qint32>(jpeg.size())) + jpeg;
    }
    ScriptedServer server;
    server.SendInBackground(answer);
    ConnectImageServer(*window.form, server.Port());
    return GapOfHandler(*window.form, [&] { window.form->FaceImages->BitBtnDownloadAllClick(); });
}

// The name server's class list with the classroom page open: the roster is built and drawn,
// the other two servers are connected and an empty store is synchronised.
double RosterLoad(int students) {
    Window window;
    TForm_Main& form = *window.form;
    form.PageControl_Main->setCurrentWidget(form.ts_Classroom);
    WaitWithEvents(300);
    ScriptedServer names, comm, images;
    images.SendInBackground(BigEndian32(0));
    QByteArray roster = "3";
    for (int i = 0; i < students; ++i)
        roster += "$$$First" + QByteArray::number(i) + "$$$Last" + QByteArray::number(i);
    form.Session->TCPClient_NameServer.Host = "127.0.0.1";
    form.Session->TCPClient_NameServer.Port = names.Port();
    form.Session->TCPClient_NameServer.Connect();
    names.WaitForClient();
    names.SendFramed("2$$$127.0.0.1$$$" + QByteArray::number(comm.Port()) + "$$$" +
                     QByteArray::number(images.Port()));
    names.SendFramed(roster);
    form.Session->Timer1->start();
    return WorstGap([] {},
                    [&] {
                        return form.Session->Roster.Count() == students &&
                               form.Session->Timer2->isActive();
                    });
}

// The embedded browser's first page (an empty one), which starts the browser engine.
double BrowserStart() {
    Window window(false);
    return GapOfHandler(*window.form, [&] { window.form->Course->NavigateToUrlBox(); });
}

// Redrawing the classroom page for 3,000 students.
double Redraw3000() {
    Window window;
    TForm_Main& form = *window.form;
    form.PageControl_Main->setCurrentWidget(form.ts_Classroom);
    FillRoster(form, 3000);
    WaitWithEvents(300);
    return GapOfHandler(form, [&] { form.SeatMap->DrawClassroom(); });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<std::pair<const char*, double (*)()>> scenarios = {
        {"stalled-sync", StalledSync},
        {"stalled-write", StalledWrite},
        {"sync-1200", Sync1200},
        {"roster-200", [] { return RosterLoad(200); }},
        {"roster-3000", [] { return RosterLoad(3000); }},
        {"redraw-3000", Redraw3000},
    };
    const QStringList wanted = app.arguments().mid(1);
    std::printf("%-14s %s\n", "scenario", "worst event-loop gap (ms)");
    std::printf("%-14s %8.1f\n", "browser-start", BrowserStart());
    for (const auto& [name, run] : scenarios) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(name)))
            continue;
        std::printf("%-14s %8.1f\n", name, run());
        std::fflush(stdout);
    }
    return 0;
}
