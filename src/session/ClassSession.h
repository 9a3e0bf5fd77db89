#pragma once

// The teacher's session with the classroom: the three links and their readers, who is teaching
// which course, the class, the name-server dialogue and the communication server's lines. It
// knows no feature: each feature registers the codes it handles in the route table, and what
// happens to the session (the class arrives, the servers are reached, the end is decided) is told
// through signals that the window connects to the features. Boxes and dialogs reach it through
// the form port and the course-choice callback.

#include "common/TcpClient.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "session/CommDispatch.h"

#include <QByteArrayList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FormPort;
class LinkReader;
struct CommLine;

// Why the program ended itself.
enum class SessionEnd {
    BeforeLesson,  // the login was cancelled, or the name server was never reached
    LinkLost,      // a server of the lesson could not be reached or read any more
    EndedByServer, // a fatal notice, or the authentication failed
};

class ClassSession : public QObject, public ClassLink {
    Q_OBJECT

public:
    explicit ClassSession(FormPort& form, QObject* parent = nullptr);
    ~ClassSession() override;

    // ---- Who is teaching which course, and where the stores are ---------------------------
    QByteArray LoginFirst;
    QByteArray LoginLast;
    QByteArray LoginPassword;
    QByteArray CourseName;
    QByteArrayList CourseList;
    QString AppPath; // folder of the program, with a trailing '/'
    QString ImageStorePath;
    QString TmpImageStorePath;
    QString ConfigPath; // the config_teacher.ini that is read (see session/Locations.h)
    QByteArray ServerHost;
    int CommPort = 0;
    int ImagePort = 0;
    QByteArray SkypeName;
    TStudentList Roster;
    TStudent OwnRecord;

    // ---- The links --------------------------------------------------------------------------
    TcpClient TCPClient_NameServer;
    TcpClient TCPClient_VCServer;
    TcpClient TCPClient_imgServer;
    // The readers of the two message links: they call Timer1Timer and Timer2Timer as soon as
    // lines arrive (start, stop and isActive as the poll timers had them).
    std::unique_ptr<LinkReader> Timer1;
    std::unique_ptr<LinkReader> Timer2;
    // Lines nest when a handler's box runs the event loop and the next line is handled inside
    // it. At most MaxInboundBoxes boxes of inbound lines are open at once: a line that would
    // open one more waits (and everything behind it) until one is closed. Such a line also
    // waits while a connect or a synchronisation shows its busy dialog.
    int InboundDepth = 0; // handlers of inbound lines running now, one inside the other
    static constexpr int MaxInboundBoxes = 8;

    // Called when a course list arrives: runs the course chooser, which sets CourseName, and
    // returns true; false when a chooser is open already and only took the new courses.
    std::function<bool()> ChooseCourse;

    // Routes inbound codes of the communication server to a feature's handler (see
    // session/CommDispatch.h). The session's own codes (the identification request, the
    // notices) are routed already.
    void Route(const QList<int>& codes, const CommDispatch::Handler& handler,
               const CommDispatch::BoxCheck& mayOpenBox = {}, bool marksSenderOnline = false);

    // ---- The name-server dialogue and the communication server's lines --------------------
    void LoadConfigAndConnect();
    // Handle the lines of the name server and the communication server that have arrived (one
    // slice of them); a communication link that fails ends the program.
    void Timer1Timer();
    void Timer2Timer();
    void HandleNameServerLine(const QByteArray& line);
    void HandleCommLine(const QByteArray& line);
    void ConnectServers();
    void ResetSessionView();
    void ShowLastSender(const QByteArray& first, const QByteArray& last);
    void MarkSenderOnline(const QByteArray& first, const QByteArray& last);

    // ---- The end ----------------------------------------------------------------------------
    // The end is decided: nothing is read or handled any more, not even inside the box that
    // tells the teacher why, which opens after this.
    void DecideEnd();
    // Ends the program: decides the end, says why (Ended) and tells the event loop to stop after
    // this handler.
    void EndProgram(SessionEnd why = SessionEnd::BeforeLesson);
    // The teacher closed the window: a wait still running ends as cancelled.
    void WindowClosed();
    // Closes the links; what the teacher sent last may still go out for a short while.
    void Close();

    // ---- The session port -------------------------------------------------------------------
    void SendToServer(const QByteArray& body) override;
    void SendRawToServer(const QByteArray& bytes) override;
    TStudentList& ClassRoster() override { return Roster; }
    TStudent& TeacherRecord() override { return OwnRecord; }
    const QByteArray& TeacherFirst() const override { return LoginFirst; }
    const QByteArray& TeacherLast() const override { return LoginLast; }
    const QByteArray& CurrentCourse() const override { return CourseName; }
    const QByteArray& MessengerName() const override { return SkypeName; }
    const QString& FaceStorePath() const override { return ImageStorePath; }
    const QString& FaceStoreTmpPath() const override { return TmpImageStorePath; }
    TcpClient& ImageServer() override { return TCPClient_imgServer; }
    bool Leaving() const override { return ending_ || closed_; }
    // The program has ended itself (not the teacher's close): nothing is asked any more. While
    // the box that tells why is still open, the teacher who closes the window is still asked
    // about the transcript, and the reports are still kept.
    bool Ending() const { return ended_; }

signals:
    // The name server named the servers: the session's view starts afresh.
    void SessionReset();
    // The class list arrived; the servers are connected next.
    void ClassListArrived();
    void MessengerAccountKnown(const QByteArray& account);
    // A student whose course push or chat message arrived is online, whatever the map showed.
    void SenderCameOnline(TStudent& student);
    // Both servers of the lesson are connected and the communication server is being read.
    void ServersConnected();
    // Nothing is read or handled any more; what blinks or waits in the window stops too.
    void EndDecided();
    // The program ends itself, after the box that says why has been answered.
    void Ended(SessionEnd why);

private:
    // Runs the handler of one inbound line of `link`, guarded, and tells the teacher in the
    // status bar when the server sent a line too long to keep.
    void HandleInboundLine(TcpClient& link, const std::function<void()>& handle);
    // Whether a line may be handled now; `opensBox` is asked only when that matters.
    bool MayHandleInboundLine(const std::function<bool()>& opensBox) const;
    // Codes 8 and 10: the server's notice, and the answer to the identification.
    void HandleServerNotice(const CommLine& message);
    // A reply in the name-server dialogue. A server that closed right after its last lines
    // still had its say: while lines it sent wait to be handled, the failed reply is kept for
    // the end of the slice (Timer1Timer) instead of hiding those lines behind a box.
    void ReplyToNameServer(const QByteArray& line, const std::optional<QByteArray>& tracedAs = {});
    // Connects with a busy cursor, and a dialog with Cancel once it takes a while. A connect
    // that fails (Cancel fails it like a refusal) shows `failure` and ends the program; a wait
    // that the closed window cancelled is no failure and reports nothing. False unless connected.
    bool ConnectOrEnd(TcpClient& client, const QString& progress, const QString& failure);

    FormPort& form_;
    CommDispatch dispatch_; // which feature handles which inbound code
    bool ending_ = false;   // decided: nothing is read or handled any more
    bool ended_ = false;    // the end was asked of the event loop
    bool closed_ = false;
    bool commLinkLost_ = false;    // reported once; lines nested in that box must not report again
    QString nameServerReplyError_; // a reply that failed while the server's last lines waited
};
