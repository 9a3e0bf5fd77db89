#pragma once

// The lessons window's work on the archive, each a plain function that opens a connection of its
// own, does one thing and closes it again: called on a worker thread, it never shares a
// connection with another thread and never holds the window. None throws; what went wrong comes
// back in words.

#include "archive/ArchiveReader.h"
#include "lessons/LessonModels.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

struct LessonListResult {
    std::vector<ArchivedLesson> lessons; // newest first
    QString error;
};

// Every lesson of the archive; none, and no error, when there is no archive yet.
LessonListResult ReadLessonList(const QString& archiveFile);

struct LessonReportResult {
    qint64 id = 0;
    QByteArray html;
    QString error;
};

// The report of the lesson rebuilt from the archive, as it was made when the lesson ended; a
// lesson still running is reported up to `now`. Also written to `shownFile` when that is given,
// for the browser to load.
LessonReportResult BuildLessonReport(const QString& archiveFile, qint64 id, const QDateTime& now,
                                     const QString& shownFile = {});

struct SearchResult {
    QString text; // what was searched for
    std::vector<FoundLine> hits;
    QString error;
};

// The transcript lines of every lesson that hold every word of `text` (in any case, with or
// without accents), newest first, at most `limit`, each with its lesson's start and course.
SearchResult SearchArchive(const QString& archiveFile, const QString& text, int limit);

// The lesson's whole transcript saved at `path` in the form its extension names (rich text, a
// web page or plain text). The error in words, empty on success.
QString ExportTranscript(const QString& archiveFile, qint64 id, const QString& path);

// The lesson's attendance saved at `path` as CSV, as the attendance report of the lesson had it.
QString ExportAttendance(const QString& archiveFile, qint64 id, const QDateTime& now,
                         const QString& path);

// The attendance of the lessons of `course` between the two days (both included) saved at
// `path` as CSV: one row per student, one column per lesson.
QString ExportTermAttendance(const QString& archiveFile, const QString& course, const QDate& from,
                             const QDate& until, const QString& path);

// Writes `bytes` at `path` whole or not at all; the error in words, empty on success.
QString SaveWhole(const QString& path, const QByteArray& bytes);
// The words for a file at `path` that the writer refused with `error`.
QString CannotWriteText(const QString& path, const QString& error);
