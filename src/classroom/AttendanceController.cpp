// The attendance report of the seat map: its menu entry, saving it on request, and saving it
// without a question when the teacher closes the window.

#include "classroom/AttendanceController.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/SafeFile.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QMenu>
AttendanceController::AttendanceController(ClassroomPage& controls, ClassLink& session,
                                           FormPort& form)
    : ui(controls), session(session), form(form) {
    ui.Action_SaveAttendance = new QAction(tr("Save Attendance..."), this);
    ui.Action_SaveAttendance->setObjectName(QStringLiteral("Action_SaveAttendance"));
    ui.ClassroomMenu->addAction(ui.Action_SaveAttendance);
    ConnectGuarded(form, ui.Action_SaveAttendance, &QAction::triggered, this,
                   &AttendanceController::Action_SaveAttendanceExecute);
}

void AttendanceController::NoteAttendance() {
    Attendance.Observe(session.ClassRoster(), form.services().now());
}

QByteArray AttendanceController::AttendanceReport(const QDateTime& lessonStart) {
    NoteAttendance();
    return AttendanceCsv(
        AttendanceRows(session.ClassRoster(), Attendance, form.services().now(), lessonStart));
}

void AttendanceController::Action_SaveAttendanceExecute() {
    const QDateTime start = LessonStart ? LessonStart() : QDateTime();
    const QString path = form.services().dialogs->SaveFileName(
        tr("CSV file (*.csv)") + QStringLiteral("|*.csv"), QStringLiteral("csv"),
        SuggestedFileName(WireToText(session.CurrentCourse()),
                          start.isValid() ? start : form.services().now(), QStringLiteral("csv")));
    if (path.isEmpty())
        return;
    WriteWholeFile(path, AttendanceReport(start));
    form.SetStatusText(EventPanel, SavedToText(path));
}

void AttendanceController::SaveAttendanceAtEnd(const QDateTime& lessonStart) {
    // Before a class list arrived there is nobody to report on.
    if (session.ClassRoster().Count() == 0)
        return;
    // One stamp for the lesson's two reports, so they sort and pair up as one lesson.
    const QDateTime stamp = lessonStart.isValid() ? lessonStart : form.services().now();
    try {
        WriteWholeFileIn(AttendanceFolder(session.FaceStorePath()),
                         AttendanceFileName(stamp, WireToText(session.CurrentCourse())),
                         AttendanceReport(lessonStart));
    } catch (const std::exception& error) {
        // The window closes all the same; the teacher learns that the report is missing.
        form.ShowErrorBox(tr("The attendance report could not be saved: %1").arg(ErrorText(error)));
    }
}
