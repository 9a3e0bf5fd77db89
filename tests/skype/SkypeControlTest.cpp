#include "FakeMessenger.h"
#include "PrivateBus.h"
#include "QtPrinters.h"
#include "SkypeEventLog.h"
#include "TraceCapture.h"

#include "skype/DesktopMessages.h"
#include "skype/SkypeControl.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The component on a bus of the test's own, with one scripted messenger beside it.
class SkypeControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.Address().isEmpty()) << "no private dbus-daemon";
        ASSERT_TRUE(messenger.TakeServiceName());
        control = std::make_unique<TSkypeControl>(nullptr, bus.Address());
        ASSERT_TRUE(control->HookInstalled());
        log = std::make_unique<SkypeEventLog>(*control);
    }
    void TearDown() override {
        log.reset();
        control.reset();
    }

    // `from` sends the attach message with `status`; the control's answer comes back.
    qlonglong AttachStatus(FakeMessenger& from, qlonglong status) {
        return from.SendTo(control->ApplicationWindow(), control->AttachMessage(), from.Handle(),
                           status);
    }
    // `from` sends a copy-data block as its reply.
    qlonglong Reply(FakeMessenger& from, const QByteArray& data, QString sender = {}) {
        return from.SendTo(control->ApplicationWindow(), WM_COPYDATA,
                           sender.isNull() ? from.Handle() : sender, 0, data);
    }

    PrivateBus bus;
    FakeMessenger messenger{bus.Address(), QStringLiteral("messenger-a")};
    std::unique_ptr<TSkypeControl> control;
    std::unique_ptr<SkypeEventLog> log;
};

TEST_F(SkypeControlTest, AttachBroadcastsTheDiscoverMessageWithTheProgramsHandle) {
    EXPECT_EQ(control->IdentName, "Tamrel App.");
    EXPECT_FALSE(control->AutoReAttach);
    EXPECT_TRUE(control->ApplicationWindow().startsWith(':')); // a unique bus name

    EXPECT_EQ(control->Attach(4), 1);
    EXPECT_EQ(control->ProtocolVersion(), 4);
    ASSERT_TRUE(WaitUntil([&] { return !messenger.broadcasts.empty(); }));
    const FakeMessenger::Message& discover = messenger.broadcasts.front();
    EXPECT_EQ(discover.msg, RegisterWindowMessageA("SkypeControlAPIDiscover"));
    EXPECT_EQ(discover.wparam, control->ApplicationWindow());
    EXPECT_EQ(discover.lparam, 0);
    EXPECT_FALSE(control->Attached()); // until the messenger answers
}

TEST_F(SkypeControlTest, AttachStatusesFireTheirEvents) {
    control->Attach(3);
    ASSERT_TRUE(WaitUntil([&] { return !messenger.broadcasts.empty(); }));
    qsizetype commandsAtSuccess = -1;
    control->OnAttachSuccess = [&](QObject* sender) {
        EXPECT_EQ(sender, control.get());
        commandsAtSuccess = messenger.CopyData().size();
        log->lines << "AttachSuccess";
    };

    struct Step {
        qlonglong status;
        qlonglong result;
        QStringList events;
        bool attachedAfter;
    };
    const Step steps[] = {
        {1, 1, {"AttachPending"}, false},
        {2, 1, {"AttachRefused"}, false},
        {3, 1, {"APINotAvailable"}, false},
        {0x8001, 1, {"APIAvailable"}, false},
        {7, 0, {}, false}, // not an attach status: not handled
        {0, 1, {"AttachSuccess"}, true},
        // Nothing leads back to the unattached state.
        {2, 1, {"AttachRefused"}, true},
        {3, 1, {"APINotAvailable"}, true},
    };
    for (const Step& step : steps) {
        log->lines.clear();
        EXPECT_EQ(AttachStatus(messenger, step.status), step.result) << step.status;
        EXPECT_EQ(log->lines, step.events) << step.status;
        EXPECT_EQ(control->Attached(), step.attachedAfter) << step.status;
    }
    EXPECT_EQ(control->SkypeWindow(), messenger.Handle());
    // On success the client names itself and asks for its protocol, each with its zero byte,
    // before the event fires.
    EXPECT_EQ(messenger.CopyData(), QByteArrayList({QByteArray("NAME Tamrel App.\0", 17),
                                                    QByteArray("PROTOCOL 3\0", 11)}));
    EXPECT_EQ(commandsAtSuccess, 2);
    for (const FakeMessenger::Message& m : messenger.received) {
        EXPECT_EQ(m.wparam, control->ApplicationWindow());
        EXPECT_EQ(m.lparam, 0);
    }
    // Without AutoReAttach the announcement asked for nothing. A command sent now reaches the
    // messenger after anything the control broadcast before it.
    ASSERT_TRUE(control->SendCommand("PING"));
    ASSERT_EQ(messenger.CopyData().size(), 3);
    EXPECT_EQ(messenger.CopyData().back(), QByteArray("PING\0", 5));
    EXPECT_EQ(messenger.broadcasts.size(), 1u);
}

TEST_F(SkypeControlTest, ApiAvailableAttachesAgainFirstWhenAutoReAttach) {
    control->AutoReAttach = true;
    int protocolAtEvent = 0;
    control->OnAPIAvailable = [&](QObject*) { protocolAtEvent = control->ProtocolVersion(); };
    EXPECT_EQ(AttachStatus(messenger, 0x8001), 1);
    EXPECT_EQ(protocolAtEvent, 4); // the attach request went out before the event
    ASSERT_TRUE(WaitUntil([&] { return !messenger.broadcasts.empty(); }));
    EXPECT_EQ(messenger.broadcasts.front().msg, control->DiscoverMessage());
    EXPECT_EQ(messenger.broadcasts.front().wparam, control->ApplicationWindow());
}

TEST_F(SkypeControlTest, NothingIsSentOrHeardBeforeAttachSuccess) {
    EXPECT_TRUE(control->SendCommand("PING"));
    control->GetUserProperty("ann", TSkypeUserProperty::ONLINESTATUS);
    int copies = 0;
    control->OnCopyData = [&](const QByteArray&) { ++copies; };
    // Not even a block whose sender is empty counts: no messenger is known yet.
    EXPECT_EQ(Reply(messenger, "PONG", QStringLiteral("")), 0);
    EXPECT_EQ(Reply(messenger, "PONG"), 0);
    EXPECT_TRUE(messenger.received.empty());
    EXPECT_EQ(copies, 0);
    EXPECT_TRUE(log->lines.isEmpty());

    // Without a bus there is no hook: attaching reaches nobody and commands go nowhere.
    TSkypeControl lonely(nullptr, QStringLiteral("unix:path=/nonexistent/quorvane-no-bus"));
    EXPECT_FALSE(lonely.HookInstalled());
    EXPECT_TRUE(lonely.ApplicationWindow().isEmpty());
    EXPECT_EQ(lonely.Attach(4), 0);
    EXPECT_FALSE(lonely.Attached());
    EXPECT_TRUE(lonely.SendCommand("PING"));
}

TEST_F(SkypeControlTest, CommandsAfterAttachGoAsCopyDataWithTheirZeroByte) {
    control->Attach(4);
    ASSERT_EQ(AttachStatus(messenger, 0), 1);
    messenger.received.clear();

    EXPECT_TRUE(control->SendCommand("PING"));
    control->GetUserProperty("ann.lee", TSkypeUserProperty::ONLINESTATUS);
    const QByteArray longest(1023, 'x'); // with its zero byte it fills the buffer
    EXPECT_TRUE(control->SendCommand(longest));
    EXPECT_FALSE(control->SendCommand(QByteArray(1024, 'y'))); // refused, not cut
    EXPECT_FALSE(control->SendCommand(QByteArray(5000, 'z')));
    EXPECT_EQ(messenger.CopyData(),
              QByteArrayList({QByteArray("PING\0", 5),
                              QByteArray("GET USER ann.lee ONLINESTATUS\0", 30), longest + '\0'}));
    EXPECT_TRUE(control->SendCommand("")); // nothing to send
    EXPECT_EQ(messenger.received.size(), 3u);

    messenger.answer = 0; // the messenger did not take it
    EXPECT_FALSE(control->SendCommand("PING"));

    // A messenger that has quit answers nothing; the send fails at once instead of hanging.
    messenger.Leave();
    QElapsedTimer watch;
    watch.start();
    EXPECT_FALSE(control->SendCommand("PING"));
    EXPECT_LT(watch.elapsed(), 4000);
    EXPECT_TRUE(control->Attached());
}

TEST_F(SkypeControlTest, ASecondAttachSuccessRetargetsLaterCommandsAndReplies) {
    FakeMessenger second(bus.Address(), QStringLiteral("messenger-b"));
    control->Attach(4);
    ASSERT_EQ(AttachStatus(messenger, 0), 1);
    // The messenger is replaced: the new one holds the name when it answers.
    ASSERT_TRUE(messenger.ReleaseServiceName());
    ASSERT_TRUE(second.TakeServiceName());
    ASSERT_EQ(AttachStatus(second, 0), 1);
    EXPECT_EQ(control->SkypeWindow(), second.Handle());
    EXPECT_EQ(second.CopyData().size(), 2); // NAME and PROTOCOL again, to the new one
    messenger.received.clear();

    EXPECT_TRUE(control->SendCommand("PING"));
    EXPECT_TRUE(messenger.received.empty());
    EXPECT_EQ(second.CopyData().back(), QByteArray("PING\0", 5));

    log->lines.clear();
    EXPECT_EQ(Reply(messenger, "PONG"), 0); // the first one is no longer listened to
    EXPECT_EQ(Reply(second, "PONG"), 1);
    EXPECT_EQ(log->lines, QStringList({"Pong"}));
}

// The bus tells who really sent a message; the sender field is only what the sender claims.
// Only the connection holding the messenger's name may answer an attach request, and only the
// one attached to may reply.
TEST_F(SkypeControlTest, NobodyElseOnTheBusIsTakenForTheMessenger) {
    FakeMessenger stranger(bus.Address(), QStringLiteral("stranger"));
    control->Attach(4);
    const quint32 attach = control->AttachMessage();
    const QString real = messenger.Handle();
    const QString other = stranger.Handle();

    struct Step {
        const char* what;
        FakeMessenger* from;
        bool broadcast;
        QString claimed;
        quint32 msg;
        qlonglong lparam;
        QByteArray data;
        qlonglong result;
        QStringList events;
        bool attachedAfter;
    };
    const QByteArray online = "USER ann ONLINESTATUS ONLINE";
    const Step steps[] = {
        {"stranger attaches as itself", &stranger, false, other, attach, 0, {}, 0, {}, false},
        {"stranger attaches as the messenger", &stranger, false, real, attach, 0, {}, 0, {}, false},
        {"stranger announces the API", &stranger, false, real, attach, 0x8001, {}, 0, {}, false},
        {"stranger refuses", &stranger, false, real, attach, 2, {}, 0, {}, false},
        {"stranger broadcasts a success", &stranger, true, real, attach, 0, {}, 0, {}, false},
        {"stranger replies first", &stranger, false, real, WM_COPYDATA, 0, online, 0, {}, false},
        {"messenger claims another sender", &messenger, false, other, attach, 0, {}, 0, {}, false},
        {"messenger attaches", &messenger, false, real, attach, 0, {}, 1, {"AttachSuccess"}, true},
        {"stranger replies as the messenger",
         &stranger,
         false,
         real,
         WM_COPYDATA,
         0,
         online,
         0,
         {},
         true},
        {"stranger replies as itself",
         &stranger,
         false,
         other,
         WM_COPYDATA,
         0,
         online,
         0,
         {},
         true},
        {"stranger attaches again", &stranger, false, other, attach, 0, {}, 0, {}, true},
        {"messenger replies",
         &messenger,
         false,
         real,
         WM_COPYDATA,
         0,
         online,
         1,
         {"UserInfo(ann,18,ONLINE)"},
         true},
    };
    for (const Step& step : steps) {
        log->lines.clear();
        qlonglong result = 0;
        if (step.broadcast) {
            step.from->Broadcast(step.msg, step.claimed, step.lparam);
            // A call on the same connection comes after the signal: once it is answered, the
            // signal has been handled.
            EXPECT_EQ(step.from->SendTo(control->ApplicationWindow(), 7, step.claimed, 0), 0);
        } else {
            result = step.from->SendTo(control->ApplicationWindow(), step.msg, step.claimed,
                                       step.lparam, step.data);
        }
        EXPECT_EQ(result, step.result) << step.what;
        EXPECT_EQ(log->lines, step.events) << step.what;
        EXPECT_EQ(control->Attached(), step.attachedAfter) << step.what;
    }
    EXPECT_EQ(control->SkypeWindow(), real);
    EXPECT_TRUE(stranger.received.empty());
    EXPECT_EQ(messenger.CopyData(), QByteArrayList({QByteArray("NAME Tamrel App.\0", 17),
                                                    QByteArray("PROTOCOL 4\0", 11)}));
}

TEST_F(SkypeControlTest, AnAttachSuccessNobodyAskedForIsNotTaken) {
    // Without an attach request there is no protocol to name, and nothing to answer.
    EXPECT_EQ(AttachStatus(messenger, 0), 0);
    EXPECT_FALSE(control->Attached());
    EXPECT_TRUE(messenger.received.empty());
    EXPECT_TRUE(log->lines.isEmpty());

    control->Attach(4);
    EXPECT_EQ(AttachStatus(messenger, 0), 1);
    EXPECT_TRUE(control->Attached());
    EXPECT_EQ(messenger.CopyData(), QByteArrayList({QByteArray("NAME Tamrel App.\0", 17),
                                                    QByteArray("PROTOCOL 4\0", 11)}));
}

TEST_F(SkypeControlTest, AReplyArrivingWhileSendCommandWaitsIsHandledAtOnce) {
    control->Attach(4);
    ASSERT_EQ(AttachStatus(messenger, 0), 1);
    QByteArrayList raw;
    control->OnCopyData = [&](const QByteArray& text) { raw << text; };
    qlonglong nestedResult = -1;
    // This messenger answers before its own call returns.
    messenger.onSend = [&](const FakeMessenger::Message&) {
        nestedResult = Reply(messenger, QByteArray("USER ann ONLINESTATUS AWAY\0stale", 33));
    };
    log->lines.clear();

    EXPECT_TRUE(control->SendCommand("GET USER ann ONLINESTATUS"));
    // Already there when SendCommand returns, without any further event processing.
    EXPECT_EQ(nestedResult, 1);
    EXPECT_EQ(raw, QByteArrayList({"USER ann ONLINESTATUS AWAY"}));
    EXPECT_EQ(log->lines, QStringList({"UserInfo(ann,18,AWAY)"}));
}

TEST_F(SkypeControlTest, TheSupportTraceShowsTheTalkWithTheMessenger) {
    TraceCapture trace;
    control->Attach(4);
    ASSERT_EQ(AttachStatus(messenger, 0), 1);
    EXPECT_TRUE(control->SendCommand("PING"));
    Reply(messenger, "PONG");
    EXPECT_EQ(trace.lines,
              QStringList({"quorvane.messenger: discover, protocol 4",
                           "quorvane.messenger: attach status 0",
                           "quorvane.messenger: sent NAME Tamrel App.",
                           "quorvane.messenger: sent PROTOCOL 4", "quorvane.messenger: sent PING",
                           "quorvane.messenger: received PONG"}));
}

} // namespace
