#pragma once

// A main window with scripted boxes, a recording speech engine and a recorded end, living in a
// temporary program folder. Its poll timers are stopped: tests call Timer1Timer and Timer2Timer
// themselves.

#include "PrivateBus.h"
#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "common/LinkReader.h"
#include "session/ClassSession.h"
#include "ui/TForm_Main.h"
// The window's panels and controllers, which the tests reach through it.
#include "chat/ChatController.h"
#include "classroom/AttendanceController.h"
#include "classroom/ExpressionsController.h"
#include "classroom/PermissionsController.h"
#include "classroom/SeatMapController.h"
#include "course/BrowserPage.h"
#include "course/CourseController.h"
#include "course/MeetingPage.h"
#include "faceimages/FaceImagesController.h"
#include "report/LessonReportController.h"
#include "report/TallyController.h"
#include "skype/MessengerController.h"
#include "whiteboard/WhiteboardController.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// A framed line as the servers send and read it, CR LF included.
inline QByteArray Framed(const QByteArray& body) {
    return QByteArrayLiteral("\xC2\xC3\xC4$$$") + body + "\r\n";
}

// A configuration in `folder` that names the name server on 127.0.0.1 at `port`, and `more`.
inline void WriteNameServerConfig(const QString& folder, int port, const QByteArray& more = {}) {
    QFile file(QDir(folder).filePath(QStringLiteral("config_teacher.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[NameServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(port) + "\n" + more);
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        services.dialogs = dialogs;
        services.ender = ender;
        services.speech = speech;
        services.appPath = folder.path();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
    }

    // A new window in place of one whose program has ended, for the next case of a table.
    void NewWindow() {
        form.reset();
        form = std::make_unique<TForm_Main>(services);
        form->Session->Timer1->stop();
    }

    // Saves the transcript as its Save button does, and waits while the file is written.
    void SaveTranscript() {
        form->Ui.Chat->Action_Record->trigger();
        EXPECT_TRUE(WaitUntil([this] { return !form->Chat->SaveRunning(); }, 60000));
    }

    // The window is never shown (showing it starts the login); a page gets its real geometry
    // by making it current and rendering the hidden window.
    void LayOutPage(QWidget* page) {
        form->PageControl_Main->setCurrentWidget(page);
        form->grab();
    }

    // Connects the name-server link straight to a scripted server.
    void ConnectNameServer(ScriptedServer& server) {
        form->Session->TCPClient_NameServer.Host = "127.0.0.1";
        form->Session->TCPClient_NameServer.Port = server.Port();
        form->Session->TCPClient_NameServer.Connect();
        ASSERT_TRUE(server.WaitForClient());
    }

    void ConnectCommServer(ScriptedServer& server) {
        form->Session->TCPClient_VCServer.Host = "127.0.0.1";
        form->Session->TCPClient_VCServer.Port = server.Port();
        form->Session->TCPClient_VCServer.Connect();
        ASSERT_TRUE(server.WaitForClient());
    }

    // One poll with the general error handler around it, as the timers run it. A busy machine
    // may take longer than the poll's 5 ms to hand loopback bytes over, so the poll first waits
    // (up to a second) for the connection to have something to read.
    void Poll1() {
        form->Session->TCPClient_NameServer.WaitForData(PollSettleMs);
        form->Guarded([this] { form->Session->Timer1Timer(); });
    }
    void Poll2() {
        form->Session->TCPClient_VCServer.WaitForData(PollSettleMs);
        form->Guarded([this] { form->Session->Timer2Timer(); });
    }
    static constexpr int PollSettleMs = 1000;
    // A poll where nothing is waiting to be read, so it does not pause to let bytes settle.
    void IdlePoll1() {
        form->Guarded([this] { form->Session->Timer1Timer(); });
    }

    // Shows without a pause that the client wrote nothing to `server` beyond its first `seen`
    // bytes: a known line written on `link` now must be the very next thing the server reads.
    static void ExpectNothingMoreSent(ScriptedServer& server, TcpClient& link, qsizetype seen) {
        const QByteArray sentinel = Framed("sentinel");
        link.WriteLine(sentinel.chopped(2));
        EXPECT_EQ(server.WaitForBytes(seen + sentinel.size()).mid(seen), sentinel);
    }

    QTemporaryDir folder;
    Services services; // a fixture may set the clock before SetUp
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingEnder> ender = std::make_shared<RecordingEnder>();
    std::shared_ptr<ScriptedSpeech> speech = std::make_shared<ScriptedSpeech>();
    std::unique_ptr<TForm_Main> form;
};

// A window connected to a scripted communication server, as most page tests need it.
class CommLinkTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ConnectCommServer(server);
    }

    // The server sends one framed line; the client handles it in one poll.
    void Say(const QByteArray& body) {
        server.SendFramed(body);
        Poll2();
    }

    ScriptedServer server;
};
