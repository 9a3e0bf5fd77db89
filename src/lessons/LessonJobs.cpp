/*
 * Worker-thread jobs for the lessons window. Each job opens its own archive connection through
 * WithArchive, does one read or export, and returns an error text, where empty means it succeeded.
 * When the archive file is missing, the list and the search give empty results with no error,
 * while the report and the per-lesson exports say the lesson does not exist. Every file is written
 * through SaveWhole, and a failed write is worded by CannotWriteText.
 */
#include "lessons/LessonJobs.h"

#include "archive/ArchiveSchema.h"
#include "chat/TranscriptExport.h"
#include "chat/TranscriptStore.h"
#include "classroom/Attendance.h"
#include "common/SafeFile.h"
#include "report/LessonReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>

namespace {

// These are free functions with no class tr(), so their texts are translated under the
// "LessonJobs" context.
QString Tr(const char* text) {
    return QCoreApplication::translate("LessonJobs", text);
}

// Runs `work` on a connection of this thread to the archive. A missing archive is no error to
// whoever only reads it: `missing` says what it means to the caller (an error, or nothing).
template <typename Work>
QString WithArchive(const QString& archiveFile, const QString& missing, Work&& work) {
    // An exception from opening the archive or from `work` becomes the returned error text instead
    // of escaping the worker thread. The connection is local, so it ends when this function
    // returns.
    try {
        ArchiveConnection connection;
        const ArchiveOpening opening = OpenExistingArchive(connection, archiveFile);
        switch (opening.state) {
        case ArchiveOpenState::Ready:
            return work(connection.Db());
        case ArchiveOpenState::Missing:
            return missing;
        // A newer or damaged archive falls through to the opener's own error, or to a general
        // message when that is empty.
        case ArchiveOpenState::TooNew:
        case ArchiveOpenState::Failed:
            break;
        }
        return opening.error.isEmpty() ? Tr("The lesson archive cannot be read.") : opening.error;
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
}

QString NoSuchLesson(qint64 id) {
    return Tr("There is no lesson %1 in the archive.").arg(id);
}

} // namespace

// Returns empty when the write succeeds, otherwise the failure worded with the file's native path.
QString SaveWhole(const QString& path, const QByteArray& bytes) {
    const QString error = WriteFileSafely(path, bytes);
    if (error.isEmpty())
        return {};
    return CannotWriteText(path, error);
}

QString CannotWriteText(const QString& path, const QString& error) {
    return Tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), error);
}

LessonListResult ReadLessonList(const QString& archiveFile) {
    LessonListResult result;
    // A missing archive gives an empty list and no error, which the window shows as "no lesson
    // archived yet".
    result.error = WithArchive(archiveFile, {}, [&](QSqlDatabase& db) {
        QString error;
        result.lessons = ListLessons(db, &error);
        return error;
    });
    return result;
}

LessonReportResult BuildLessonReport(const QString& archiveFile, qint64 id, const QDateTime& now,
                                     const QString& shownFile) {
    LessonReportResult result;
    result.id = id;
    // For the report, a missing archive reads as "no lesson N".
    result.error = WithArchive(archiveFile, NoSuchLesson(id), [&](QSqlDatabase& db) {
        QString error;
        const std::optional<LessonRecord> record = ReplayLesson(db, id, &error);
        if (!record)
            return error.isEmpty() ? NoSuchLesson(id) : error;
        result.html = LessonReportHtml(*record, now, ArchivedReportSections(db, id, &error));
        // The HTML stays in the result even when writing the file fails, so the caller gets both
        // the bytes and the error.
        return shownFile.isEmpty() ? QString() : SaveWhole(shownFile, result.html);
    });
    return result;
}

SearchResult SearchArchive(const QString& archiveFile, const QString& text, int limit) {
    SearchResult result;
    result.text = text;
    // An empty expression returns before any archive is opened, with no hits and no error.
    if (TranscriptSearchExpression(text).isEmpty())
        return result;
    result.error = WithArchive(archiveFile, {}, [&](QSqlDatabase& db) {
        QString error;
        const std::vector<TranscriptHit> hits = SearchTranscripts(db, text, &error, limit);
        if (!error.isEmpty())
            return error;
        // Each lesson is looked up once, however many of its lines were found.
        std::map<qint64, std::optional<ArchivedLesson>> lessons;
        result.hits.reserve(hits.size());
        for (const TranscriptHit& hit : hits) {
            // try_emplace looks each lesson up only once. For example, three hits in lesson 4 and
            // one in lesson 9 make two FindLesson calls.
            auto [place, added] = lessons.try_emplace(hit.lessonId);
            if (added)
                place->second = FindLesson(db, hit.lessonId, &error);
            if (!error.isEmpty())
                return error;
            FoundLine found{hit, {}, {}};
            // A hit whose lesson is not found is still listed, with an empty course and start.
            if (place->second) {
                found.lessonStart = place->second->start;
                found.course = place->second->course;
            }
            result.hits.push_back(std::move(found));
        }
        return QString();
    });
    return result;
}

QString ExportTranscript(const QString& archiveFile, qint64 id, const QString& path) {
    return WithArchive(archiveFile, NoSuchLesson(id), [&](QSqlDatabase& db) {
        QString error;
        if (!FindLesson(db, id, &error))
            return error.isEmpty() ? NoSuchLesson(id) : error;
        const std::vector<ArchivedLine> lines = LessonTranscript(db, id, &error);
        if (!error.isEmpty())
            return error;
        TranscriptStore transcript;
        FillTranscript(lines, transcript);
        return SaveWhole(path, TranscriptFile(transcript, TranscriptFormatOf(path), QFont()));
    });
}

QString ExportAttendance(const QString& archiveFile, qint64 id, const QDateTime& now,
                         const QString& path) {
    return WithArchive(archiveFile, NoSuchLesson(id), [&](QSqlDatabase& db) {
        QString error;
        // Replays with ReplayScope::ClassOnly rather than the full replay the report uses, since
        // only the roster and attendance are read here.
        const std::optional<LessonRecord> record =
            ReplayLesson(db, id, &error, ReplayScope::ClassOnly);
        if (!record)
            return error.isEmpty() ? NoSuchLesson(id) : error;
        // A lesson still running counts up to now, as its report does.
        QDateTime end = record->End();
        // With no end recorded, the later of now and the lesson's last recorded moment is used, so
        // a clock set back never cuts attendance short.
        if (!end.isValid())
            end = std::max(now, record->LastMoment());
        return SaveWhole(path, AttendanceCsv(AttendanceRows(record->Roster(), record->Attendance(),
                                                            end, record->Start())));
    });
}

QString ExportTermAttendance(const QString& archiveFile, const QString& course, const QDate& from,
                             const QDate& until, const QString& path) {
    return WithArchive(
        archiveFile, Tr("There are no lessons in the archive yet."), [&](QSqlDatabase& db) {
            QString error;
            const QByteArray csv = TermAttendanceCsv(db, course, from, until, &error);
            if (!error.isEmpty())
                return error;
            return SaveWhole(path, csv);
        });
}
