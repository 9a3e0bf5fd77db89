// The name-server dialogue: the input is what the name server sends, line after line, into the
// real line handler of a session (no window) whose dialogs answer at once. Every line is handled by
// one call, and every reply the client writes is a well-formed protocol line.

#include "SessionHarness.h"
#include "session/ClassSession.h"

#include "common/Codec.h"

namespace {

SessionHarness* harness;
int closedPort;

// The last line: an account name no input line ends with, so its arrival marks the end.
const QByteArray EndName = "\x01end-of-input\x02";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = new SessionHarness(false);
    closedPort = UnusedPort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    harness->RenewIfEnded();
    ClassSession& session = harness->session();
    TestFormPort& form = harness->form();
    session.LoginFirst = "Ann";
    session.LoginLast = "Lee";
    session.LoginPassword = "8417";
    session.CourseList.clear();
    session.Roster.Clear();
    session.CourseName.clear();
    session.SkypeName.clear();
    form.dialogs->boxes.clear();

    const QByteArray input = FuzzBytes(data, size);
    harness->peer.Accept(session.TCPClient_NameServer);
    // The end marker stands on a line of its own even after an unfinished last line.
    harness->peer.Send(input + "\r\n" + FrameMessage("5$$$" + EndName) + "\r\n");
    const qsizetype lines = input.count('\n') + 2;
    qsizetype polls = 0;
    // A fatal notice ends the program, and nothing is read after it.
    while (session.TCPClient_NameServer.Connected() && session.SkypeName != EndName &&
           form.ender->calls == 0) {
        FUZZ_CHECK(++polls <= lines); // one line per poll: none may be skipped or stall
        // Whatever a line says, the other servers are never looked for beyond this machine.
        session.ServerHost = "127.0.0.1";
        session.CommPort = session.ImagePort = closedPort;
        session.TCPClient_NameServer.WaitForData(SettleMs);
        form.Guarded([&] { session.Timer1Timer(); });
    }
    FUZZ_CHECK(AreWellFormedLines(harness->peer.Received()));
    session.TCPClient_NameServer.Disconnect();
    session.TCPClient_VCServer.Disconnect();
    session.TCPClient_imgServer.Disconnect();
    harness->peer.Close();
    return 0;
}
