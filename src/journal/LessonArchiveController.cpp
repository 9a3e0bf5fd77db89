/*
 * Links the window to the lesson archive writer, which exists only when the archive is enabled in
 * the configuration; each lesson event is forwarded to it and is dropped when there is none. Once
 * the writer reports it is ready, Opened announces a damaged archive and handles lessons cut short
 * last time, either by only listing them or by rebuilding their reports on a worker thread whose
 * result reaches Rescued. Every notice waits in waiting_ until TeacherReady has been called, and
 * is then shown once and emitted as Told.
 */
#include "journal/LessonArchiveController.h"

#include "archive/ArchiveSchema.h"
#include "classroom/Attendance.h"
#include "lessons/Form_Lessons.h"
#include "lessons/LessonJobs.h"
#include "report/LessonReport.h"
#include "report/ReportBar.h"
#include "session/ClassLink.h"
#include "session/Config.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace {

// The longest the end of the program waits for the archive to be written.
constexpr std::chrono::seconds EndFlushLimit(2);

// The reports of a lesson rebuilt from the archive, saved as a normal end saves them.
RescuedLesson SaveReports(const QString& archiveFile, const InterruptedLesson& lesson,
                          const QString& folder) {
    // Folder and error both start empty; Rescued reads a lesson with neither as one kept only in
    // the archive.
    RescuedLesson rescued{lesson.course, lesson.start, {}, {}};
    if (!QDir().mkpath(folder)) {
        // Only the folder path is kept as the error, and Rescued shows it in parentheses.
        rescued.error = QDir::toNativeSeparators(folder);
        return rescued;
    }
    const QDir into(folder);
    QString error =
        ExportAttendance(archiveFile, lesson.id, lesson.end,
                         into.filePath(AttendanceFileName(lesson.start, lesson.course)));
    // The lesson report is built only when the attendance export succeeded, so the first error is
    // the one reported.
    if (error.isEmpty())
        error = BuildLessonReport(archiveFile, lesson.id, lesson.end,
                                  into.filePath(LessonReportFileName(lesson.start, lesson.course)))
                    .error;
    // The folder is set only when both files were written.
    if (error.isEmpty())
        rescued.folder = folder;
    else
        rescued.error = error;
    return rescued;
}

} // namespace

LessonArchiveController::LessonArchiveController(ReportBar& bar, ClassLink& session, FormPort& form)
    : ui(bar), session(session), form(form) {
    // The data folder is the one that holds the face-image store.
    file_ =
        ArchiveFile(QFileInfo(QDir::cleanPath(session.FaceStorePath())).path() + QLatin1Char('/'));
    ConnectGuarded(form, ui.Action_LessonArchive, &QAction::triggered, this,
                   &LessonArchiveController::Action_LessonArchiveExecute);
    connect(&rescue_, &QFutureWatcher<std::vector<RescuedLesson>>::finished, this,
            [this] { this->form.Guarded([this] { Rescued(rescue_.result()); }); });
}

LessonArchiveController::~LessonArchiveController() {
    // Reports being saved are finished: an interrupted lesson's reports are never cut short.
    rescue_.waitForFinished();
}

void LessonArchiveController::Start(const QString& configPath) {
    // Once a writer exists, later calls do nothing; when the archive is disabled no writer is
    // made, so a later call reads the configuration again.
    if (writer_)
        return;
    const ArchiveConfig config = ReadArchiveConfig(configPath);
    // The auto-save setting is read before the enabled check, so it is set even when the archive
    // is off.
    autoSave_ = ReadReportAutoSave(configPath);
    if (!config.Enabled)
        return;
    writer_ = std::make_unique<ArchiveWriter>(file_, config.KeepDays);
    // Both come from the writer's thread and are handled here, on the window's.
    connect(writer_.get(), &ArchiveWriter::Ready, this,
            [this](const ArchiveReady& ready) { form.Guarded([&] { Opened(ready); }); });
    connect(writer_.get(), &ArchiveWriter::Failed, this, [this](const QString& reason) {
        // Failures are queued as errors and shown only after TeacherReady.
        Tell(tr("%1 The lesson goes on without the lesson archive.").arg(reason), true);
    });
    // Both connections exist before the writer starts, so an early Ready or Failed is not missed.
    writer_->Start();
}

void LessonArchiveController::TeacherReady() {
    teacherReady_ = true;
    TellWaiting();
}

void LessonArchiveController::Flush() {
    if (writer_)
        writer_->Flush(EndFlushLimit);
}

void LessonArchiveController::LessonStarted(const QByteArray& course, const QByteArray& teacher,
                                            const TStudentList& roster, const QDateTime& at) {
    // Each event method below forwards only while a writer exists; without one the event is
    // dropped.
    if (writer_)
        writer_->LessonStarted(course, teacher, roster, at);
}

void LessonArchiveController::ClassChanged(const TStudentList& roster, const QDateTime& at) {
    if (writer_)
        writer_->ClassChanged(roster, at);
}

void LessonArchiveController::ChatMessage(const QByteArray& first, const QByteArray& last,
                                          bool isPrivate, const QDateTime& at) {
    if (writer_)
        writer_->ChatMessage(first, last, isPrivate, at);
}

void LessonArchiveController::TranscriptLine(const QString& text, std::int32_t colour, bool bold,
                                             bool italic, const QDateTime& at,
                                             const QString& sender, const QString& recipient) {
    if (writer_)
        writer_->TranscriptLine(text, colour, bold, italic, at, sender, recipient);
}

void LessonArchiveController::PollFinished(const PollResult& result) {
    if (writer_)
        writer_->PollFinished(result);
}

void LessonArchiveController::CoursePush(const QDateTime& at, bool outbound,
                                         const QByteArray& sender, const QByteArray& mainPage,
                                         const QByteArray& audio, const QByteArray& video) {
    if (writer_)
        writer_->CoursePush(at, outbound, sender, mainPage, audio, video);
}

void LessonArchiveController::BoardSent(const QImage& board, const QString& records,
                                        const QDateTime& at) {
    if (writer_)
        writer_->Board(board, records, true, at);
}

void LessonArchiveController::MeetingSheetSent(const QDateTime& at, const QString& purpose,
                                               const QString& date, const QString& agenda,
                                               const QString& conclusion) {
    if (writer_)
        writer_->MeetingSheetSent(at, purpose, date, agenda, conclusion);
}

void LessonArchiveController::TeacherActed(const TeacherAction& action) {
    if (writer_)
        writer_->TeacherActed(action);
}

void LessonArchiveController::LessonEnded(const TStudentList& roster, const QImage& board,
                                          const QDateTime& at, const QString& how) {
    if (writer_)
        writer_->LessonEnded(roster, board, at, how);
}

void LessonArchiveController::Action_LessonArchiveExecute() {
    // The lessons window opens on file_ even when no writer was started.
    ShowLessonsWindow(file_, form.services(), form.Window());
}

void LessonArchiveController::Opened(const ArchiveReady& ready) {
    if (!ready.damagedKeptAs.isEmpty())
        Tell(tr("The lesson archive was damaged. It is kept as %1, and a new archive records "
                "the lessons from now on.")
                 .arg(QDir::toNativeSeparators(ready.damagedKeptAs)),
             false);
    if (ready.interrupted.isEmpty())
        return;
    if (!autoSave_) {
        // Without auto-save, each lesson gets an entry with neither folder nor error, which
        // Rescued words as kept in the archive.
        Rescued([&] {
            std::vector<RescuedLesson> lessons;
            for (const InterruptedLesson& lesson : ready.interrupted)
                lessons.push_back({lesson.course, lesson.start, {}, {}});
            return lessons;
        }());
        return;
    }
    // Rebuilding a long lesson takes a while: on a worker thread, with its own connection.
    const QString folder = AttendanceFolder(session.FaceStorePath());
    // The lambda takes copies of the file, the lesson list and the folder, so the worker touches
    // no member of the controller.
    rescue_.setFuture(QtConcurrent::run([file = file_, lessons = ready.interrupted, folder] {
        std::vector<RescuedLesson> rescued;
        for (const InterruptedLesson& lesson : lessons)
            rescued.push_back(SaveReports(file, lesson, folder));
        return rescued;
    }));
}

void LessonArchiveController::Rescued(const std::vector<RescuedLesson>& lessons) {
    QStringList lines;
    for (const RescuedLesson& lesson : lessons) {
        const QString which =
            tr("%1, begun %2")
                .arg(lesson.course, QLocale().toString(lesson.start, QLocale::ShortFormat));
        // A saved folder is checked before an error, and an entry with neither falls through to
        // the archive message.
        if (!lesson.folder.isEmpty())
            lines << tr("%1: its attendance and lesson report are saved in %2.")
                         .arg(which, QDir::toNativeSeparators(lesson.folder));
        else if (!lesson.error.isEmpty())
            lines << tr("%1: its reports could not be saved (%2).").arg(which, lesson.error);
        else
            lines << tr("%1: it is kept in the lesson archive (Lesson Archive...).").arg(which);
    }
    // The lesson count is passed to tr, so a translation can pick singular or plural wording.
    Tell(tr("The program ended during a lesson last time, so the lesson was interrupted:", nullptr,
            int(lessons.size())) +
             QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
         false);
}

void LessonArchiveController::Tell(const QString& text, bool error) {
    waiting_.push_back({text, error});
    TellWaiting();
}

void LessonArchiveController::TellWaiting() {
    // Before the teacher is ready, notices stay queued.
    if (!teacherReady_)
        return;
    // Each is told once, even when a box below opens another.
    std::vector<Notice> notices;
    // The swap empties the queue before any box opens, so a notice added while a box is open is
    // shown by its own nested call and not again by this loop.
    notices.swap(waiting_);
    for (const Notice& notice : notices) {
        if (notice.error)
            form.ShowErrorBox(notice.text);
        else
            form.ShowInformation(notice.text);
        // Told is emitted after each box call returns, in queue order.
        emit Told(notice.text);
    }
}
