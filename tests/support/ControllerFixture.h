#pragma once

// One feature's page and its controller with no window around them. The session port holds a
// class and a real link to a scripted communication server on 127.0.0.1; the form port is a
// plain widget with the scripted boxes. What a controller does shows on that server, in the
// boxes, in the status panels and in the errors its handlers let escape.

#include "QtPrinters.h"
#include "ScriptedServer.h"
#include "ScriptedServices.h"
#include "common/Codec.h"
#include "common/Errors.h"
#include "common/TcpClient.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/ApplicationTitle.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// A framed line as the server reads it, CR LF included. The window's fixture has its own; the
// two are never included together, since this one must not see the window.
inline QByteArray Framed(const QByteArray& body) {
    return QByteArrayLiteral("\xC2\xC3\xC4$$$") + body + "\r\n";
}

class TestClassLink : public ClassLink {
public:
    explicit TestClassLink(const QString& folder)
        : storePath(folder + QStringLiteral("/faces/")),
          storeTmpPath(folder + QStringLiteral("/faces/tmp/")) {
        QDir().mkpath(storeTmpPath);
    }

    void ConnectTo(const ScriptedServer& server) {
        comm.Host = QByteArrayLiteral("127.0.0.1");
        comm.Port = server.Port();
        comm.Connect();
    }

    void SendToServer(const QByteArray& body) override { comm.WriteLine(FrameMessage(body)); }
    void SendRawToServer(const QByteArray& bytes) override { comm.WriteRaw(bytes); }
    TStudentList& ClassRoster() override { return roster; }
    TStudent& TeacherRecord() override { return teacher; }
    const QByteArray& TeacherFirst() const override { return teacher.FirstName; }
    const QByteArray& TeacherLast() const override { return teacher.LastName; }
    const QByteArray& CurrentCourse() const override { return course; }
    const QByteArray& MessengerName() const override { return messenger; }
    const QString& FaceStorePath() const override { return storePath; }
    const QString& FaceStoreTmpPath() const override { return storeTmpPath; }
    TcpClient& ImageServer() override { return images; }
    bool Leaving() const override { return leaving; }

    TStudentList roster;
    TStudent teacher;
    QByteArray course = QByteArrayLiteral("Biology 101");
    QByteArray messenger = QByteArrayLiteral("ann.lee");
    QString storePath;
    QString storeTmpPath;
    TcpClient comm;   // to the communication server
    TcpClient images; // never connected: no page here talks to the image server
    bool leaving = false;
};

class TestFormPort : public FormPort {
public:
    explicit TestFormPort(const QString& folder) {
        given.dialogs = dialogs;
        given.ender = ender;
        given.speech = speech;
        given.ticks = SystemTicks;
        given.now = [] { return QDateTime::currentDateTime(); };
        given.appPath = folder;
        // A bus where nothing listens: no notice of a test may reach the desktop it runs on.
        given.desktopBusAddress = QStringLiteral("unix:path=") + folder + QStringLiteral("/no-bus");
        window.setObjectName(QStringLiteral("Window"));
        window.resize(800, 560);
        new QVBoxLayout(&window);
    }

    void ShowMessage(const QString& text) override {
        dialogs->MessageBox(ApplicationTitle(), text, BoxIcon::None);
    }
    void ShowErrorBox(const QString& text) override {
        dialogs->MessageBox(QStringLiteral("Error"), text, BoxIcon::Error);
    }
    void ShowInformation(const QString& text) override {
        dialogs->MessageBox(QStringLiteral("Information"), text, BoxIcon::Information);
    }
    bool ConfirmBox(const QString& text) override {
        return dialogs->Confirm(QStringLiteral("Confirm"), text);
    }
    // As the window's general handler: the error's text in a box, and the program goes on.
    void Guarded(const std::function<void()>& handler) override {
        try {
            handler();
        } catch (const std::exception& error) {
            errors.push_back(ErrorText(error));
            dialogs->MessageBox(ApplicationTitle(), WithFullStop(ErrorText(error)), BoxIcon::Error);
        }
    }
    void SetStatusText(int panel, const QString& text) override { status.at(panel) = text; }
    QString StatusText(int panel) const override { return status.at(panel); }
    const Services& services() const override { return given; }
    QWidget* Window() override { return &window; }
    bool PageShown(const QWidget*) const override { return true; }

    // Puts a page in the window and lays it out at the window's size, which the hidden window
    // does only when it is rendered.
    void Place(QWidget* page) {
        window.layout()->addWidget(page);
        window.grab();
    }
    // The same for a panel whose actions the window offers, as the main window does.
    void Place(QWidget* page, const QList<QAction*>& actions) {
        window.addActions(actions);
        Place(page);
    }

    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<RecordingEnder> ender = std::make_shared<RecordingEnder>();
    std::shared_ptr<ScriptedSpeech> speech = std::make_shared<ScriptedSpeech>();
    std::vector<QString> errors; // every error a guarded handler let escape
    std::array<QString, 4> status;
    Services given;
    QWidget window;
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        link.teacher.FirstName = QByteArrayLiteral("Ann");
        link.teacher.LastName = QByteArrayLiteral("Lee");
        link.ConnectTo(server);
        ASSERT_TRUE(server.WaitForClient());
    }
    void TearDown() override {
        EXPECT_EQ(form.errors, std::vector<QString>()) << "an error escaped a handler";
    }

    TStudent& AddStudent(const char* first, const char* last, int status) {
        TStudent& student = link.roster.Add();
        student.FirstName = first;
        student.LastName = last;
        student.Status = static_cast<std::uint8_t>(status);
        return student;
    }

    // The server got exactly `lines` since the last check, and nothing more: a sentinel written
    // now must follow them at once.
    void ExpectSent(const QByteArray& lines) {
        const QByteArray sentinel = Framed("sentinel");
        link.comm.WriteLine(sentinel.chopped(2));
        const qsizetype upTo = seen_ + lines.size() + sentinel.size();
        EXPECT_EQ(server.WaitForBytes(upTo).mid(seen_), lines + sentinel);
        seen_ = server.Received().size();
    }

    QTemporaryDir folder;
    ScriptedServer server;
    TestClassLink link{folder.path()};
    TestFormPort form{folder.path()};

private:
    qsizetype seen_ = 0;
};
