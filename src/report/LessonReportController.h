#pragma once

// The lesson at a glance afterwards: what happened in this run is recorded as it happens, and
// the lesson report made from it is shown in a window of its own (which course material pushed
// into the browser page never replaces), kept as a web page or a PDF, and saved without asking
// when the teacher closes the window.
//
// Takes no code and sends none: it records what the seat map, the chat, the course, the
// whiteboard and the tally report through their signals, and hands every event, with its time,
// to the lesson's journal too (report/LessonJournal.h).

#include "course/BrowserEngine.h"
#include "report/Form_Report.h"
#include "report/LessonJournal.h"
#include "report/LessonRecord.h"
#include "report/ReportBar.h"

#include "report/LessonReport.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class ClassLink;
class FormPort;

class LessonReportController : public QObject {
    Q_OBJECT

public:
    LessonReportController(ReportBar& bar, ClassLink& session, FormPort& form);
    ~LessonReportController() override;

    // Makes the report of the lesson so far and shows it in the report window.
    void Action_LessonReportExecute();
    void SaveReportPdf();
    void SaveReportPage();
    // At a normal end: the report goes beside the attendance report; a failure is shown.
    void SaveReportAtEnd();

    // What the lesson is made of, as it happens.
    void LessonStarted();
    void ClassChanged();
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate);
    void TranscriptLine(const QString& text, int colour, bool bold, bool italic,
                        const QString& sender, const QString& recipient, const QDateTime& at);
    void PollFinished(const PollResult& result);
    void CoursePush(bool outbound, const QByteArray& sender, const QByteArray& mainPage,
                    const QByteArray& audio, const QByteArray& video);
    void BoardSent(const QImage& board, const QString& records);
    void MeetingSheetSent(const QString& purpose, const QString& date, const QString& agenda,
                          const QString& conclusion);
    // A student's privilege (push, or image management) granted or revoked.
    void PermissionSent(bool imageManagement, const QString& student, bool granted);
    // A class-wide switch: pushes only to the teacher, or private talking disabled.
    void SwitchSent(bool onlyToTeacher, bool on);
    // `how` is one of the archive's words for the end (closed, link-lost, ended-by-server).
    void LessonEnded(const QImage& board, const QString& how);

    LessonRecord Record;
    // The sections other features add to the report, made for the moment it is made.
    std::function<std::vector<ReportSection>(const QDateTime& end)> MoreSections;
    // What shows the report and prints it, handed in by the window before the first report;
    // with none, the report is made and kept as a web page but neither shown nor printed.
    BrowserEngine* Engine = nullptr;
    // Where the lesson is kept besides the record (the lesson archive); none when nowhere.
    LessonJournal* Journal = nullptr;
    // The report last made, as shown.
    QByteArray ShownReport;

    // The name a save dialog suggests for a file of this lesson with extension `ext`.
    QString SuggestedName(const QString& ext) const;
    // The report's window; none before the first report.
    Form_Report* ReportWindow() const { return window_; }

private:
    QString WriteShownReport();
    Form_Report& Window();
    void TeacherActed(const TeacherAction& action);
    void Saved(const QString& path);
    void PrintFailed(const QString& path, ReportPrinter::Failure failure, const QString& detail);

    ReportBar& ui;
    ClassLink& session;
    FormPort& form;
    QTemporaryDir shownFolder_;
    QPointer<Form_Report> window_;
    std::unique_ptr<ReportPrinter> printer_;
};
