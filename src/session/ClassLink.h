#pragma once

// What a feature may know of the session and do with it: send to the communication server,
// read and update the class, know who is teaching which course, reach the face-picture store
// and the image server, and learn that the program is ending. The session (ClassSession) is the
// one implementation; a feature sees no more of it than this.

#include <QByteArray>
#include <QString>

class TcpClient;
class TStudent;
class TStudentList;

class ClassLink {
public:
    virtual ~ClassLink() = default;

    // Frames the body as a message and queues it for the communication server.
    virtual void SendToServer(const QByteArray& body) = 0;
    // Queues bytes that follow a message as they are (the records of a picture upload).
    virtual void SendRawToServer(const QByteArray& bytes) = 0;

    virtual TStudentList& ClassRoster() = 0;
    virtual TStudent& TeacherRecord() = 0;
    virtual const QByteArray& TeacherFirst() const = 0;
    virtual const QByteArray& TeacherLast() const = 0;
    virtual const QByteArray& CurrentCourse() const = 0;
    // The account name the name server gave for the desktop messenger.
    virtual const QByteArray& MessengerName() const = 0;

    // The face-picture store and the folder a synchronisation fills, each with a trailing '/'.
    virtual const QString& FaceStorePath() const = 0;
    virtual const QString& FaceStoreTmpPath() const = 0;
    virtual TcpClient& ImageServer() = 0;

    // The program is ending or the window was closed: long waits stop.
    virtual bool Leaving() const = 0;

protected:
    ClassLink() = default;
    ClassLink(const ClassLink&) = default;
    ClassLink& operator=(const ClassLink&) = default;
};
