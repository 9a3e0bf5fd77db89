// Servers that stop reading, stop answering, send lines without end or never take the
// connection: the window keeps handling events, nothing sent is lost or reordered, and every
// wait ends (by Cancel, by the clock, or as a lost link). The clock is the test's own, so no
// test waits for the real 10 s or 30 s.

#include "FormFixture.h"
#include "chat/ChatController.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "faceimages/FaceStore.h"
#include "ui/Application.h"
#include "widgets/ImageList.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A server on 127.0.0.1 that never sends anything. It reads only while `reading` is set, with
// a small receive buffer, so a client writing much more than that is held up for real. Each
// new client replaces the previous one.
class DeafServer {
public:
    explicit DeafServer(bool readingAtFirst) : reading(readingAtFirst) {
        listen_ = ListenOnLoopback(port_);
        const int small = 4096;
        ::setsockopt(listen_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        thread_ = std::thread([this] { Run(); });
    }
    ~DeafServer() {
        stop_ = true;
        thread_.join();
        if (client_ >= 0)
            ::close(client_);
        ::close(listen_);
    }
    int Port() const { return port_; }
    QByteArray Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

    std::atomic<bool> reading;

private:
    void Run() {
        while (!stop_) {
            pollfd p[2] = {{listen_, POLLIN, 0}, {client_, POLLIN, 0}};
            const int watched = client_ >= 0 && reading ? 2 : 1;
            if (::poll(p, watched, 10) <= 0)
                continue;
            if (p[0].revents & POLLIN) {
                if (client_ >= 0)
                    ::close(client_);
                client_ = ::accept(listen_, nullptr, nullptr);
                continue;
            }
            char chunk[65536];
            const ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
            if (got > 0) {
                std::lock_guard lock(mutex_);
                received_.append(chunk, got);
            }
        }
    }

    int listen_ = -1;
    int port_ = 0;
    int client_ = -1;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QByteArray received_;
    std::thread thread_;
};

// Runs the event loop until `done` holds; false when it has not within five seconds.
bool RunEventsUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

class StalledServerTest : public FormTest {
protected:
    void SetUp() override {
        services.ticks = [this] { return now; };
        FormTest::SetUp();
        form->Session->LoginFirst = "Ann";
        form->Session->LoginLast = "Lee";
        form->Session->CourseName = "Biology";
    }

    // The busy dialog of the current wait, once it shows.
    QDialog* BusyDialog() const {
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("BusyDialog"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    // Calls `step` every 10 ms of real time while the code under test waits, with the clock
    // moved on by `advanceMs` each time; counts the calls.
    void DriveWhileWaiting(int advanceMs, std::function<void()> step) {
        driver.setInterval(10);
        QObject::connect(&driver, &QTimer::timeout, [this, advanceMs, step] {
            ++driverTicks;
            now += static_cast<std::uint32_t>(advanceMs);
            step();
        });
        driver.start();
    }

    std::uint32_t now = 0xFFFFF000u; // close to the wrap of the 32-bit counter
    QTimer driver;
    int driverTicks = 0;
};

TEST_F(StalledServerTest, AWriteToAServerThatStopsReadingGoesOutWholeOnceItReadsAgain) {
    DeafServer server(false);
    form->Session->TCPClient_VCServer.Host = "127.0.0.1";
    form->Session->TCPClient_VCServer.Port = server.Port();
    form->Session->TCPClient_VCServer.Connect();

    // 4 MB of text that tells every position apart, then a chat line typed after it.
    QByteArray text;
    for (int i = 0; text.size() < 4 * 1024 * 1024; ++i)
        text += QByteArray::number(i, 36) + '.';
    const QByteArray first = ChatMessageBody(EveryoneTarget, 0, false, text);
    form->Session->SendToServer(first); // returns although the server takes almost none of it
    EXPECT_GT(form->Session->TCPClient_VCServer.PendingOutput(), 0);
    form->Ui.Chat->Memo_SendMsg->setPlainText(QStringLiteral("after"));
    form->Chat->Action_SendMsgExecute();
    EXPECT_TRUE(form->Ui.Chat->Memo_SendMsg->toPlainText().isEmpty());

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    EXPECT_TRUE(RunEventsUntil([&] { return ticks >= 5; })); // the window is not held
    EXPECT_GT(form->Session->TCPClient_VCServer.PendingOutput(), 0);

    server.reading = true;
    const QByteArray expected =
        Framed(first) +
        Framed(ChatMessageBody(TextToWire(form->Ui.Chat->ComboBox_Online->currentText()),
                               form->Chat->SelectedChatColor(), false, QByteArrayLiteral("after")));
    EXPECT_TRUE(RunEventsUntil([&] { return server.Received().size() >= expected.size(); }));
    EXPECT_TRUE(server.Received() == expected); // every byte, in order, nothing twice
    EXPECT_EQ(form->Session->TCPClient_VCServer.PendingOutput(), 0);
    EXPECT_TRUE(dialogs->boxes.empty());
}

TEST_F(StalledServerTest, AServerThatNeverReadsAgainIsALostLinkAfterTheStallLimit) {
    DeafServer server(false);
    form->Session->TCPClient_VCServer.Host = "127.0.0.1";
    form->Session->TCPClient_VCServer.Port = server.Port();
    form->Session->TCPClient_VCServer.Connect();
    form->Session->TCPClient_VCServer.WriteStallLimitMs = 2000;
    form->Session->Timer2->start();

    form->Session->SendToServer(
        ChatMessageBody(EveryoneTarget, 0, false, QByteArray(4 << 20, 'x')));
    // The kernel may still move a little into the server's buffers; the stall starts once the
    // queue no longer shrinks.
    qsizetype pending = -1;
    EXPECT_TRUE(RunEventsUntil([&] {
        return std::exchange(pending, form->Session->TCPClient_VCServer.PendingOutput()) == pending;
    }));
    now += 1999;
    form->Guarded([this] { form->Session->Timer2Timer(); });
    EXPECT_TRUE(dialogs->boxes.empty()); // not yet
    // On a slow machine the kernel may still move bytes after the queue looked settled; each
    // such step counts as progress, so the clock goes on until the limit runs out.
    for (int step = 0; step < 500 && dialogs->boxes.empty(); ++step) {
        now += step == 0 ? 1 : 2000;
        form->Guarded([this] { form->Session->Timer2Timer(); });
    }
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].caption, "System Error");
    EXPECT_EQ(dialogs->boxes[0].text,
              "Lost Network Connection! Please check your network and restart the tool.");
    EXPECT_EQ(ender->calls, 1);
    EXPECT_FALSE(form->Session->Timer2->isActive());
}

TEST_F(StalledServerTest, AStalledSynchronisationEndsByCancelOrSilenceAndRestoresTheStore) {
    // The store before: one picture pair and a file of odd bytes, to be found unchanged.
    const QByteArray odd("\x00\xFFodd\r\n", 7);
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    writeFile(form->Session->ImageStorePath + "AnnLee1L.jpg", "large");
    writeFile(form->Session->ImageStorePath + "AnnLee1S.jpg", "small");
    writeFile(form->Session->ImageStorePath + "notes.bin", odd);
    const auto storeNow = [this] {
        QStringList entries;
        QDir store(form->Session->ImageStorePath);
        for (const QString& name : store.entryList(QDir::Files, QDir::Name)) {
            QFile file(store.filePath(name));
            file.open(QIODevice::ReadOnly);
            entries << name + '=' + QString::fromLatin1(file.readAll().toHex());
        }
        return entries;
    };
    const QStringList before = storeNow();

    DeafServer images(true); // takes the request and never answers
    form->Session->TCPClient_imgServer.Host = "127.0.0.1";
    form->Session->TCPClient_imgServer.Port = images.Port();
    ScriptedServer comm;
    ConnectCommServer(comm);
    form->Session->Timer2->start();

    struct Case {
        const char* name;
        bool cancel; // press Cancel; otherwise let 10 s of silence pass on the clock
        QStringList boxes;
    };
    const Case cases[] = {
        {"cancel", true, {}},
        {"silence",
         false,
         {"The image server stopped answering. The local face images were left as they were."}},
    };
    form->SetVersionTitle(); // as at the start of a session
    for (const Case& c : cases) {
        dialogs->boxes.clear();
        driverTicks = 0;
        const QByteArray identification = Framed("2$$$Ann$$$Lee$$$Biology");
        const qsizetype answered = comm.Received().size() + identification.size();
        comm.SendFramed("Server$$$Admin$$$0"); // arrives while the synchronisation waits
        QString shownText, shownTitle;
        bool answeredMeanwhile = false;
        DriveWhileWaiting(c.cancel ? 100 : 500, [&] {
            if (comm.Received().size() >= answered)
                answeredMeanwhile = true;
            if (QDialog* dialog = BusyDialog()) {
                shownText = dialog->findChild<QLabel*>("BusyText")->text();
                shownTitle = dialog->windowTitle();
                if (c.cancel && answeredMeanwhile)
                    dialog->findChild<QPushButton*>("BusyCancel")->click();
            }
        });
        form->Guarded([this] { form->FaceImages->BitBtnDownloadAllClick(); });
        driver.stop();
        driver.disconnect();

        EXPECT_TRUE(answeredMeanwhile) << c.name; // the session went on during the wait
        EXPECT_GT(driverTicks, 2) << c.name;      // and so did the event loop
        EXPECT_EQ(shownText, "Receiving face pictures...") << c.name;
        EXPECT_EQ(shownTitle, ApplicationTitle()) << c.name; // the caption every box has
        EXPECT_EQ(dialogs->Texts(), c.boxes) << c.name;      // no success message either way
        EXPECT_EQ(storeNow(), before) << c.name;
        EXPECT_FALSE(QDir(form->Session->TmpImageStorePath).exists()) << c.name;
        EXPECT_EQ(BusyDialog(), nullptr) << c.name;
        EXPECT_EQ(comm.Received().right(identification.size()), identification) << c.name;
    }
    EXPECT_EQ(images.Received(), Framed("18") + Framed("18"));
}

TEST_F(StalledServerTest, TheMapDrawsIconsWhileTheStoreIsReplacedAndThePicturesAfter) {
    // The server sends the teacher's picture and then pauses before the next one: a redraw
    // in that pause (a status report polled meanwhile) must not read the half-built store.
    ScriptedServer comm, images;
    ConnectCommServer(comm);
    form->Session->TCPClient_imgServer.Host = "127.0.0.1";
    form->Session->TCPClient_imgServer.Port = images.Port();
    const QImage icon = form->Ui.Classroom->ImageList->Image(1);
    const auto teacherFromStore = [this, icon] {
        return form->SeatMap->LoadFaceBitmap("Ann", "Lee", 's', 1, 1) != icon;
    };
    const auto entry = [](const QByteArray& name, QColor colour) {
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(colour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        face.save(&buffer, "JPEG");
        return name + "\n" + BigEndian32(static_cast<qint32>(jpeg.size())) + jpeg;
    };
    images.SendInBackground(BigEndian32(2) + entry("AnnLee1L.jpg", Qt::darkGreen));
    std::optional<bool> fromStoreMeanwhile;
    DriveWhileWaiting(0, [&] {
        if (!fromStoreMeanwhile && QFile::exists(form->Session->ImageStorePath + "AnnLee1S.jpg")) {
            fromStoreMeanwhile = teacherFromStore();
            images.SendInBackground(entry("BobRay1L.jpg", Qt::darkBlue));
        }
    });
    form->Guarded([this] { form->FaceImages->BitBtnDownloadAllClick(); });
    driver.stop();
    ASSERT_TRUE(fromStoreMeanwhile.has_value());
    EXPECT_FALSE(*fromStoreMeanwhile); // the icon while the synchronisation runs
    EXPECT_TRUE(teacherFromStore());   // the picture once it is over
    EXPECT_EQ(dialogs->Texts(), QStringList({"Local face images are now consistent with server."}));
}

TEST_F(StalledServerTest, WhileTheStoreIsSetAsideNothingMayWriteIntoIt) {
    DeafServer images(true); // takes the request and never answers
    form->Session->TCPClient_imgServer.Host = "127.0.0.1";
    form->Session->TCPClient_imgServer.Port = images.Port();
    ScriptedServer comm;
    ConnectCommServer(comm);
    form->Session->Timer2->start();
    TStudent& tom = form->Session->Roster.Add();
    tom.FirstName = "Tom";
    tom.LastName = "Reed";
    QFile picture(form->Session->ImageStorePath + "AnnLee1L.jpg");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("the picture before");
    picture.close();
    form->Ui.FaceImages->chkBoxHappy->setChecked(true);
    form->Ui.FaceImages->edtHappy->setText(picture.fileName());

    // In the synchronisation's first moments, before its dialog shows: a status report, and the
    // teacher's Upload, Delete and a second Download All.
    int step = 0;
    QStringList refused;
    DriveWhileWaiting(10, [&] {
        if (++step == 1)
            comm.SendFramed("Tom$$$Reed$$$4$$$0$$$3");
        if (step == 3) {
            for (QPushButton* button :
                 {form->Ui.FaceImages->BitBtnUpload, form->Ui.FaceImages->BitBtnDelete,
                  form->Ui.FaceImages->BitBtnDownloadAll})
                button->click();
            refused = dialogs->Texts();
        }
        if (QDialog* dialog = BusyDialog(); dialog && step > 3)
            dialog->findChild<QPushButton*>("BusyCancel")->click();
    });
    form->Guarded([this] { form->FaceImages->BitBtnDownloadAllClick(); });
    driver.stop();

    EXPECT_EQ(form->Session->Roster.Item(0).Status, 3); // the report was handled meanwhile
    const QString busy = "The face pictures are being received from the server. Please try "
                         "again when that is over.";
    EXPECT_EQ(refused, QStringList({busy, busy, busy}));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.readAll(), "the picture before"); // the store put back as it was
    EXPECT_FALSE(comm.Received().contains("$$$16$$$")); // nothing uploaded
}

TEST_F(StalledServerTest, AnOverLongLineIsDroppedWithinBoundedMemoryAndTheNextLineIsHandled) {
    ScriptedServer comm;
    ConnectCommServer(comm);
    const qsizetype limit = TcpClient::MaxLineBytes;
    comm.SendInBackground(QByteArray(limit + 3 * 1024 * 1024, 'x') + "\r\n");
    qsizetype largest = 0;
    for (int i = 0; i < 2000 && form->StatusText(2).isEmpty(); ++i) {
        Poll2();
        largest = std::max(largest, form->Session->TCPClient_VCServer.BufferedInput());
    }
    EXPECT_EQ(form->StatusText(2), "Dropped an over-long message from the server.");
    EXPECT_LE(largest, limit + 64 * 1024); // one receive beyond the limit at most
    comm.SendFramed("Tom$$$Reed$$$2$$$255$$$0$$$Hello");
    for (int i = 0; i < 200 && form->Ui.Chat->Memo_msg->toPlainText().isEmpty(); ++i)
        Poll2();
    EXPECT_TRUE(form->Ui.Chat->Memo_msg->toPlainText().contains("Hello"));
    EXPECT_EQ(form->StatusText(2), "Last msg by: Tom Reed");
    EXPECT_TRUE(dialogs->boxes.empty());
}

// A listener whose backlog is full: the kernel drops further connection attempts, so a connect
// to it neither succeeds nor fails.
class UnansweredListener {
public:
    UnansweredListener() {
        listener_ = ListenOnLoopback(port_);
        ::listen(listener_, 0);
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(port_));
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_.push_back(fd);
        }
    }
    ~UnansweredListener() {
        for (const int fd : fillers_)
            ::close(fd);
        ::close(listener_);
    }
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;
    int Port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

// Cancel in the busy dialog fails a connect like a refusal, with the server's box; the window
// closed by the teacher meanwhile is no failure, and nothing is reported after it.
TEST_F(StalledServerTest, AConnectNeverAnsweredEndsByCancelWithItsBoxOrByTheClosedWindowSilently) {
    const QString noNameServer = QStringLiteral(
        "Error:No Name Server found. Please use Configuration Tool to specify a Name Server!");
    const QString noCommServer =
        QStringLiteral("No Communication Server found. Please contact Administrator.");
    struct Case {
        bool nameServer; // the name server's connect, or the communication server's
        bool closeWindow;
        QStringList boxes;
    };
    const Case cases[] = {
        {true, false, {noNameServer}},
        {false, false, {noCommServer}},
        {true, true, {}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.nameServer ? "name server, " : "communication server, ") +
                     std::string(c.closeWindow ? "window closed" : "cancelled"));
        NewWindow();
        dialogs->boxes.clear();
        ender->calls = 0;
        UnansweredListener unanswered;
        WriteNameServerConfig(folder.path(), unanswered.Port());
        form->Session->ServerHost = "127.0.0.1";
        form->Session->CommPort = unanswered.Port();

        bool shown = false;
        DriveWhileWaiting(50, [&] {
            QDialog* dialog = BusyDialog();
            if (!dialog || shown)
                return;
            shown = true;
            if (c.closeWindow)
                form->close();
            else
                dialog->findChild<QPushButton*>("BusyCancel")->click();
        });
        if (c.nameServer)
            form->Guarded([this] { form->Session->LoadConfigAndConnect(); });
        else
            form->Guarded([this] { form->Session->ConnectServers(); });
        driver.stop();
        driver.disconnect();
        EXPECT_TRUE(shown);
        EXPECT_EQ(dialogs->Texts(), c.boxes);
        EXPECT_EQ(ender->calls, c.closeWindow ? 0 : 1);
        EXPECT_FALSE(form->Session->TCPClient_NameServer.Connected());
        EXPECT_FALSE(form->Session->TCPClient_VCServer.Connected());
    }
}

} // namespace
