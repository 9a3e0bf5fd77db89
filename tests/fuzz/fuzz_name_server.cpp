// The name-server dialogue: the input is what the name server sends, line after line, into the
// real line handler of a main window whose dialogs answer at once. Every line is handled by one
// call, and every reply the client writes is a well-formed protocol line.

#include "FormHarness.h"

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
    form.LoginFirst = "Ann";
    form.LoginLast = "Lee";
    form.LoginPassword = "8417";
    form.CourseList.clear();
    form.Roster.Clear();
    form.CourseName.clear();
    form.SkypeName.clear();
    harness->dialogs->boxes.clear();

    const QByteArray input = FuzzBytes(data, size);
    harness->peer.Accept(form.TCPClient_NameServer);
    // The end marker stands on a line of its own even after an unfinished last line.
    harness->peer.Send(input + "\r\n" + FrameMessage("5$$$" + EndName) + "\r\n");
    const qsizetype lines = input.count('\n') + 2;
    qsizetype polls = 0;
    // A fatal notice ends the program, and nothing is read after it.
    while (form.TCPClient_NameServer.Connected() && form.SkypeName != EndName &&
           harness->ender->calls == 0) {
        FUZZ_CHECK(++polls <= lines); // one line per poll: none may be skipped or stall
        // Whatever a line says, the other servers are never looked for beyond this machine.
        form.ServerHost = "127.0.0.1";
        form.CommPort = form.ImagePort = closedPort;
        form.TCPClient_NameServer.WaitForData(SettleMs);
        form.Guarded([&] { form.Timer1Timer(); });
    }
    FUZZ_CHECK(AreWellFormedLines(harness->peer.Received()));
    form.TCPClient_NameServer.Disconnect();
    form.TCPClient_VCServer.Disconnect();
    form.TCPClient_imgServer.Disconnect();
    harness->peer.Close();
    return 0;
}
