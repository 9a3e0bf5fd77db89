#pragma once

// The attendance record of the lesson: who came online and went offline when, saved as a report
// on request from the seat map's menu, and without a question when the teacher closes the window.
//
// Takes no code and sends none: it follows the seat map's StatusesChanged.

#include "classroom/Attendance.h"
#include "classroom/ClassroomPage.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class ClassLink;
class FormPort;

class AttendanceController : public QObject {
    Q_OBJECT

public:
    AttendanceController(ClassroomPage& controls, ClassLink& session, FormPort& form);

    // Records who came online or went offline; run wherever a student's status changes.
    void NoteAttendance();
    // The report now, late and early counted from the lesson's start.
    QByteArray AttendanceReport(const QDateTime& lessonStart);
    void Action_SaveAttendanceExecute();
    // Saves the report to the attendance folder without asking, named after the lesson's start
    // as the lesson report beside it is; a failure is shown in a box.
    void SaveAttendanceAtEnd(const QDateTime& lessonStart);

    AttendanceLog Attendance;
    // When the lesson began (invalid before the class list came), for lateness and the name
    // the save dialog suggests.
    std::function<QDateTime()> LessonStart;

private:
    ClassroomPage& ui;
    ClassLink& session;
    FormPort& form;
};
