// The communication link: the input is what the communication server sends, line after line,
// into the real line handler and the feature handlers behind it (boxes, shell and speech
// scripted). Every line is handled by one call, the shell is handed only targets the pushed-target
// rule allows, and every reply is a well-formed protocol line.

#include "SessionHarness.h"
#include "session/ClassSession.h"

#include "common/Codec.h"
#include "course/ShellTargets.h"

#include <QTextEdit>

namespace {

SessionHarness* harness;

// The last line: a notice no input line ends with, so its box marks the end.
const QByteArray EndNotice = "\x01end-of-input\x02";

bool EndSeen() {
    const auto& boxes = harness->form().dialogs->boxes;
    return !boxes.empty() && boxes.back().text == WireToText(EndNotice);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = new SessionHarness(true);
    harness->peer.Accept(harness->session().TCPClient_VCServer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (harness->RenewIfEnded())
        harness->peer.Accept(harness->session().TCPClient_VCServer);
    ClassSession& session = harness->session();
    TestFormPort& form = harness->form();
    // The same starting point for every input: a small class, an empty transcript.
    session.LoginFirst = "Ann";
    session.LoginLast = "Lee";
    session.CourseName = "Biology";
    session.Roster.Clear();
    for (const char* name : {"Tom", "Mary"}) {
        TStudent& student = session.Roster.Add();
        student.FirstName = name;
        student.LastName = "Reed";
    }
    harness->world->features->chatUi.Memo_msg->clear();
    form.dialogs->boxes.clear();
    harness->shell->opened.clear();

    const QByteArray input = FuzzBytes(data, size);
    harness->peer.Send(input + "\r\n" + FrameMessage("Q$$$Z$$$8$$$" + EndNotice) + "\r\n");
    const qsizetype lines = input.count('\n') + 2;
    qsizetype polls = 0;
    // A failed authentication ends the program, and nothing is read after it.
    while (!EndSeen() && form.ender->calls == 0) {
        FUZZ_CHECK(++polls <= lines); // one line per poll: none may be skipped or stall
        session.TCPClient_VCServer.WaitForData(SettleMs);
        form.Guarded([&] { session.Timer2Timer(); });
    }
    FUZZ_CHECK(form.ender->calls == 0 || input.contains("Authentication Failed!"));
    for (const QString& target : harness->shell->opened)
        FUZZ_CHECK(IsSafePushedTarget(target));
    FUZZ_CHECK(AreWellFormedLines(harness->peer.Received()));
    return 0;
}
