#pragma once

// The session of the class with scripted services and no window, for the targets that feed its
// two message links. The form port is the pages' tests' plain widget with scripted boxes, a
// recording shell and a clock that jumps a second per reading, so a slice of lines is over
// after one line. The readers are stopped: the target calls their handlers itself.
//
// For the communication link, the features whose handlers its lines reach (chat, seat map,
// course) are built on their own pages and registered on the session as the window does. No
// browser engine is handed in, so the course page's browser keeps its addresses and makes no
// view.

#include "ControllerFixture.h"
#include "FuzzSupport.h"
#include "chat/ChatController.h"
#include "chat/ChatPanel.h"
#include "classroom/ClassroomPage.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/LinkReader.h"
#include "course/BrowserPage.h"
#include "course/CourseController.h"
#include "course/CoursePanel.h"
#include "course/MeetingPage.h"
#include "faceimages/FaceStore.h"
#include "session/ClassSession.h"
#include "session/Config.h"
#include "session/Locations.h"
#include "widgets/ImageList.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A shell that only records what it was asked to open.
class RecordingShell : public ShellService {
public:
    QStringList opened;
    void OpenWithShell(const QString& target, int) override { opened << target; }
};

// The three features the communication server's lines reach, on their pages, routed on the
// session and told of it as the window tells them.
struct LinkedFeatures {
    LinkedFeatures(TestFormPort& form, ClassSession& session) {
        // The window owns the panels and offers their actions.
        QWidget& window = *form.Window();
        for (QWidget* panel :
             std::initializer_list<QWidget*>{&chatUi, &courseUi, &browserUi, &meetingUi, &seatUi})
            panel->setParent(&window);
        for (const QList<QAction*>& actions :
             {chatUi.WindowActions(), courseUi.WindowActions(), meetingUi.WindowActions()})
            window.addActions(actions);
        chat = std::make_unique<ChatController>(chatUi, session, form);
        course = std::make_unique<CourseController>(courseUi, browserUi, meetingUi, session, form);
        seatMap = std::make_unique<SeatMapController>(seatUi, session, form);
        chat->Register(session);
        course->Register(session);
        seatMap->Register(session);
        QObject::connect(&session, &ClassSession::SenderCameOnline, seatMap.get(),
                         &SeatMapController::MarkOnline);
        QObject::connect(&session, &ClassSession::EndDecided, seatMap.get(),
                         &SeatMapController::StopFlashes);
    }

    ChatPanel& chatUi = *new ChatPanel;
    CoursePanel& courseUi = *new CoursePanel;
    BrowserPage& browserUi = *new BrowserPage;
    MeetingPage& meetingUi = *new MeetingPage;
    ClassroomPage& seatUi = *new ClassroomPage;
    std::unique_ptr<ChatController> chat;
    std::unique_ptr<CourseController> course;
    std::unique_ptr<SeatMapController> seatMap;
};

// One teacher's session: the form port, the session and, when asked for, the features.
struct SessionWorld {
    SessionWorld(const QString& folder, const std::shared_ptr<RecordingShell>& shell,
                 bool withFeatures)
        : form(folder), session(form) {
        form.given.shell = shell;
        form.given.ticks = [clock = std::uint32_t{0}]() mutable { return clock += 1000; };
        // Where the window puts the program's folder and the stores of a portable copy.
        session.AppPath = folder + QLatin1Char('/');
        const Locations where = LocationsBeside(session.AppPath + QLatin1String(ConfigFileName));
        session.ConfigPath = where.ConfigFile;
        session.ImageStorePath = where.DataPath + QStringLiteral("imagestore/");
        session.TmpImageStorePath = where.DataPath + QStringLiteral("tmpimagestore/");
        QDir().mkpath(session.ImageStorePath);
        // The course chooser, answered at once: the first course offered, as the window's
        // chooser preselects it.
        session.ChooseCourse = [this] {
            if (!session.CourseList.isEmpty())
                session.CourseName = TrimBlanks(TextToWire(WireToText(session.CourseList.front())));
            return true;
        };
        if (withFeatures)
            features = std::make_unique<LinkedFeatures>(form, session);
        session.Timer1->stop();
        session.Timer2->stop();
    }

    TestFormPort form;
    ClassSession session;
    std::unique_ptr<LinkedFeatures> features;
};

struct SessionHarness {
    explicit SessionHarness(bool withFeatures) : withFeatures_(withFeatures) {
        app.reset(StartApplication<QApplication>());
        NewSession();
    }

    // A session whose program has ended handles nothing more: the next input gets a new one.
    bool RenewIfEnded() {
        if (world->form.ender->calls == 0)
            return false;
        NewSession();
        return true;
    }

    void NewSession() {
        world.reset();
        world = std::make_unique<SessionWorld>(folder.path(), shell, withFeatures_);
    }

    ClassSession& session() { return world->session; }
    TestFormPort& form() { return world->form; }

    std::unique_ptr<QApplication> app;
    QTemporaryDir folder;
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::unique_ptr<SessionWorld> world;
    LoopbackPeer peer; // the server end of the link under test

private:
    bool withFeatures_;
};
