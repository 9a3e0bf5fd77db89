#pragma once

// Course material: pushing the three addresses to the class, previewing them, opening what
// another participant pushes, the embedded browser, and the meeting sheet.
//
// Takes CommCode::CoursePush (1) (see Register). Sends
// CoursePushOut (1) from Push and MeetingInformation (11) from the meeting sheet.

#include "course/CoursePanel.h"
#include "course/ShellTargets.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class BrowserPage;
class ClassLink;
class ClassSession;
class FormPort;
class MeetingPage;
class QUrl;
struct CommLine;

class CourseController : public QObject {
    Q_OBJECT

public:
    // The addresses on the "Chatting Room" page, the "Web Browser" page and the meeting sheet.
    CourseController(CoursePanel& addresses, BrowserPage& browser, MeetingPage& meeting,
                     ClassLink& session, FormPort& form);

    // Routes code 1 to HandleCoursePush on the session's route table.
    void Register(ClassSession& session);

    void Action_PushExecute();
    void Action_PreviewExecute();
    void Action_ClearExecute();
    void Action_MeetingInfoSendExecute();
    void Action_MeetingInfoClearExecute();
    // Code 1: another participant pushed course material.
    void HandleCoursePush(const CommLine& message);
    // Opens an audio or video target of an inbound push, unless it could start a program, lies
    // outside the school's folders or would start one player too many.
    void OpenPushedTarget(const QByteArray& target, PushedPlayerLimit::Medium medium);
    // Sends the browser to the address box, which may hold what another participant pushed.
    void NavigateToUrlBox();
    // A new session reads the school's settings for course material from `configPath` and
    // shows the teacher's main page; the clear-address message empties the page.
    void StartSession(const QString& configPath);
    void ShowMainPage();
    void ClearUrlMessage();

    QByteArray PushedMainPage;
    QByteArray PushedAudio;
    QByteArray PushedVideo;

signals:
    // The browser was sent to the address in the box (not when it was blocked).
    void Navigated();
    // Course material went to the class (outbound) or came from `sender`.
    void CoursePushed(bool outbound, const QByteArray& sender, const QByteArray& mainPage,
                      const QByteArray& audio, const QByteArray& video);
    // The meeting sheet went to the server, its boxes as the teacher wrote them.
    void MeetingSheetSent(const QString& purpose, const QString& date, const QString& agenda,
                          const QString& conclusion);

private:
    void ConnectControls();
    // `pushedByOthers`: local files must lie inside LocalFolders.
    void Navigate(bool pushedByOthers);
    bool InsideLocalFolders(const CourseAddress& address) const;

    CoursePanel& ui;
    BrowserPage& browser;
    MeetingPage& meeting;
    ClassLink& session;
    FormPort& form;
    // Where the local files that others push may lie ([Course] LocalFolders=); none by default.
    QStringList localFolders_;
    PushedPlayerLimit players_;
};
