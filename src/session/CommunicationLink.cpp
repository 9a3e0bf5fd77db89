// The link to the communication server for the rest of the run: one inbound line per poll,
// checked, shown in the status bar and handed to the page that owns its code.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QTimer>

namespace {
constexpr int PollTimeoutMs = 5;
} // namespace

void TForm_Main::Timer2Timer() {
    if (commLinkLost_)
        return;
    QByteArray line;
    try {
        line = PollLine(TCPClient_VCServer);
    } catch (const ConnectionError&) {
        // Stop polling first: the box below keeps the event loop running.
        commLinkLost_ = true;
        Timer2->stop();
        services_.dialogs->MessageBox(
            QStringLiteral("System Error"),
            QStringLiteral(
                "Lost Network Connection! Please check your network and restart the tool."),
            BoxIcon::None);
        EndProgram();
        return;
    }
    if (line.isEmpty())
        return;
    const std::optional<CommLine> message = ParseCommLine(line);
    if (!message)
        return;
    const QByteArray& first = message->senderFirst;
    const QByteArray& last = message->senderLast;
    ShowLastSender(first, last);
    if (!message->code)
        return; // a code that is no number is dropped without a word
    const int code = *message->code;
    const QByteArray& rest = message->rest;

    switch (code) {
    case CommCode::IdentificationRequest:
        SendToServer(IdentificationBody(LoginFirst, LoginLast, CourseName));
        break;
    case CommCode::CoursePush:
        MarkSenderOnline(first, last);
        HandleCoursePush(rest);
        break;
    case CommCode::PublicChat:
    case CommCode::PrivateToTeacher:
        MarkSenderOnline(first, last);
        HandleChatMessage(code, first, last, rest);
        break;
    case CommCode::PrivateChat:
        MarkSenderOnline(first, last);
        HandlePrivateChatMessage(first, last, rest);
        break;
    case CommCode::StudentStatus:
        HandleStudentStatus(first, last, rest);
        break;
    case CommCode::OwnStatus:
        HandleOwnStatus(rest);
        break;
    case CommCode::ClassStatus:
        HandleClassStatus(rest);
        break;
    case CommCode::Notice:
        ShowMessage(WireToText(ParseNotice(rest)));
        break;
    case CommCode::AuthenticationResult: {
        const AuthenticationResult result = ParseAuthenticationResult(rest);
        ShowMessage(WireToText(result.text));
        if (result.failed)
            EndProgram();
        break;
    }
    default:
        break;
    }
}

QByteArray TForm_Main::PollLine(TcpClient& link) {
    const QByteArray line = link.ReadLine(PollTimeoutMs);
    if (link.TakeOverlongNotice())
        SetStatusText(EventPanel, QStringLiteral("Dropped an over-long message from the server."));
    return line;
}

void TForm_Main::ShowLastSender(const QByteArray& first, const QByteArray& last) {
    SetStatusText(EventPanel,
                  QStringLiteral("Last msg by: %1 %2").arg(WireToText(first), WireToText(last)));
}

void TForm_Main::MarkSenderOnline(const QByteArray& first, const QByteArray& last) {
    TStudent* sender = Roster.FindByName(first, last);
    if (!sender || sender->Status != 0)
        return;
    sender->SetStatusCode(1);
    NoteAttendance();
    DrawClassroom();
}

void TForm_Main::SetOwnStatus(int status) {
    OwnRecord.SetStatusCode(status);
}

void TForm_Main::ClearUrlMessage() {
    URLs->setEditText(QString());
    NavigateToUrlBox();
}

void TForm_Main::SendToServer(const QByteArray& body) {
    TCPClient_VCServer.WriteLine(FrameMessage(body));
}
