// The two message links. The name server leads a short dialogue (credentials, course, server
// assignment, account name and class list); the communication server's lines come for the rest
// of the run, each checked, shown in the status bar and handed to the feature that owns its
// code. Every line is answered as it arrives.

#include "chat/ChatController.h"
#include "chat/ChatMessages.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "common/NameServerMessages.h"
#include "common/Trace.h"
#include "course/CourseController.h"
#include "faceimages/FaceImagesController.h"
#include "report/LessonReportController.h"
#include "report/TallyController.h"
#include "session/CommDispatch.h"
#include "skype/MessengerController.h"
#include "ui/TForm_Main.h"
#include "whiteboard/WhiteboardController.h"
#include "widgets/BusyWait.h"
#include "widgets/StatusBar.h"

#include <optional>
#include <utility>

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
                    return message && dispatch_->MayOpenBox(*message);
                });
            });
    } catch (const ConnectionError&) {
        // Stop reading first: the box below keeps the event loop running.
        commLinkLost_ = true;
        Timer2->stop();
        services_.dialogs->MessageBox(
            tr("System Error"),
            tr("Lost Network Connection! Please check your network and restart the tool."),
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
    if (CommCodeMarksSenderOnline(*message->code))
        MarkSenderOnline(first, last);
    dispatch_->Dispatch(*message);
}

void TForm_Main::HandleServerNotice(const CommLine& message) {
    if (*message.code == CommCode::Notice) {
        ShowMessage(WireToText(ParseNotice(message.rest)));
        return;
    }
    const AuthenticationResult result = ParseAuthenticationResult(message.rest);
    if (result.failed)
        DecideEnd();
    ShowMessage(WireToText(result.text));
    if (result.failed)
        EndProgram();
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
        SetStatusText(EventPanel, tr("Dropped an over-long message from the server."));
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
    SetStatusText(EventPanel, tr("Last msg by: %1 %2").arg(ShownName(first), ShownName(last)));
}

void TForm_Main::MarkSenderOnline(const QByteArray& first, const QByteArray& last) {
    TStudent* sender = Roster.FindByName(first, last);
    if (sender && sender->Status == 0)
        SeatMap->MarkOnline(*sender);
}

void TForm_Main::ClearUrlMessage() {
    Course->ClearUrlMessage();
}

void TForm_Main::SendToServer(const QByteArray& body) {
    TCPClient_VCServer.WriteLine(FrameMessage(body));
}

void TForm_Main::SendRawToServer(const QByteArray& bytes) {
    TCPClient_VCServer.WriteRaw(bytes);
}

void TForm_Main::Timer1Timer() {
    TcpClient& link = TCPClient_NameServer;
    // Lines that came before the server closed are still handled.
    if ((!link.Connected() && !link.HasBufferedLine()) || Leaving())
        return;
    Timer1->Slice(
        [this](const QByteArray& line) {
            HandleInboundLine(TCPClient_NameServer, [&] { HandleNameServerLine(line); });
        },
        [this](const QByteArray& line) {
            return MayHandleInboundLine([&] {
                const std::optional<NameServerLine> message = ParseNameServerLine(line);
                return message && NameServerCodeOpensBox(message->code);
            });
        });
    // The server closed before its lines finished the dialogue (the class list ends it and
    // forgets the failed reply): the teacher hears of the close once.
    if (!nameServerReplyError_.isEmpty() && !link.Connected() && !link.HasBufferedLine()) {
        link.Disconnect();
        throw ConnectionError(std::exchange(nameServerReplyError_, QString()));
    }
}

void TForm_Main::ReplyToNameServer(const QByteArray& line,
                                   const std::optional<QByteArray>& tracedAs) {
    try {
        TCPClient_NameServer.WriteLine(line, tracedAs);
    } catch (const ConnectionError& error) {
        if (!TCPClient_NameServer.HasBufferedLine())
            throw;
        nameServerReplyError_ = error.Text();
    }
}

void TForm_Main::HandleNameServerLine(const QByteArray& line) {
    if (line.isEmpty())
        return;
    const std::optional<NameServerLine> message = ParseNameServerLine(line);
    if (!message)
        return;

    switch (message->code) {
    case NameServerCode::CredentialsRequest:
        // The trace shows the reply with the password masked.
        ReplyToNameServer(CredentialsReplyLine(LoginFirst, LoginLast, LoginPassword),
                          CredentialsReplyLine(LoginFirst, LoginLast, TracePasswordMask));
        break;
    case NameServerCode::CourseList:
        CourseList.append(ParseCourseList(message->rest));
        // A list that comes while the chooser is open adds to its choices; the chooser that is
        // open gives the one answer, once the teacher has chosen.
        if (CourseChooserOpen) {
            FillCourseChooser();
            break;
        }
        RunCourseDialog();
        ReplyToNameServer(CourseChoiceLine(CourseName));
        break;
    case NameServerCode::ServerAssignment:
        ReadServerAssignment(message->rest, ServerHost, CommPort, ImagePort);
        ResetSessionView();
        ReplyToNameServer(ServerAssignmentAckLine());
        break;
    case NameServerCode::Roster:
        Roster.Clear();
        for (const PersonName& name : ParseRoster(message->rest)) {
            TStudent& student = Roster.Add();
            student.FirstName = name.first;
            student.LastName = name.last;
            student.Status = 0;
            student.FaceImageMode = 0;
            student.CanPush = true;
            student.CanManageImages = true;
        }
        SeatMap->DrawClassroom();
        LessonReport->LessonStarted();
        Tally->Update();
        nameServerReplyError_.clear();
        TCPClient_NameServer.Disconnect();
        Timer1->stop();
        ConnectServers();
        break;
    case NameServerCode::SkypeAccount:
        SkypeName = ParseSkypeAccount(message->rest);
        Messenger->ShowAccount(SkypeName);
        break;
    case NameServerCode::FatalNotice:
        DecideEnd();
        ShowMessage(WireToText(ParseFatalNotice(message->rest)));
        EndProgram();
        break;
    default:
        break;
    }
}

void TForm_Main::ResetSessionView() {
    SeatMap->DrawClassroom();
    Whiteboard->NewBoardBitmap();
    Course->StartSession(ConfigPath);
    OwnRecord.FirstName = LoginFirst;
    OwnRecord.LastName = LoginLast;
    OwnRecord.FaceImageMode = 0;
}

void TForm_Main::ConnectServers() {
    TCPClient_VCServer.Host = ServerHost;
    TCPClient_VCServer.Port = CommPort;
    try {
        ConnectWithProgress(TCPClient_VCServer, tr("Connecting to the communication server..."));
    } catch (const ConnectionError& error) {
        if (EndedTheWait(error))
            return;
        ShowMessage(tr("No Communication Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    TCPClient_imgServer.Host = ServerHost;
    TCPClient_imgServer.Port = ImagePort;
    try {
        ConnectWithProgress(TCPClient_imgServer, tr("Connecting to the image server..."));
    } catch (const ConnectionError& error) {
        if (EndedTheWait(error))
            return;
        ShowMessage(tr("No Image Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    Timer2->start();
    FaceImages->SyncFaceImages();
}

bool TForm_Main::EndedTheWait(const ConnectionError& error) const {
    return Leaving() && dynamic_cast<const ConnectionCancelled*>(&error) != nullptr;
}

void TForm_Main::ConnectWithProgress(TcpClient& client, const QString& text) {
    TBusyWait busy(this, client, text, services_.ticks, [this] { return Leaving(); });
    client.Connect();
}
