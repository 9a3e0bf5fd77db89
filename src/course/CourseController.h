#pragma once

// Course material: pushing the three addresses to the class, previewing them, opening what
// another participant pushes, the embedded browser, and the meeting sheet.

#include "course/CourseControls.h"

#include <QByteArray>
#include <QList>
#include <QObject>

class ClassLink;
class FormPort;
class QUrl;
struct CommLine;

class CourseController : public QObject {
    Q_OBJECT

public:
    CourseController(CourseControls& controls, ClassLink& session, FormPort& form);

    static const QList<int> InboundCodes;
    void HandleInbound(const CommLine& message);

    void Action_PushExecute();
    void Action_PreviewExecute();
    void Action_ClearExecute();
    void Action_MeetingInfoSendExecute();
    void Action_MeetingInfoClearExecute();
    void HandleCoursePush(QByteArray rest);
    // Opens an audio or video target of an inbound push, unless it could start a program.
    void OpenPushedTarget(const QByteArray& target, int showMode);
    void NavigateToUrlBox();
    // A new session shows the teacher's main page; the clear-address message empties it.
    void ShowMainPage();
    void ClearUrlMessage();
    // Shows a document the program made itself (the lesson report) in the browser.
    void ShowDocument(const QUrl& file);

    QByteArray PushedMainPage;
    QByteArray PushedAudio;
    QByteArray PushedVideo;

signals:
    // The browser was sent to the address in the box (not when it was blocked).
    void Navigated();
    // Course material went to the class (outbound) or came from `sender`.
    void CoursePushed(bool outbound, const QByteArray& sender, const QByteArray& mainPage,
                      const QByteArray& audio, const QByteArray& video);

private:
    void ConnectControls();

    CourseControls& ui;
    ClassLink& session;
    FormPort& form;
};
