/*
 * Reads the lesson archive, an SQLite database reached through Qt's SQL module, and removes or
 * closes lessons in it. Every query goes through Query, which keeps only the first failure in the
 * caller's error string, so later calls in a chain still run and the caller sees the earliest
 * reason. ReplayLesson rebuilds a LessonRecord: it merges the rows of the per-call tables into one
 * sequence ordered by seq and feeds each to the record's methods. TermAttendanceCsv replays each
 * lesson of a course this way to build one column per lesson. Removing and closing first take a
 * per-lesson QLockFile, so a lesson held by a running recording is left alone, and then change the
 * rows inside one transaction.
 */
#include "archive/ArchiveReader.h"

#include "archive/ArchiveSchema.h"
#include "chat/TranscriptStore.h"
#include "classroom/Attendance.h"

#include <QCoreApplication>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <variant>

namespace {

// Runs a statement with its values; on failure notes the reason and gives an inactive query.
QSqlQuery Query(QSqlDatabase& db, const QString& statement, const QVariantList& values,
                QString* error) {
    // Forward-only spares the driver from keeping rows for going back; every caller only moves on
    // with next(). Values bind to the ? marks in the order given. An error already present is
    // kept, so across several calls the first failure is the one reported.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec() && error && error->isEmpty())
        *error = query.lastError().text();
    return query;
}

// Reads the columns in LessonColumns' order, from id at index 0 to messages at index 7, so the two
// must change together.
ArchivedLesson LessonFrom(const QSqlQuery& query) {
    ArchivedLesson lesson;
    lesson.id = query.value(0).toLongLong();
    lesson.start = TimeFromStore(query.value(1));
    lesson.end = TimeFromStore(query.value(2));
    lesson.course = query.value(3).toString();
    lesson.teacher = query.value(4).toString();
    lesson.how = query.value(5).toString();
    lesson.present = query.value(6).toInt();
    lesson.messages = query.value(7).toInt();
    return lesson;
}

// Shared start of ListLessons and FindLesson, which append their ORDER BY or WHERE clause.
const char LessonColumns[] =
    "SELECT id, start_at, end_at, course_text, teacher_text, how, present, messages FROM lessons";

// The calls of a lesson, each at its place among them.
struct ClassListStep {
    // True when the list began the lesson and is replayed as LessonStarted; false for a later
    // change of class, replayed as ClassChanged.
    bool started;
    QByteArray course, teacher;
    // Left empty when the class list is read and filled in a second pass from class_students, in
    // seat order.
    std::vector<ArchivedStudent> roster;
    QDateTime at;
};
struct StatusStep {
    // Pairs of seat index and new status, all from one call.
    std::vector<std::pair<int, int>> seatStatus;
    QDateTime at;
};
struct ChatStep {
    QByteArray first, last;
    bool isPrivate;
};
struct LineStep {
    TranscriptEntry line;
};
struct PushStep {
    CoursePushEntry push;
    // Held apart from push because CoursePush takes them as separate arguments.
    QByteArray sender, mainPage, audio, video;
};
struct BoardStep {
    // Raw PNG bytes, decoded only when the step is replayed.
    QByteArray png;
    QDateTime at;
};
using Step = std::variant<ClassListStep, StatusStep, ChatStep, LineStep, PollResult, PushStep,
                          BoardStep, TeacherAction>;

// A null column, meaning no final board was stored, gives a null QImage without a decode attempt.
QImage FromPng(const QVariant& png) {
    QImage image;
    if (!png.isNull())
        image.loadFromData(png.toByteArray(), "PNG");
    return image;
}

// Rebuilds the list from scratch so seat indexes match positions in roster, which StatusStep's
// seat numbers rely on.
void Fill(TStudentList& list, const std::vector<ArchivedStudent>& roster) {
    list.Clear();
    for (const ArchivedStudent& student : roster) {
        TStudent& seat = list.Add();
        seat.FirstName = student.first;
        seat.LastName = student.last;
        seat.Status = static_cast<std::uint8_t>(student.status);
    }
}

// The lesson's calls in their order, read from each table.
std::vector<std::pair<qint64, Step>> Steps(QSqlDatabase& db, qint64 id, ReplayScope scope,
                                           QString* error) {
    // Each element pairs a row's seq, the lesson-wide order shared by all tables, with its step.
    std::vector<std::pair<qint64, Step>> steps;
    QHash<qint64, std::size_t> lists; // class list id -> its step
    for (QSqlQuery q = Query(db,
                             QStringLiteral("SELECT id, seq, at, started, course, teacher FROM "
                                            "class_lists WHERE lesson_id = ? ORDER BY seq"),
                             {id}, error);
         q.next();) {
        // Remembers where this list's step sits so its students can be attached. The index stays
        // valid because steps is only appended to until the sort at the end.
        lists.insert(q.value(0).toLongLong(), steps.size());
        steps.push_back({q.value(1).toLongLong(), ClassListStep{q.value(3).toBool(),
                                                                q.value(4).toByteArray(),
                                                                q.value(5).toByteArray(),
                                                                {},
                                                                TimeFromStore(q.value(2))}});
    }
    for (QSqlQuery q = Query(db,
                             QStringLiteral("SELECT s.class_list_id, s.first, s.last, s.status "
                                            "FROM class_students s JOIN class_lists l ON l.id = "
                                            "s.class_list_id WHERE l.lesson_id = ? "
                                            "ORDER BY s.class_list_id, s.seat"),
                             {id}, error);
         q.next();) {
        // Students whose class list was not read are skipped rather than attached to another list.
        const auto found = lists.constFind(q.value(0).toLongLong());
        if (found == lists.constEnd())
            continue;
        std::get<ClassListStep>(steps[found.value()].second)
            .roster.push_back(
                {q.value(1).toByteArray(), q.value(2).toByteArray(), q.value(3).toInt()});
    }
    for (QSqlQuery q = Query(db,
                             QStringLiteral("SELECT seq, at, seat, status FROM status_changes "
                                            "WHERE lesson_id = ? ORDER BY seq, id"),
                             {id}, error);
         q.next();) {
        // Rows arrive ordered by seq, so consecutive rows with one seq form one StatusStep. For
        // example, rows (seq 9, seat 2), (9, 5) and (10, 2) give two steps, the first holding
        // seats 2 and 5. A class list with the same seq does not absorb them, because the last
        // step must itself be a StatusStep.
        const qint64 seq = q.value(0).toLongLong();
        // The changes one call made share its place.
        if (steps.empty() || steps.back().first != seq ||
            !std::holds_alternative<StatusStep>(steps.back().second))
            steps.push_back({seq, StatusStep{{}, TimeFromStore(q.value(1))}});
        std::get<StatusStep>(steps.back().second)
            .seatStatus.emplace_back(q.value(2).toInt(), q.value(3).toInt());
    }
    // ClassOnly reads just the class lists and status changes that roster and attendance need, and
    // skips the chat, transcript and other tables.
    if (scope == ReplayScope::Whole) {
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, first, last, private FROM "
                                                "chat_messages WHERE lesson_id = ? ORDER BY seq"),
                                 {id}, error);
             q.next();)
            steps.push_back(
                {q.value(0).toLongLong(), ChatStep{q.value(1).toByteArray(),
                                                   q.value(2).toByteArray(), q.value(3).toBool()}});
        // Transcript lines carry their own time, but their place among the steps comes from seq.
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, text, colour, bold, italic, at "
                                                "FROM transcript WHERE lesson_id = ? ORDER BY seq"),
                                 {id}, error);
             q.next();)
            steps.push_back(
                {q.value(0).toLongLong(),
                 LineStep{{q.value(1).toString(), q.value(2).toInt(), q.value(3).toBool(),
                           q.value(4).toBool(), TimeFromStore(q.value(5))}}});
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, started, stopped, yes, no, "
                                                "unanswered FROM polls WHERE lesson_id = ? "
                                                "ORDER BY seq"),
                                 {id}, error);
             q.next();)
            steps.push_back(
                {q.value(0).toLongLong(),
                 PollResult{TimeFromStore(q.value(1)), TimeFromStore(q.value(2)),
                            q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()}});
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, at, outbound, sender, main_page, "
                                                "audio, video FROM course_pushes WHERE "
                                                "lesson_id = ? ORDER BY seq"),
                                 {id}, error);
             q.next();) {
            // Only at and outbound of the push entry are filled; the rest of the row goes into the
            // step's own fields.
            PushStep step;
            step.push.at = TimeFromStore(q.value(1));
            step.push.outbound = q.value(2).toBool();
            step.sender = q.value(3).toByteArray();
            step.mainPage = q.value(4).toByteArray();
            step.audio = q.value(5).toByteArray();
            step.video = q.value(6).toByteArray();
            steps.push_back({q.value(0).toLongLong(), std::move(step)});
        }
        // Only boards marked sent = 1 are replayed.
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, at, png FROM boards WHERE "
                                                "lesson_id = ? AND sent = 1 ORDER BY seq"),
                                 {id}, error);
             q.next();)
            steps.push_back({q.value(0).toLongLong(),
                             BoardStep{q.value(2).toByteArray(), TimeFromStore(q.value(1))}});
        // Meeting sheets become TeacherAction steps of kind MeetingSheet, so the record receives
        // them through the same TeacherActed call as other actions.
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, at, purpose, date, agenda, "
                                                "conclusion FROM meeting_sheets WHERE "
                                                "lesson_id = ? ORDER BY seq"),
                                 {id}, error);
             q.next();) {
            TeacherAction sheet;
            sheet.at = TimeFromStore(q.value(1));
            sheet.kind = TeacherActionKind::MeetingSheet;
            sheet.purpose = q.value(2).toString();
            sheet.date = q.value(3).toString();
            sheet.agenda = q.value(4).toString();
            sheet.conclusion = q.value(5).toString();
            steps.push_back({q.value(0).toLongLong(), std::move(sheet)});
        }
        for (QSqlQuery q = Query(db,
                                 QStringLiteral("SELECT seq, at, kind, switched_on, student FROM "
                                                "teacher_actions WHERE lesson_id = ? "
                                                "ORDER BY seq"),
                                 {id}, error);
             q.next();) {
            // A word of a later program stays out of this one's report.
            const std::optional<TeacherActionKind> kind =
                TeacherActionFromWord(q.value(2).toString());
            if (!kind)
                continue;
            TeacherAction action;
            action.at = TimeFromStore(q.value(1));
            action.kind = *kind;
            action.on = q.value(3).toBool();
            action.student = q.value(4).toString();
            steps.push_back({q.value(0).toLongLong(), std::move(action)});
        }
    }
    // The tables were appended one after another, so sorting by seq interleaves them. Because the
    // sort is stable, steps sharing a seq keep the reading order above: class list first, then
    // status changes, then chat and the rest.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return steps;
}

// Sets end and how of a lesson that is not being recorded any more.
std::vector<qint64> Unlocked(const QString& archiveFile, const std::vector<qint64>& ids,
                             std::vector<std::unique_ptr<QLockFile>>& held) {
    // Tries each lesson's lock without waiting; an id whose lock is already taken by a recording
    // still running is left out. The locks gained are moved into held, so they stay taken while
    // the caller keeps that vector and are released when it is destroyed.
    std::vector<qint64> free;
    for (const qint64 id : ids) {
        auto lock = std::make_unique<QLockFile>(LessonLockFile(archiveFile, id));
        // A lesson may run for hours: only a dead owner makes its lock stale.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        held.push_back(std::move(lock));
        free.push_back(id);
    }
    return free;
}

// Used for statements without bound values; the first error is kept, as in Query.
bool Exec(QSqlDatabase& db, const QString& statement, QString* error) {
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    if (error && error->isEmpty())
        *error = query.lastError().text();
    return false;
}

bool DeleteLessons(QSqlDatabase& db, const std::vector<qint64>& ids, QString* error) {
    // BEGIN IMMEDIATE takes the write lock at once, so no other writer gets in between the
    // deletes.
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    // The order matters: class_students rows are found through class_lists, so they go first, and
    // the lessons row goes last, after every table that refers to it.
    static const char* const statements[] = {
        ("DELETE FROM class_students WHERE class_list_id IN "
         "(SELECT id FROM class_lists WHERE lesson_id = ?)"),
        "DELETE FROM class_lists WHERE lesson_id = ?",
        "DELETE FROM status_changes WHERE lesson_id = ?",
        "DELETE FROM chat_messages WHERE lesson_id = ?",
        // Its trigger takes the lines out of the search index.
        "DELETE FROM transcript WHERE lesson_id = ?",
        "DELETE FROM polls WHERE lesson_id = ?",
        "DELETE FROM course_pushes WHERE lesson_id = ?",
        "DELETE FROM boards WHERE lesson_id = ?",
        "DELETE FROM meeting_sheets WHERE lesson_id = ?",
        "DELETE FROM teacher_actions WHERE lesson_id = ?",
        "DELETE FROM questions WHERE lesson_id = ?",
        "DELETE FROM questions_waiting WHERE lesson_id = ?",
        "DELETE FROM lessons WHERE id = ?",
    };
    // All ids share one transaction.
    for (const qint64 id : ids) {
        for (const char* statement : statements) {
            QString failure;
            // Any failure rolls back the deletes of every id, so each lesson is either removed
            // completely or left whole.
            Query(db, QLatin1String(statement), {id}, &failure);
            if (!failure.isEmpty()) {
                Exec(db, QStringLiteral("ROLLBACK"), nullptr);
                if (error)
                    *error = failure;
                return false;
            }
        }
    }
    return Exec(db, QStringLiteral("COMMIT"), error);
}

// What was removed leaves no trace in the file: the search index is rewritten without the
// entries it only marked as deleted, the freed pages are zeroed (secure_delete), and the log
// that still held the old pages is emptied.
void Scrub(QSqlDatabase& db) {
    // Both results are ignored. The deletion has already committed, so a failed cleanup does not
    // turn a removal into a reported failure.
    Exec(db, QStringLiteral("INSERT INTO transcript_fts(transcript_fts) VALUES ('optimize')"),
         nullptr);
    Exec(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), nullptr);
}

} // namespace

std::vector<ArchivedLesson> ListLessons(QSqlDatabase& db, QString* error) {
    std::vector<ArchivedLesson> lessons;
    // Newest first; lessons that start at the same moment are ordered by higher id first. When the
    // query fails the list is empty and error says why.
    for (QSqlQuery q = Query(
             db, QLatin1String(LessonColumns) + QLatin1String(" ORDER BY start_at DESC, id DESC"),
             {}, error);
         q.next();)
        lessons.push_back(LessonFrom(q));
    return lessons;
}

// Gives nullopt both when no row has the id and when the query fails; only the second case fills
// error.
std::optional<ArchivedLesson> FindLesson(QSqlDatabase& db, qint64 id, QString* error) {
    QSqlQuery q =
        Query(db, QLatin1String(LessonColumns) + QLatin1String(" WHERE id = ?"), {id}, error);
    if (!q.next())
        return std::nullopt;
    return LessonFrom(q);
}

std::optional<LessonRecord> ReplayLesson(QSqlDatabase& db, qint64 id, QString* error,
                                         ReplayScope scope) {
    // Gives nullopt only when the lessons row is missing or cannot be read. Failures in the step
    // tables still give a record built from what was read, with error set.
    QSqlQuery lesson =
        Query(db, QStringLiteral("SELECT end_at, last_at, final_board FROM lessons WHERE id = ?"),
              {id}, error);
    if (!lesson.next())
        return std::nullopt;
    const QDateTime end = TimeFromStore(lesson.value(0));
    const QDateTime last = TimeFromStore(lesson.value(1));
    const QVariant finalBoard = lesson.value(2);
    // Releases this statement before the step queries run on the same connection.
    lesson.finish();

    std::optional<LessonRecord> record(std::in_place);
    // The current class, carried from step to step: class lists replace it and status changes edit
    // it.
    TStudentList roster;
    // Set once any class list is replayed, so the closing ClassChanged below is skipped for a
    // lesson that never had a class.
    bool started = false;
    for (auto& [seq, step] : Steps(db, id, scope, error)) {
        std::visit(
            [&](auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, ClassListStep>) {
                    Fill(roster, s.roster);
                    if (s.started)
                        record->LessonStarted(s.course, s.teacher, roster, s.at);
                    else
                        record->ClassChanged(roster, s.at);
                    started = true;
                } else if constexpr (std::is_same_v<T, StatusStep>) {
                    // Seats outside the current roster are ignored, such as seat 7 when the roster
                    // has 5 students. Before any class list the roster is empty, so every change
                    // is ignored, yet ClassChanged is still called.
                    for (const auto& [seat, status] : s.seatStatus)
                        if (seat >= 0 && seat < roster.Count())
                            roster.Item(seat).Status = static_cast<std::uint8_t>(status);
                    record->ClassChanged(roster, s.at);
                } else if constexpr (std::is_same_v<T, ChatStep>) {
                    record->ChatMessage(s.first, s.last, s.isPrivate);
                } else if constexpr (std::is_same_v<T, LineStep>) {
                    record->TranscriptLine(s.line.text, s.line.colour, s.line.bold, s.line.italic,
                                           s.line.at);
                } else if constexpr (std::is_same_v<T, PollResult>) {
                    record->PollFinished(s);
                } else if constexpr (std::is_same_v<T, PushStep>) {
                    record->CoursePush(s.push.at, s.push.outbound, s.sender, s.mainPage, s.audio,
                                       s.video);
                } else if constexpr (std::is_same_v<T, BoardStep>) {
                    // A missing or unreadable PNG leaves a null image, which is still passed on.
                    QImage board;
                    if (!s.png.isNull())
                        board.loadFromData(s.png, "PNG");
                    record->BoardSent(board, s.at);
                } else if constexpr (std::is_same_v<T, TeacherAction>) {
                    record->TeacherActed(s);
                }
            },
            step);
    }
    // Calls that changed nothing left only their time, kept as the lesson's latest moment.
    if (started && last.isValid())
        record->ClassChanged(roster, last);
    // Only a lesson with end_at gets LessonEnded; one without it stays open in the record.
    if (end.isValid())
        record->LessonEnded(roster, FromPng(finalBoard), end);
    return record;
}

// Gives nullopt when the lesson has no questions row.
std::optional<QuestionsSummary> ReadQuestions(QSqlDatabase& db, qint64 id, QString* error) {
    QSqlQuery q = Query(db,
                        QStringLiteral("SELECT noted_at, asked, answered, median_wait, "
                                       "longest_wait, dropped, quiet_student, quiet_since, "
                                       "quiet_length FROM questions WHERE lesson_id = ?"),
                        {id}, error);
    if (!q.next())
        return std::nullopt;
    QuestionsSummary s;
    s.end = q.value(0).toLongLong();
    // Negative stored counts are read as 0, so a stored -2 gives 0 and never wraps to a huge
    // size_t.
    s.asked = std::size_t(std::max<qint64>(0, q.value(1).toLongLong()));
    s.answered = std::size_t(std::max<qint64>(0, q.value(2).toLongLong()));
    // Null waits leave the optional fields unset.
    if (!q.value(3).isNull())
        s.medianWaitMs = q.value(3).toLongLong();
    if (!q.value(4).isNull())
        s.longestWaitMs = q.value(4).toLongLong();
    s.droppedWaits = std::size_t(std::max<qint64>(0, q.value(5).toLongLong()));
    // A quiet student is set only when a name is stored, while quietLongestMs is read either way,
    // and a null reads as 0.
    if (!q.value(6).isNull())
        s.quietLongest = QuietStudent{q.value(6).toByteArray(), q.value(7).toLongLong()};
    s.quietLongestMs = q.value(8).toLongLong();
    // The students still waiting, in order of place.
    for (QSqlQuery w = Query(db,
                             QStringLiteral("SELECT student, since, latest_text, more, help_face, "
                                            "offline FROM questions_waiting WHERE lesson_id = ? "
                                            "ORDER BY place"),
                             {id}, error);
         w.next();)
        s.stillWaiting.push_back({w.value(0).toByteArray(), w.value(1).toLongLong(),
                                  w.value(2).toString(), w.value(3).toInt(), w.value(4).toInt(),
                                  w.value(5).toBool()});
    return s;
}

// The only section is the questions section, and only for a lesson with a questions row; otherwise
// the list is empty.
std::vector<ReportSection> ArchivedReportSections(QSqlDatabase& db, qint64 id, QString* error) {
    std::vector<ReportSection> sections;
    if (const std::optional<QuestionsSummary> questions = ReadQuestions(db, id, error))
        sections.push_back({QStringLiteral("questions"),
                            QCoreApplication::translate("LessonReport", "Questions"),
                            QuestionsSectionHtml(*questions)});
    return sections;
}

// Lines in seq order, with sender and recipient, which the replayed record's TranscriptLine calls
// do not carry.
std::vector<ArchivedLine> LessonTranscript(QSqlDatabase& db, qint64 id, QString* error) {
    std::vector<ArchivedLine> lines;
    for (QSqlQuery q = Query(db,
                             QStringLiteral("SELECT at, sender, recipient, text, colour, bold, "
                                            "italic FROM transcript WHERE lesson_id = ? "
                                            "ORDER BY seq"),
                             {id}, error);
         q.next();)
        lines.push_back({TimeFromStore(q.value(0)), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString(), q.value(4).toInt(), q.value(5).toBool(),
                         q.value(6).toBool()});
    return lines;
}

QString TranscriptSearchExpression(const QString& text) {
    // Each word becomes a quoted string, so nothing the teacher types is taken for the search's
    // own syntax (AND, NEAR, a column name, a star).
    QStringList words;
    // Splitting on runs of white space drops empty words, and a double quote inside a word is
    // doubled, which is how the string syntax escapes it. For example, say "hi" now becomes the
    // strings "say", """hi""" and "now". Blank text gives an empty expression.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString word : text.split(blanks, Qt::SkipEmptyParts)) {
        word.replace(QLatin1Char('"'), QLatin1String("\"\""));
        words << QLatin1Char('"') + word + QLatin1Char('"');
    }
    // The quoted strings are joined by spaces, so a line must hold all of them to match.
    return words.join(QLatin1Char(' '));
}

std::vector<TranscriptHit> SearchTranscripts(QSqlDatabase& db, const QString& text, QString* error,
                                             int limit) {
    std::vector<TranscriptHit> hits;
    const QString expression = TranscriptSearchExpression(text);
    // Blank input returns no hits and runs no query.
    if (expression.isEmpty())
        return hits;
    // Each match's rowid is joined back to transcript to get its lesson, time and sender; newest
    // first, with ties broken by the higher id.
    QString statement =
        QStringLiteral("SELECT t.lesson_id, t.at, t.sender, t.text FROM transcript_fts f "
                       "JOIN transcript t ON t.id = f.rowid WHERE transcript_fts MATCH ? "
                       "ORDER BY t.at DESC, t.id DESC");
    // A limit of zero or below returns every match.
    if (limit > 0)
        statement += QStringLiteral(" LIMIT %1").arg(limit);
    for (QSqlQuery q = Query(db, statement, {expression}, error); q.next();)
        hits.push_back({q.value(0).toLongLong(), TimeFromStore(q.value(1)), q.value(2).toString(),
                        q.value(3).toString()});
    return hits;
}

QByteArray TermAttendanceCsv(QSqlDatabase& db, const QString& course, const QDate& from,
                             const QDate& until, QString* error) {
    // The course is matched by its exact stored text.
    QString statement = QStringLiteral("SELECT id, start_at FROM lessons WHERE course_text = ?");
    QVariantList values{course};
    if (from.isValid()) {
        statement += QStringLiteral(" AND start_at >= ?");
        values << StoredTime(from.startOfDay());
    }
    // until is inclusive because it becomes start_at before the start of the following day. A
    // lesson at 23:30 on the until day counts; one at 00:00 the next day does not.
    if (until.isValid()) {
        statement += QStringLiteral(" AND start_at < ?");
        values << StoredTime(until.addDays(1).startOfDay());
    }
    statement += QStringLiteral(" ORDER BY start_at, id");
    std::vector<std::pair<qint64, QDateTime>> lessons;
    for (QSqlQuery q = Query(db, statement, values, error); q.next();)
        lessons.emplace_back(q.value(0).toLongLong(), TimeFromStore(q.value(1)));

    // One row per student, with one cell for each lesson column.
    struct Student {
        QString first, last;
        std::vector<QString> minutes;
        int attended = 0;
    };
    std::vector<Student> students;
    QHash<QString, std::size_t> index; // "first\nlast" -> students position
    // Each lesson is replayed with ClassOnly, and its column index matches its place in the
    // heading.
    for (std::size_t column = 0; column < lessons.size(); ++column) {
        const std::optional<LessonRecord> record =
            ReplayLesson(db, lessons[column].first, error, ReplayScope::ClassOnly);
        // A lesson that cannot be replayed keeps an empty cell for every student.
        if (!record)
            continue;
        // An unfinished lesson is measured up to its latest recorded moment.
        const QDateTime end = record->End().isValid() ? record->End() : record->LastMoment();
        for (const AttendanceRow& row :
             AttendanceRows(record->Roster(), record->Attendance(), end, record->Start())) {
            // Students are matched across lessons by first and last name joined with a newline, so
            // the same names in two lessons share one row. A student is added on first appearance
            // even when absent, and the cell stays empty.
            const QString key = row.firstName + QLatin1Char('\n') + row.lastName;
            auto found = index.constFind(key);
            if (found == index.constEnd()) {
                found = index.insert(key, students.size());
                students.push_back(
                    {row.firstName, row.lastName, std::vector<QString>(lessons.size()), 0});
            }
            Student& student = students[found.value()];
            // Absent rows, and a second row with the same names in one lesson, leave the cell as
            // it is and add nothing, so attended counts lessons, not rows.
            if (!row.present || !student.minutes[column].isEmpty())
                continue;
            student.minutes[column] =
                AttendanceCell(row, AttendanceColumn::MinutesOnline, AttendanceLanguage::English);
            ++student.attended;
        }
    }

    // Columns: the two names, each lesson's start time, then the count of lessons attended. For
    // example, three lessons give six columns.
    QStringList heading{AttendanceHeading(AttendanceColumn::FirstName, AttendanceLanguage::English),
                        AttendanceHeading(AttendanceColumn::LastName, AttendanceLanguage::English)};
    for (const auto& lesson : lessons)
        heading << lesson.second.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    heading << QStringLiteral("Lessons attended");
    // The bytes start with the UTF-8 byte order mark, so spreadsheet programs read the text as
    // UTF-8.
    QByteArray csv("\xEF\xBB\xBF");
    csv += CsvRecord(heading);
    for (const Student& student : students) {
        QStringList fields{student.first, student.last};
        for (const QString& minutes : student.minutes)
            fields << minutes;
        fields << QString::number(student.attended);
        csv += CsvRecord(fields);
    }
    return csv;
}

// True when the lock cannot be taken. A lock gained here is released when held is destroyed at
// return, so the check does not keep the lesson locked.
bool LessonIsRunning(const QString& archiveFile, qint64 id) {
    std::vector<std::unique_ptr<QLockFile>> held;
    return Unlocked(archiveFile, {id}, held).empty();
}

// Steps in order: check that the lesson exists, take its lock, delete, scrub. The lock stays in
// held until return, so it covers the deletion.
bool ForgetLesson(QSqlDatabase& db, const QString& archiveFile, qint64 id, QString* error) {
    // An error from the lookup query is kept; only a plain miss gets the no-such-lesson message.
    if (!FindLesson(db, id, error)) {
        if (error && error->isEmpty())
            *error = QCoreApplication::translate("Archive", "There is no lesson %1 in the archive.")
                         .arg(id);
        return false;
    }
    std::vector<std::unique_ptr<QLockFile>> held;
    if (Unlocked(archiveFile, {id}, held).empty()) {
        if (error)
            *error =
                QCoreApplication::translate("Archive", "Lesson %1 is being recorded now.").arg(id);
        return false;
    }
    if (!DeleteLessons(db, {id}, error))
        return false;
    Scrub(db);
    return true;
}

// Returns how many lessons were removed, skipping those still being recorded. It returns 0 when
// none are old, when all are locked and when deleting fails; only the last of these sets error.
int ForgetLessonsBefore(QSqlDatabase& db, const QString& archiveFile, const QDateTime& cutoff,
                        QString* error) {
    std::vector<qint64> old;
    // Only lessons starting strictly before cutoff.
    for (QSqlQuery q = Query(db, QStringLiteral("SELECT id FROM lessons WHERE start_at < ?"),
                             {StoredTime(cutoff)}, error);
         q.next();)
        old.push_back(q.value(0).toLongLong());
    if (old.empty())
        return 0;
    std::vector<std::unique_ptr<QLockFile>> held;
    const std::vector<qint64> free = Unlocked(archiveFile, old, held);
    if (free.empty() || !DeleteLessons(db, free, error))
        return 0;
    Scrub(db);
    return static_cast<int>(free.size());
}

std::vector<InterruptedLesson> CloseInterruptedLessons(QSqlDatabase& db, const QString& archiveFile,
                                                       QString* error) {
    std::vector<InterruptedLesson> open;
    // Each open lesson's end is the latest of last_seen, last_at and start_at, with a null
    // counting as start_at. For example, last_seen null, last_at 10:40 and start_at 10:00 give
    // 10:40.
    for (QSqlQuery q = Query(db,
                             QStringLiteral("SELECT id, course_text, start_at, "
                                            "max(coalesce(last_seen, start_at), "
                                            "coalesce(last_at, start_at), start_at) "
                                            "FROM lessons WHERE end_at IS NULL ORDER BY id"),
                             {}, error);
         q.next();)
        open.push_back({q.value(0).toLongLong(), q.value(1).toString(), TimeFromStore(q.value(2)),
                        TimeFromStore(q.value(3))});
    if (open.empty())
        return open;
    std::vector<qint64> ids;
    for (const InterruptedLesson& lesson : open)
        ids.push_back(lesson.id);
    // The locks stay taken until the lessons are closed on the disk.
    std::vector<std::unique_ptr<QLockFile>> held;
    const std::vector<qint64> free = Unlocked(archiveFile, ids, held);
    // Keeps only the lessons whose lock was gained; the others are still being recorded.
    std::erase_if(open, [&](const InterruptedLesson& lesson) {
        return std::find(free.begin(), free.end(), lesson.id) == free.end();
    });
    if (open.empty())
        return open;
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error))
        return {};
    // The end_at IS NULL guard leaves a lesson untouched if it was closed between the read and
    // this update.
    for (const InterruptedLesson& lesson : open) {
        QString failure;
        Query(db,
              QStringLiteral("UPDATE lessons SET end_at = ?, how = ? WHERE id = ? AND "
                             "end_at IS NULL"),
              {StoredTime(lesson.end), QLatin1String(LessonEnd::Interrupted), lesson.id}, &failure);
        // Any failure rolls back every update and returns an empty list, as a failed BEGIN or
        // COMMIT also does.
        if (!failure.isEmpty()) {
            Exec(db, QStringLiteral("ROLLBACK"), nullptr);
            if (error)
                *error = failure;
            return {};
        }
    }
    if (!Exec(db, QStringLiteral("COMMIT"), error))
        return {};
    // The lessons returned are now closed as Interrupted; held releases their locks only on
    // return, after the COMMIT.
    return open;
}

// Appends in the given order, so the lines should come in seq order as LessonTranscript returns
// them; sender and recipient are not passed on.
void FillTranscript(const std::vector<ArchivedLine>& lines, TranscriptStore& transcript) {
    for (const ArchivedLine& line : lines)
        transcript.Append(line.text, line.colour, line.bold, line.italic, line.at);
}
