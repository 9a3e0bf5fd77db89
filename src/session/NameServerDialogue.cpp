// The dialogue with the name server: credentials, course, server assignment, account name and
// class list. The server leads; each poll answers whatever single line has arrived.

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/Trace.h"
#include "session/MessageCodes.h"
#include "ui/TForm_Main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
constexpr int PollTimeoutMs = 5;
}

void TForm_Main::Timer1Timer() {
    if (!TCPClient_NameServer.Connected())
        return;
    QByteArray rest = TCPClient_NameServer.ReadLine(PollTimeoutMs);
    if (rest.isEmpty())
        return;
    if (NextToken(rest) != MessageMarker)
        return;
    int code = 0;
    try {
        code = WireToInt(NextToken(rest));
    } catch (const ConversionError&) {
        return; // a line whose code is no number is dropped without a word
    }

    switch (code) {
    case NameServerCode::CredentialsRequest: {
        const auto credentials = [this](const QByteArray& password) {
            return FrameMessage(JoinFields({QByteArray::number(NameServerCode::CredentialsReply),
                                            LoginFirst, LoginLast, password}));
        };
        TCPClient_NameServer.WriteLine(credentials(LoginPassword), credentials(TracePasswordMask));
        break;
    }
    case NameServerCode::CourseList:
        // A second course list adds to the first.
        while (!rest.isEmpty())
            CourseList.append(NextToken(rest));
        RunCourseDialog();
        TCPClient_NameServer.WriteLine(FrameMessage(CourseName));
        break;
    case NameServerCode::ServerAssignment:
        ServerHost = TrimBlanks(NextToken(rest));
        CommPort = WireToInt(TrimBlanks(NextToken(rest)));
        ImagePort = WireToInt(TrimBlanks(NextToken(rest)));
        ResetSessionView();
        // The acknowledgement is the marker alone, without a separator.
        TCPClient_NameServer.WriteLine(MessageMarker);
        break;
    case NameServerCode::Roster:
        Roster.Clear();
        while (!rest.isEmpty()) {
            TStudent& student = Roster.Add();
            student.FirstName = NextToken(rest);
            student.LastName = NextToken(rest);
            student.Status = 0;
            student.FaceImageMode = 0;
            student.CanPush = true;
            student.CanManageImages = true;
        }
        DrawClassroom();
        TCPClient_NameServer.Disconnect();
        Timer1->stop();
        ConnectServers();
        break;
    case NameServerCode::SkypeAccount:
        SkypeName = NextToken(rest);
        memo_message->clear();
        memo_message->appendPlainText(QStringLiteral("Please sign in Skype using name : ") +
                                      WireToText(SkypeName));
        break;
    case NameServerCode::FatalNotice:
        ShowMessage(WireToText(NextToken(rest)));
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
        TCPClient_VCServer.Connect();
    } catch (const ConnectionError&) {
        ShowMessage(QStringLiteral("No Communication Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    TCPClient_imgServer.Host = ServerHost;
    TCPClient_imgServer.Port = ImagePort;
    try {
        TCPClient_imgServer.Connect();
    } catch (const ConnectionError&) {
        ShowMessage(QStringLiteral("No Image Server found. Please contact Administrator."));
        EndProgram();
        return;
    }
    Timer2->start();
    SyncFaceImages();
}
