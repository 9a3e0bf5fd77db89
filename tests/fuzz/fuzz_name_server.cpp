// The name-server dialogue: the input is what the name server sends, line after line, into the
// real line handler of a main window whose dialogs answer at once. Every line is handled by one
// call, and every reply the client writes is a well-formed protocol line.

#include "FormHarness.h"
#include "session/ClassSession.h"

#include "common/Codec.h"

namespace {

FormHarness* harness;
int closedPort;

// The last line: an account name no input line ends with, so its arrival marks the end.
const QByteArray EndName = "\x01end-of-input\x02";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = new FormHarness;
    closedPort = UnusedPort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    harness->RenewIfEnded();
    TForm_Main& form = *harness->form;
    form.Session->LoginFirst = "Ann";
    form.Session->LoginLast = "Lee";
    form.Session->LoginPassword = "8417";
    form.Session->CourseList.clear();
    form.Session->Roster.Clear();
    form.Session->CourseName.clear();
    form.Session->SkypeName.clear();
    harness->dialogs->boxes.clear();

    const QByteArray input = FuzzBytes(data, size);
    harness->peer.Accept(form.Session->TCPClient_NameServer);
    // The end marker stands on a line of its own even after an unfinished last line.
    harness->peer.Send(input + "\r\n" + FrameMessage("5$$$" + EndName) + "\r\n");
    const qsizetype lines = input.count('\n') + 2;
    qsizetype polls = 0;
    // A fatal notice ends the program, and nothing is read after it.
    while (form.Session->TCPClient_NameServer.Connected() && form.Session->SkypeName != EndName &&
           harness->ender->calls == 0) {
        FUZZ_CHECK(++polls <= lines); // one line per poll: none may be skipped or stall
        // Whatever a line says, the other servers are never looked for beyond this machine.
        form.Session->ServerHost = "127.0.0.1";
        form.Session->CommPort = form.Session->ImagePort = closedPort;
        form.Session->TCPClient_NameServer.WaitForData(SettleMs);
        form.Guarded([&] { form.Session->Timer1Timer(); });
    }
    FUZZ_CHECK(AreWellFormedLines(harness->peer.Received()));
    form.Session->TCPClient_NameServer.Disconnect();
    form.Session->TCPClient_VCServer.Disconnect();
    form.Session->TCPClient_imgServer.Disconnect();
    harness->peer.Close();
    return 0;
}
