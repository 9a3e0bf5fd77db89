// The two message links. The name server leads a short dialogue (credentials, course, server
// assignment, account name and class list); the communication server's lines come for the rest
// of the run, each checked, shown in the status bar and handed to the feature that owns its
// code. Every line is answered as it arrives.

#include "session/ClassSession.h"

#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "common/NameServerMessages.h"
#include "common/Trace.h"
#include "session/Config.h"
#include "widgets/BusyWait.h"
#include "widgets/FormPort.h"

#include <utility>

namespace {
// The longest the end of the program waits for queued output to go out.
constexpr int EndSendingLimitMs = 2000;
} // namespace

ClassSession::ClassSession(FormPort& form, QObject* parent) : QObject(parent), form_(form) {
    TCPClient_NameServer.Trace = &TraceNameServer();
    TCPClient_VCServer.Trace = &TraceCommServer();
    TCPClient_imgServer.Trace = &TraceImageServer();
    // The links measure their write stalls by the same clock as every other wait.
    const TickSource& ticks = form_.services().ticks;
    for (TcpClient* link : {&TCPClient_NameServer, &TCPClient_VCServer, &TCPClient_imgServer})
        link->Ticks = ticks;
    Timer1 = std::make_unique<LinkReader>(TCPClient_NameServer, ticks);
    Timer2 = std::make_unique<LinkReader>(TCPClient_VCServer, ticks);
    // Also called inside a box that an earlier line opened: lines go on being handled there.
    Timer1->OnReady = [this] { form_.Guarded([this] { Timer1Timer(); }); };
    Timer2->OnReady = [this] { form_.Guarded([this] { Timer2Timer(); }); };

    dispatch_.Route({CommCode::IdentificationRequest}, [this](const CommLine&) {
        SendToServer(IdentificationBody(LoginFirst, LoginLast, CourseName));
    });
    dispatch_.Route(
        {CommCode::Notice, CommCode::AuthenticationResult},
        [this](const CommLine& message) { HandleServerNotice(message); },
        [](const CommLine&) { return true; });
}

ClassSession::~ClassSession() = default;

void ClassSession::Route(const QList<int>& codes, const CommDispatch::Handler& handler,
                         const CommDispatch::BoxCheck& mayOpenBox, bool marksSenderOnline) {
    dispatch_.Route(codes, handler, mayOpenBox, marksSenderOnline);
}

void ClassSession::LoadConfigAndConnect() {
    const NameServerConfig config = ReadNameServerConfig(ConfigPath);
    TCPClient_NameServer.Host = config.Host;
    TCPClient_NameServer.Port = config.Port;
    ConnectOrEnd(TCPClient_NameServer, tr("Connecting to the name server..."),
                 tr("Error:No Name Server found. Please use Configuration Tool to specify a Name "
                    "Server!"));
}

void ClassSession::DecideEnd() {
    ending_ = true;
    Timer1->stop();
    Timer2->stop();
    emit EndDecided();
}

void ClassSession::EndProgram(SessionEnd why) {
    DecideEnd();
    emit Ended(why);
    ended_ = true;
    form_.services().ender->EndProgram();
}

void ClassSession::WindowClosed() {
    closed_ = true;
    Timer1->stop();
    Timer2->stop();
}

void ClassSession::Close() {
    Timer1->stop();
    Timer2->stop();
    Roster.Clear();
    CourseList.clear();
    TCPClient_NameServer.Disconnect();
    // What the teacher sent last (a message, a drawing) may still be queued for a slow server.
    TCPClient_VCServer.DisconnectAfterSending(EndSendingLimitMs);
    TCPClient_imgServer.Disconnect();
}

void ClassSession::SendToServer(const QByteArray& body) {
    TCPClient_VCServer.WriteLine(FrameMessage(body));
}

void ClassSession::SendRawToServer(const QByteArray& bytes) {
    TCPClient_VCServer.WriteRaw(bytes);
}

void ClassSession::Timer2Timer() {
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
                    return message && dispatch_.MayOpenBox(*message);
                });
            });
    } catch (const ConnectionError&) {
        // Stop reading first: the box below keeps the event loop running.
        commLinkLost_ = true;
        Timer2->stop();
        form_.services().dialogs->MessageBox(
            tr("System Error"),
            tr("Lost Network Connection! Please check your network and restart the tool."),
            BoxIcon::None);
        EndProgram(SessionEnd::LinkLost);
    }
}

void ClassSession::HandleCommLine(const QByteArray& line) {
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
    if (dispatch_.MarksSenderOnline(*message))
        MarkSenderOnline(first, last);
    dispatch_.Dispatch(*message);
}

void ClassSession::HandleServerNotice(const CommLine& message) {
    if (*message.code == CommCode::Notice) {
        form_.ShowMessage(WireToText(ParseNotice(message.rest)));
        return;
    }
    const AuthenticationResult result = ParseAuthenticationResult(message.rest);
    if (result.failed)
        DecideEnd();
    form_.ShowMessage(WireToText(result.text));
    if (result.failed)
        EndProgram(SessionEnd::EndedByServer);
}

bool ClassSession::MayHandleInboundLine(const std::function<bool()>& opensBox) const {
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

void ClassSession::HandleInboundLine(TcpClient& link, const std::function<void()>& handle) {
    if (Leaving())
        return;
    if (link.TakeOverlongNotice())
        form_.SetStatusText(EventPanel, tr("Dropped an over-long message from the server."));
    ++InboundDepth;
    struct Unnest {
        ClassSession& session;
        ~Unnest() {
            --session.InboundDepth;
            // A line held back while boxes were open may go now.
            session.Timer1->Resume();
            session.Timer2->Resume();
        }
    } unnest{*this};
    if (InboundDepth <= MaxInboundBoxes) {
        form_.Guarded(handle);
        return;
    }
    // Every box this line could open is open already: its error goes to the status bar.
    try {
        handle();
    } catch (const std::exception& error) {
        form_.SetStatusText(EventPanel, WithFullStop(ErrorText(error)));
    }
}

void ClassSession::ShowLastSender(const QByteArray& first, const QByteArray& last) {
    form_.SetStatusText(EventPanel,
                        tr("Last msg by: %1 %2").arg(ShownName(first), ShownName(last)));
}

void ClassSession::MarkSenderOnline(const QByteArray& first, const QByteArray& last) {
    TStudent* sender = Roster.FindByName(first, last);
    if (sender && sender->Status == 0)
        emit SenderCameOnline(*sender);
}

void ClassSession::Timer1Timer() {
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

void ClassSession::ReplyToNameServer(const QByteArray& line,
                                     const std::optional<QByteArray>& tracedAs) {
    try {
        TCPClient_NameServer.WriteLine(line, tracedAs);
    } catch (const ConnectionError& error) {
        if (!TCPClient_NameServer.HasBufferedLine())
            throw;
        nameServerReplyError_ = error.Text();
    }
}

void ClassSession::HandleNameServerLine(const QByteArray& line) {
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
        if (ChooseCourse && ChooseCourse())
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
        emit ClassListArrived();
        nameServerReplyError_.clear();
        TCPClient_NameServer.Disconnect();
        Timer1->stop();
        ConnectServers();
        break;
    case NameServerCode::SkypeAccount:
        SkypeName = ParseSkypeAccount(message->rest);
        emit MessengerAccountKnown(SkypeName);
        break;
    case NameServerCode::FatalNotice:
        DecideEnd();
        form_.ShowMessage(WireToText(ParseFatalNotice(message->rest)));
        EndProgram(SessionEnd::EndedByServer);
        break;
    default:
        break;
    }
}

void ClassSession::ResetSessionView() {
    OwnRecord.FirstName = LoginFirst;
    OwnRecord.LastName = LoginLast;
    OwnRecord.FaceImageMode = 0;
    emit SessionReset();
}

void ClassSession::ConnectServers() {
    TCPClient_VCServer.Host = ServerHost;
    TCPClient_VCServer.Port = CommPort;
    if (!ConnectOrEnd(TCPClient_VCServer, tr("Connecting to the communication server..."),
                      tr("No Communication Server found. Please contact Administrator.")))
        return;
    TCPClient_imgServer.Host = ServerHost;
    TCPClient_imgServer.Port = ImagePort;
    if (!ConnectOrEnd(TCPClient_imgServer, tr("Connecting to the image server..."),
                      tr("No Image Server found. Please contact Administrator.")))
        return;
    Timer2->start();
    emit ServersConnected();
}

bool ClassSession::ConnectOrEnd(TcpClient& client, const QString& progress,
                                const QString& failure) {
    try {
        BusyWait busy(form_.Window(), client, progress, form_.services().ticks,
                      [this] { return Leaving(); });
        client.Connect();
        return true;
    } catch (const ConnectionError& error) {
        const bool cancelledByTheEnd =
            Leaving() && dynamic_cast<const ConnectionCancelled*>(&error) != nullptr;
        if (!cancelledByTheEnd) {
            form_.ShowMessage(failure);
            // Past the name server a lesson may have begun: it ends as a lost link.
            EndProgram(&client == &TCPClient_NameServer ? SessionEnd::BeforeLesson
                                                        : SessionEnd::LinkLost);
        }
        return false;
    }
}
