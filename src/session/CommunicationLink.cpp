// The link to the communication server for the rest of the run: one inbound line per poll,
// checked, shown in the status bar and handed to the page that owns its code.

#include "common/Codec.h"
#include "common/Errors.h"
#include "session/MessageCodes.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QTimer>

namespace {
constexpr int PollTimeoutMs = 5;
constexpr int LastSenderPanel = 2;
} // namespace

void TForm_Main::Timer2Timer() {
    if (commLinkLost_)
        return;
    QByteArray rest;
    try {
        rest = TCPClient_VCServer.ReadLine(PollTimeoutMs);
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
    if (rest.isEmpty())
        return;
    if (NextToken(rest) != MessageMarker)
        return;
    const QByteArray first = NextToken(rest);
    const QByteArray last = NextToken(rest);
    ShowLastSender(first, last);
    int code = 0;
    try {
        code = WireToInt(NextToken(rest));
    } catch (const ConversionError&) {
        return; // a code that is no number is dropped without a word
    }

    switch (code) {
    case CommCode::IdentificationRequest:
        SendToServer(JoinFields(
            {QByteArray::number(CommCode::Identification), LoginFirst, LoginLast, CourseName}));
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
        ShowMessage(WireToText(NextToken(rest)));
        break;
    case CommCode::AuthenticationResult:
        ShowMessage(WireToText(rest));
        if (rest == AuthenticationFailedText)
            EndProgram();
        break;
    default:
        break;
    }
}

void TForm_Main::ShowLastSender(const QByteArray& first, const QByteArray& last) {
    SetStatusText(LastSenderPanel,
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
