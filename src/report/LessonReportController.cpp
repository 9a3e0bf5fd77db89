/*
 * Records each lesson event into Record as it happens, forwarding it with its time to Journal when
 * one is set, and turns the record into the lesson report on demand. A report is made into
 * ShownReport, written to a file in a temporary folder and shown in a report window that is
 * created on first use. Saving as a web page writes ShownReport's bytes, while saving as a PDF
 * hands the written file to a printer made by Engine, which answers later through its Printed or
 * Failed signal. Both saves first make a report when none has been made yet. SaveReportAtEnd
 * builds its own report and leaves ShownReport untouched.
 */
#include "report/LessonReportController.h"

#include "classroom/Attendance.h"
#include "common/Codec.h"
#include "common/Errors.h"
#include "common/SafeFile.h"

#include "report/LessonReport.h"
#include "report/ReportText.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QUrl>

namespace {

// Asks MoreSections for its sections at the same `now` the report is made for, so the added
// sections end where the lesson does; an empty function adds none. The default options hold the
// whole transcript.
QByteArray MakeReport(const LessonRecord& record, const QDateTime& now,
                      const std::function<std::vector<ReportSection>(const QDateTime&)>& more,
                      const ReportOptions& options = {}) {
    return LessonReportHtml(record, now, more ? more(now) : std::vector<ReportSection>{}, options);
}

} // namespace

LessonReportController::LessonReportController(ReportBar& bar, ClassLink& session, FormPort& form)
    : ui(bar), session(session), form(form) {
    // Each action of the bar reaches its handler through ConnectGuarded on the form, the same way
    // whether triggered from the bar, a shortcut or the window's buttons.
    ConnectGuarded(form, ui.Action_LessonReport, &QAction::triggered, this,
                   &LessonReportController::Action_LessonReportExecute);
    ConnectGuarded(form, ui.Action_SaveReportPdf, &QAction::triggered, this,
                   &LessonReportController::SaveReportPdf);
    ConnectGuarded(form, ui.Action_SaveReportPage, &QAction::triggered, this,
                   &LessonReportController::SaveReportPage);
}

LessonReportController::~LessonReportController() = default;

Form_Report& LessonReportController::Window() {
    // window_ is a QPointer, so it turns null once the window is deleted, and the next call builds
    // and wires a new one.
    if (!window_) {
        window_ = new Form_Report(form.Window(), Engine);
        // Ctrl+R makes the report afresh from its own window too.
        window_->addAction(ui.Action_LessonReport);
        // The buttons trigger the bar's actions rather than calling the handlers, so every save
        // goes through one guarded path.
        connect(window_->Button_SaveReportPdf, &QPushButton::clicked, ui.Action_SaveReportPdf,
                &QAction::trigger);
        connect(window_->Button_SaveReportPage, &QPushButton::clicked, ui.Action_SaveReportPage,
                &QAction::trigger);
        // Changing the transcript choice remakes the whole report with the new choice.
        connect(window_, &Form_Report::TranscriptChoiceChanged, ui.Action_LessonReport,
                &QAction::trigger);
    }
    return *window_;
}

void LessonReportController::Action_LessonReportExecute() {
    const QDateTime now = form.services().now();
    Form_Report& window = Window();
    // The suggestion depends on the record's transcript length (ShortTranscriptLines), and it is
    // passed before the window's choice is read into the options.
    window.SuggestWholeTranscript(TranscriptFitsReport(Record));
    ShownReport = MakeReport(Record, now, MoreSections, {window.WholeTranscript()});
    // From a file, not set as text: the pictures of a long lesson make it larger than a page
    // given as text may be.
    const QString path = WriteShownReport();
    // Before the lesson has started the record has no start or course, so the title falls back to
    // the session's current course and to today.
    const QString course =
        Record.Start().isValid() ? Record.Course() : WireToText(session.CurrentCourse());
    //: The report window's title: %1 is the course, %2 the day of the lesson.
    window.ShowReport(
        tr("Lesson report: %1, %2")
            .arg(course, ReportHtml::Day(Record.Start().isValid() ? Record.Start() : now)),
        QUrl::fromLocalFile(path));
}

// Uses the same fallback as the window title: the record's course and start once a lesson has
// started, otherwise the session's course and the present moment.
QString LessonReportController::SuggestedName(const QString& ext) const {
    if (Record.Start().isValid())
        return SuggestedFileName(Record.Course(), Record.Start(), ext);
    return SuggestedFileName(WireToText(session.CurrentCourse()), form.services().now(), ext);
}

void LessonReportController::Saved(const QString& path) {
    form.SetStatusText(EventPanel, SavedToText(path));
    // Saved never creates the window; it only clears the printing state of one that exists.
    if (window_)
        window_->ShowPrinting(false, SavedToText(path));
}

QString LessonReportController::WriteShownReport() {
    // shownFolder_ is made with the controller; isValid is false when that failed, and then no
    // report can be shown or printed.
    if (!shownFolder_.isValid())
        throw AppError(tr("Cannot create a temporary folder for the lesson report"));
    // Every report overwrites this one file, so the window and the printer always get the report
    // made last.
    QString path = shownFolder_.filePath(QStringLiteral("lesson-report.html"));
    WriteWholeFile(path, ShownReport);
    return path;
}

void LessonReportController::SaveReportPage() {
    // With no report made yet, one is made first, which also opens the window; otherwise the saved
    // page matches what is shown, transcript choice included.
    if (ShownReport.isEmpty())
        Action_LessonReportExecute();
    const QString path = form.services().dialogs->SaveFileName(
        tr("Web Page (*.html)") + QStringLiteral("|*.html"), QStringLiteral("html"),
        SuggestedName(QStringLiteral("html")));
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    WriteWholeFile(path, ShownReport);
    Saved(path);
}

void LessonReportController::SaveReportPdf() {
    if (ShownReport.isEmpty())
        Action_LessonReportExecute();
    const QString path = form.services().dialogs->SaveFileName(
        tr("PDF Document (*.pdf)") + QStringLiteral("|*.pdf"), QStringLiteral("pdf"),
        SuggestedName(QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    // A long lesson takes the engine a while: the teacher sees that it works, and when it is
    // done.
    const QString printing = tr("Printing the lesson report to %1...").arg(path);
    form.SetStatusText(EventPanel, printing);
    // Window() creates the window when needed, so printing state can be shown even without a
    // report on screen.
    Window().ShowPrinting(true, printing);
    if (!Engine) {
        // Without an engine nothing can lay the report out, so the save ends as that failure at
        // once.
        PrintFailed(path, ReportPrinter::Failure::NotLaidOut, QString());
        return;
    }
    // The printer is made once and connected once, so later prints do not duplicate their
    // handlers.
    if (!printer_) {
        printer_ = Engine->MakePrinter();
        connect(printer_.get(), &ReportPrinter::Printed, this,
                [this](const QString& printed) { form.Guarded([&] { Saved(printed); }); });
        connect(printer_.get(), &ReportPrinter::Failed, this, &LessonReportController::PrintFailed);
    }
    // The report is rewritten before printing, so the printer reads the current ShownReport.
    printer_->Print(WriteShownReport(), path);
}

void LessonReportController::PrintFailed(const QString& path, ReportPrinter::Failure failure,
                                         const QString& detail) {
    // The printing state and the status text are cleared before the error, so neither keeps saying
    // that printing is going on.
    if (window_)
        window_->ShowPrinting(false, QString());
    form.SetStatusText(EventPanel, QString());
    // Each failure kind becomes an AppError thrown inside form.Guarded; only NotWritten carries
    // the printer's detail.
    form.Guarded([&] {
        switch (failure) {
        case ReportPrinter::Failure::NotLaidOut:
            throw AppError(tr("Cannot create file \"%1\". The report could not "
                              "be laid out for printing.")
                               .arg(path));
        case ReportPrinter::Failure::NotPrinted:
            throw AppError(tr("Cannot create file \"%1\".").arg(path));
        case ReportPrinter::Failure::NotWritten:
            // Worded as every other document that could not be written.
            throw AppError(QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2")
                               .arg(path, detail));
        }
    });
}

void LessonReportController::SaveReportAtEnd() {
    // Before a class list arrived there was no lesson to report on.
    if (!Record.Start().isValid())
        return;
    try {
        // Uses the default options, so the saved report holds the whole transcript whatever the
        // window's choice; a failure is caught and shown rather than stopping the close.
        WriteWholeFileIn(AttendanceFolder(session.FaceStorePath()),
                         LessonReportFileName(Record.Start(), Record.Course()),
                         MakeReport(Record, form.services().now(), MoreSections));
    } catch (const std::exception& error) {
        // The window closes all the same; the teacher learns that the report is missing.
        form.ShowErrorBox(tr("The lesson report could not be saved: %1").arg(ErrorText(error)));
    }
}

void LessonReportController::LessonStarted() {
    const TStudent& teacher = session.TeacherRecord();
    // One time stamp serves both record and journal so the two agree; the same holds for the other
    // events that read now.
    const QDateTime at = form.services().now();
    Record.LessonStarted(session.CurrentCourse(), teacher.FullName(), session.ClassRoster(), at);
    if (Journal)
        Journal->LessonStarted(session.CurrentCourse(), teacher.FullName(), session.ClassRoster(),
                               at);
}

void LessonReportController::ClassChanged() {
    const QDateTime at = form.services().now();
    Record.ClassChanged(session.ClassRoster(), at);
    if (Journal)
        Journal->ClassChanged(session.ClassRoster(), at);
}

void LessonReportController::ChatMessage(const QByteArray& first, const QByteArray& last,
                                         bool isPrivate) {
    // The record takes no time here; only the journal gets the present moment.
    Record.ChatMessage(first, last, isPrivate);
    if (Journal)
        Journal->ChatMessage(first, last, isPrivate, form.services().now());
}

void LessonReportController::TranscriptLine(const QString& text, int colour, bool bold, bool italic,
                                            const QString& sender, const QString& recipient,
                                            const QDateTime& at) {
    // The time comes from the caller, and sender and recipient go only to the journal.
    Record.TranscriptLine(text, colour, bold, italic, at);
    if (Journal)
        Journal->TranscriptLine(text, colour, bold, italic, at, sender, recipient);
}

void LessonReportController::PollFinished(const PollResult& result) {
    Record.PollFinished(result);
    if (Journal)
        Journal->PollFinished(result);
}

void LessonReportController::CoursePush(bool outbound, const QByteArray& sender,
                                        const QByteArray& mainPage, const QByteArray& audio,
                                        const QByteArray& video) {
    const QDateTime at = form.services().now();
    Record.CoursePush(at, outbound, sender, mainPage, audio, video);
    if (Journal)
        Journal->CoursePush(at, outbound, sender, mainPage, audio, video);
}

void LessonReportController::BoardSent(const QImage& board, const QString& records) {
    const QDateTime at = form.services().now();
    // The board's records go only to the journal; the record keeps the picture and its time.
    Record.BoardSent(board, at);
    if (Journal)
        Journal->BoardSent(board, records, at);
}

void LessonReportController::MeetingSheetSent(const QString& purpose, const QString& date,
                                              const QString& agenda, const QString& conclusion) {
    const QDateTime at = form.services().now();
    Record.TeacherActed({.at = at,
                         .kind = TeacherActionKind::MeetingSheet,
                         .purpose = purpose,
                         .date = date,
                         .agenda = agenda,
                         .conclusion = conclusion});
    if (Journal)
        Journal->MeetingSheetSent(at, purpose, date, agenda, conclusion);
}

void LessonReportController::PermissionSent(bool imageManagement, const QString& student,
                                            bool granted) {
    // imageManagement chooses the kind and granted becomes `on`: for example, revoking image
    // management gives ImagePermission with on false.
    TeacherActed({.at = form.services().now(),
                  .kind = imageManagement ? TeacherActionKind::ImagePermission
                                          : TeacherActionKind::PushPermission,
                  .on = granted,
                  .student = student});
}

void LessonReportController::SwitchSent(bool onlyToTeacher, bool on) {
    // onlyToTeacher true gives OnlyToTeacher, otherwise PrivateTalk; `on` tells whether the switch
    // was turned on.
    TeacherActed(
        {.at = form.services().now(),
         .kind = onlyToTeacher ? TeacherActionKind::OnlyToTeacher : TeacherActionKind::PrivateTalk,
         .on = on});
}

void LessonReportController::TeacherActed(const TeacherAction& action) {
    // Shared by both kinds of teacher action, so record and journal always receive the same
    // action.
    Record.TeacherActed(action);
    if (Journal)
        Journal->TeacherActed(action);
}

void LessonReportController::LessonEnded(const QImage& board, const QString& how) {
    // An end without a start is ignored by the journal as well; `how` goes only to the journal.
    if (!Record.Start().isValid())
        return;
    const QDateTime at = form.services().now();
    Record.LessonEnded(session.ClassRoster(), board, at);
    if (Journal)
        Journal->LessonEnded(session.ClassRoster(), board, at, how);
}
