// The dialogue with the name server: credentials, course, server assignment, account name and
// class list. The server leads; each line is answered as it arrives.

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/LinkReader.h"
#include "common/MessageCodes.h"
#include "common/NameServerMessages.h"
#include "common/Trace.h"
#include "widgets/BusyWait.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void TForm_Main::Timer1Timer() {
    // Polls only while the name-server link is up and the program is not leaving. Slice passes
    // each line to the first callback. The second reports, through MayHandleInboundLine, whether
    // the parsed line carries a code that opens a box.
    if (!TCPClient_NameServer.Connected() || Leaving())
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
}

void TForm_Main::HandleNameServerLine(const QByteArray& line) {
    // Empty and unparsable lines are dropped without a word, and codes not listed in the switch
    // fall to default and are ignored.
    if (line.isEmpty())
        return;
    const std::optional<NameServerLine> message = ParseNameServerLine(line);
    if (!message)
        return;

    switch (message->code) {
    case NameServerCode::CredentialsRequest:
        // The trace shows the reply with the password masked.
        TCPClient_NameServer.WriteLine(
            CredentialsReplyLine(LoginFirst, LoginLast, LoginPassword),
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
        // The reply carries CourseName as RunCourseDialog leaves it, so that dialog must have set
        // it before this line is written.
        RunCourseDialog();
        TCPClient_NameServer.WriteLine(CourseChoiceLine(CourseName));
        break;
    case NameServerCode::ServerAssignment:
        // ServerHost, CommPort and ImagePort are filled by reference here and used only later by
        // ConnectServers, once the roster has arrived.
        ReadServerAssignment(message->rest, ServerHost, CommPort, ImagePort);
        ResetSessionView();
        TCPClient_NameServer.WriteLine(ServerAssignmentAckLine());
        break;
    case NameServerCode::Roster:
        // The roster is rebuilt from scratch: every student starts with status 0 and face-image
        // mode 0, and may push and manage images.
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
        DrawClassroom();
        // The roster ends this dialogue: the name-server link is closed and its timer stopped
        // before connecting to the communication and image servers.
        TCPClient_NameServer.Disconnect();
        Timer1->stop();
        ConnectServers();
        break;
    case NameServerCode::SkypeAccount:
        SkypeName = ParseSkypeAccount(message->rest);
        // Cleared first so the memo shows only the latest account name.
        memo_message->clear();
        memo_message->appendPlainText(QStringLiteral("Please sign in Skype using name : ") +
                                      WireToText(SkypeName));
        break;
    case NameServerCode::FatalNotice:
        ShowMessage(WireToText(ParseFatalNotice(message->rest)));
        EndProgram();
        break;
    default:
        break;
    }
}

void TForm_Main::ResetSessionView() {
    DrawClassroom();
    NewBoardBitmap();
    URLs->setEditText(Edit_Main->text());
    NavigateToUrlBox();
    OwnRecord.FirstName = LoginFirst;
    OwnRecord.LastName = LoginLast;
    OwnRecord.FaceImageMode = 0;
}

void TForm_Main::ConnectServers() {
    TCPClient_VCServer.Host = ServerHost;
    TCPClient_VCServer.Port = CommPort;
    try {
        // The communication server is tried first. If it fails, the program ends before the image
        // server is tried. Timer2 starts and face images sync only after both connections succeed.
        ConnectWithProgress(TCPClient_VCServer,
                            QStringLiteral("Connecting to the communication server..."));
    } catch (const ConnectionError&) {
        ShowMessage(QStringLiteral("No Communication Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    TCPClient_imgServer.Host = ServerHost;
    TCPClient_imgServer.Port = ImagePort;
    try {
        ConnectWithProgress(TCPClient_imgServer,
                            QStringLiteral("Connecting to the image server..."));
    } catch (const ConnectionError&) {
        ShowMessage(QStringLiteral("No Image Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    Timer2->start();
    SyncFaceImages();
}

void TForm_Main::ConnectWithProgress(TcpClient& client, const QString& text) {
    // busy is destroyed when Connect returns or throws, so it lasts exactly as long as the
    // attempt. A ConnectionError passes through to ConnectServers.
    TBusyWait busy(this, client, text, services_.ticks, [this] { return Leaving(); });
    client.Connect();
}
