#pragma once

// Reading the lesson archive back: the list of lessons, a lesson's record rebuilt from the
// archive alone, the search of every transcript, the term's attendance, and removing lessons.
//
// Each function works on an open connection (ArchiveSchema.h) of the calling thread; the
// archive file's name is needed where a lesson's lock is asked about. Functions that may fail
// say why in `error` (left empty when they do not).

#include "archive/ArchiveWriter.h"
#include "report/LessonRecord.h"
#include "report/LessonReport.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class TranscriptStore;

struct ArchivedLesson {
    qint64 id = 0;
    QDateTime start;
    QDateTime end; // invalid while the lesson runs
    QString course;
    QString teacher;
    QString how;      // LessonEnd's words
    int present = 0;  // students who were online at some time
    int messages = 0; // chat messages from students
};

// A line of a lesson's transcript with its time, who wrote it and to whom.
struct ArchivedLine {
    QDateTime at;
    QString sender;
    QString recipient;
    QString text;
    std::int32_t colour = 0;
    bool bold = false;
    bool italic = false;
};

struct TranscriptHit {
    qint64 lessonId = 0;
    QDateTime at;
    QString sender;
    QString text;
};

// Every lesson, newest first.
std::vector<ArchivedLesson> ListLessons(QSqlDatabase& db, QString* error);
std::optional<ArchivedLesson> FindLesson(QSqlDatabase& db, qint64 id, QString* error);

// What a replay rebuilds: the whole record, or only the class (class lists and statuses),
// which is all attendance needs.
enum class ReplayScope { Whole, ClassOnly };

// The lesson's record rebuilt by making its calls again in the order they were made: the
// report of the result is the report the lesson had. A lesson that ended has its end; a
// running one reaches its latest moment. Nothing when there is no such lesson.
std::optional<LessonRecord> ReplayLesson(QSqlDatabase& db, qint64 id, QString* error,
                                         ReplayScope scope = ReplayScope::Whole);

// The students' questions as the lesson last noted them; nothing when it noted none.
std::optional<QuestionsSummary> ReadQuestions(QSqlDatabase& db, qint64 id, QString* error);
// The sections the lesson's report adds to what its record holds: its questions.
std::vector<ReportSection> ArchivedReportSections(QSqlDatabase& db, qint64 id, QString* error);

// The lesson's whole transcript, oldest first (not cut to the record's caps).
std::vector<ArchivedLine> LessonTranscript(QSqlDatabase& db, qint64 id, QString* error);

// Those lines kept as the window's transcript keeps them, ready for the transcript's saves
// (chat/TranscriptStore.h).
void FillTranscript(const std::vector<ArchivedLine>& lines, TranscriptStore& transcript);

// The search expression for `text`: every word must be there, in any case and with or without
// accents. Empty when the text holds no word.
QString TranscriptSearchExpression(const QString& text);

// The transcript lines of every lesson that hold every word of `text`, newest first; at most
// `limit` of them when it is positive.
std::vector<TranscriptHit> SearchTranscripts(QSqlDatabase& db, const QString& text, QString* error,
                                             int limit = 0);

// The attendance of the lessons of `course` that started between `from` and `until` (both
// days included; an invalid date leaves that side open), as CSV: one record per student of any
// of those lessons, one column per lesson (named by its start, yyyy-MM-dd HH:mm:ss) with the
// minutes online, empty when the student was absent, and the number of lessons attended.
QByteArray TermAttendanceCsv(QSqlDatabase& db, const QString& course, const QDate& from,
                             const QDate& until, QString* error);

// Whether a program is recording the lesson now (its lock is held by a living process).
bool LessonIsRunning(const QString& archiveFile, qint64 id);

// Removes the lesson completely, its search index and the free pages that held it included.
// False when there is no such lesson or it is being recorded.
bool ForgetLesson(QSqlDatabase& db, const QString& archiveFile, qint64 id, QString* error);

// Removes every lesson, not being recorded, that started before `cutoff`; how many it removed.
int ForgetLessonsBefore(QSqlDatabase& db, const QString& archiveFile, const QDateTime& cutoff,
                        QString* error);

// Lessons without an end whose lock nobody holds (their program died): each is closed as
// interrupted at the last moment it recorded, and returned so the program can save their
// reports and tell the teacher once.
std::vector<InterruptedLesson> CloseInterruptedLessons(QSqlDatabase& db, const QString& archiveFile,
                                                       QString* error);
