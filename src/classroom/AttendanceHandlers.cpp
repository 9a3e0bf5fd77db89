// The attendance report of the seat map: its menu, saving it on request, and saving it without
// a question when the teacher closes the window.

#include "chat/RtfWriter.h"
#include "classroom/Attendance.h"
#include "common/Codec.h"
#include "common/Errors.h"
#include "widgets/PictureBox.h"
#include "ui/TForm_Main.h"

#include <QAction>
#include <QDir>
#include <QMenu>

void TForm_Main::CreateClassroomMenu() {
    Action_SaveAttendance = new QAction(QStringLiteral("Save Attendance..."), this);
    Action_SaveAttendance->setObjectName(QStringLiteral("Action_SaveAttendance"));
    ClassroomMenu = new QMenu(imgClassroom);
    ClassroomMenu->setObjectName(QStringLiteral("ClassroomMenu"));
    ClassroomMenu->addAction(Action_SaveAttendance);
    // A right click, or the menu key while the map has the focus.
    imgClassroom->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgClassroom, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { ClassroomMenu->popup(imgClassroom->mapToGlobal(at)); });
}

void TForm_Main::NoteAttendance() {
    Attendance.Observe(Roster, services_.now());
}

QByteArray TForm_Main::AttendanceReport() {
    NoteAttendance();
    return AttendanceCsv(AttendanceRows(Roster, Attendance, services_.now()));
}

void TForm_Main::Action_SaveAttendanceExecute() {
    const QString path = services_.dialogs->SaveFileName(QStringLiteral("CSV file (*.csv)|*.csv"),
                                                         QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    WriteWholeFile(path, AttendanceReport());
}

void TForm_Main::SaveAttendanceAtEnd() {
    // Before a class list arrived there is nobody to report on.
    if (Roster.Count() == 0)
        return;
    const QString folder = AttendanceFolder(ImageStorePath);
    const QString path = folder + AttendanceFileName(services_.now(), WireToText(CourseName));
    try {
        if (!QDir().mkpath(folder))
            throw AppError(QStringLiteral("Cannot create the folder %1").arg(folder));
        WriteWholeFile(path, AttendanceReport());
    } catch (const std::exception& error) {
        // The window closes all the same; the teacher learns that the report is missing.
        ShowErrorBox(
            QStringLiteral("The attendance report could not be saved: %1").arg(ErrorText(error)));
    }
}
