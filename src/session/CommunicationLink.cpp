// The link to the communication server for the rest of the run: every line as it arrives,
// checked, shown in the status bar and handed to the page that owns its code.

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "ui/TForm_Main.h"

#include <QComboBox>

void TForm_Main::Timer2Timer() {
    if (commLinkLost_ || Leaving())
        return;
    try {
        Timer2->Slice(
            [this](const QByteArray& line) {
                HandleInboundLine(TCPClient_VCServer, [&] { HandleCommLine(line); });
            },
            [this](const QByteArray& line) {
                return MayHandleInboundLine([&] {
                    const std::optional<CommLine> message = ParseCommLine(line);
                    return message && message->code && CommCodeOpensBox(*message->code);
                });
            });
    } catch (const ConnectionError&) {
        // Stop reading first: the box below keeps the event loop running.
        commLinkLost_ = true;
        Timer2->stop();
        services_.dialogs->MessageBox(
            QStringLiteral("System Error"),
            QStringLiteral(
                "Lost Network Connection! Please check your network and restart the tool."),
            BoxIcon::None);
        EndProgram();
    }
}

void TForm_Main::HandleCommLine(const QByteArray& line) {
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

bool TForm_Main::MayHandleInboundLine(const std::function<bool()>& opensBox) const {
    // A box over the busy dialog of a connect or a synchronisation would hold that operation
    // up until the teacher answers it: such a line waits until the operation is over. Each line
    // still being handled below this one waits in a box (or a dialog) of its own.
    const bool busy =
        TCPClient_NameServer.Waiting || TCPClient_VCServer.Waiting || TCPClient_imgServer.Waiting;
    if (InboundDepth > MaxInboundBoxes)
        return false;
    // Most lines come while nothing holds them back: only then is the line read twice.
    if (!busy && InboundDepth < MaxInboundBoxes)
        return true;
    return !opensBox();
}

void TForm_Main::HandleInboundLine(TcpClient& link, const std::function<void()>& handle) {
    if (Leaving())
        return;
    if (link.TakeOverlongNotice())
        SetStatusText(EventPanel, QStringLiteral("Dropped an over-long message from the server."));
    ++InboundDepth;
    struct Unnest {
        TForm_Main& form;
        ~Unnest() {
            --form.InboundDepth;
            // A line held back while boxes were open may go now.
            form.Timer1->Resume();
            form.Timer2->Resume();
        }
    } unnest{*this};
    if (InboundDepth <= MaxInboundBoxes) {
        Guarded(handle);
        return;
    }
    // Every box this line could open is open already: its error goes to the status bar.
    try {
        handle();
    } catch (const std::exception& error) {
        SetStatusText(EventPanel, WithFullStop(ErrorText(error)));
    }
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
