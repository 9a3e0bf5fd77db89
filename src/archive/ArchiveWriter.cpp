/*
 * Keeps a lesson in the archive as it happens. Each recording call copies its arguments into a
 * queue shared under one mutex, and weighs them so the queue's size stays bounded. A worker thread
 * opens the archive, closes lessons an earlier run left open, removes old ones and emits Ready. It
 * then wakes every quarter second, or at once when hurried, and writes the whole queue in one
 * transaction through a Recorder, which turns each event into rows and keeps the running lesson's
 * figures. The counters handedIn and done let Flush wait for what was queued before it. A failure
 * empties the queue, counts everything as done and emits Failed once.
 */
#include "archive/ArchiveWriter.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveSchema.h"
#include "common/Codec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLockFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A null image gives a null array; any other is written as PNG into the array through a QBuffer.
QByteArray Png(const QImage& image) {
    QByteArray png;
    if (image.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A null array is bound as an empty, non-null one, so these columns get an empty blob rather than
// nothing.
QVariant Blob(const QByteArray& bytes) {
    return bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes);
}

// Unlike Blob, a null image binds as a typed null QVariant, which QSqlQuery writes as NULL; any
// other image is stored as PNG bytes.
QVariant Image(const QImage& image) {
    return image.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(Png(image));
}

// About what a call takes in the queue: its text and pictures, and a little for the rest.
std::size_t Weight(const ArchiveWriter::Event& event) {
    // Each call costs 64 for itself, each QString two bytes per UTF-16 unit and each image its
    // pixel bytes. For example, a Line with a 10-character text, a 5-character sender and a
    // 3-character recipient weighs 64 + 20 + 10 + 6 = 100. A Started call with 30 students weighs
    // 64 + 30 × 64 = 1984. Chat, Poll and Acted reach the final branch and weigh only the 64.
    constexpr std::size_t call = 64;
    const auto text = [](const QString& t) { return static_cast<std::size_t>(t.size()) * 2; };
    const auto bytes = [](const QByteArray& b) { return static_cast<std::size_t>(b.size()); };
    return call +
           std::visit(
               [&](const auto& e) -> std::size_t {
                   using T = std::decay_t<decltype(e)>;
                   if constexpr (std::is_same_v<T, ArchiveWriter::Line>)
                       return text(e.text) + text(e.sender) + text(e.recipient);
                   else if constexpr (std::is_same_v<T, ArchiveWriter::BoardShot>)
                       return static_cast<std::size_t>(e.board.sizeInBytes()) + text(e.records);
                   else if constexpr (std::is_same_v<T, ArchiveWriter::Ended>)
                       return static_cast<std::size_t>(e.board.sizeInBytes()) +
                              e.roster.size() * call;
                   else if constexpr (std::is_same_v<T, ArchiveWriter::Meeting>)
                       return text(e.purpose) + text(e.date) + text(e.agenda) + text(e.conclusion);
                   else if constexpr (std::is_same_v<T, ArchiveWriter::Push>)
                       return bytes(e.sender) + bytes(e.mainPage) + bytes(e.audio) + bytes(e.video);
                   else if constexpr (std::is_same_v<T, ArchiveWriter::Questions>)
                       return e.summary.stillWaiting.size() * call;
                   else if constexpr (std::is_same_v<T, ArchiveWriter::Started> ||
                                      std::is_same_v<T, ArchiveWriter::Class>)
                       return e.roster.size() * call;
                   else
                       return 0;
               },
               event);
}

// Compares names seat by seat and ignores status. A class that grew, shrank or was reordered
// counts as different people.
bool SamePeople(const std::vector<ArchivedStudent>& a, const std::vector<ArchivedStudent>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || a[i].last != b[i].last)
            return false;
    return true;
}

// A failed statement: what SQLite said, for the one signal.
struct WriteError {
    QString reason;
};

// The writer thread's side: the lesson being written and how far it got. Every method runs
// inside the batch's transaction and throws WriteError when a statement fails.
class Recorder {
public:
    // Keeps a reference to the connection's database; Run keeps the connection alive for as long
    // as the recorder lives.
    Recorder(QSqlDatabase& db, const QString& file) : db_(db), file_(file) {}

    // Dispatches to the Apply overload for the event's alternative; each alternative of Event
    // needs one, or this does not compile.
    void Write(const ArchiveWriter::Event& event) {
        std::visit([this](const auto& e) { Apply(e); }, event);
    }

    // Stores the lesson's running figures; called at the end of every batch.
    void SaveLesson() {
        // No lesson is running, or Ended already saved it earlier in this batch and cleared id_.
        if (id_ == 0)
            return;
        // present is the number of distinct students whose status was ever non-zero during the
        // lesson.
        Run(QStringLiteral("UPDATE lessons SET last_at = ?, last_seen = ?, present = ?, "
                           "messages = ? WHERE id = ?"),
            {StoredTime(lastAt_), StoredTime(lastSeen_), QVariant(qint64(everOnline_.size())),
             QVariant(messages_), QVariant(id_)});
    }

    // After the batch is on the disk: a lesson that ended there gives up its lock.
    void Committed() { releasing_.clear(); }

    // 0 after an Ended and before the first Started.
    qint64 Lesson() const { return id_; }

private:
    // Binds the values by position in the order given. A failed exec throws, and
    // ArchiveWriter::Run then rolls back the whole batch.
    QSqlQuery Run(const QString& statement, const QVariantList& values) {
        QSqlQuery query(db_);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            throw WriteError{query.lastError().text()};
        return query;
    }

    // Moves lastAt_ only forward and ignores invalid times. It also moves lastSeen_, so lastSeen_
    // is never earlier than lastAt_.
    void Moment(const QDateTime& at) {
        if (at.isValid() && (!lastAt_.isValid() || at > lastAt_))
            lastAt_ = at;
        Seen(at);
    }
    void Seen(const QDateTime& at) {
        if (at.isValid() && (!lastSeen_.isValid() || at > lastSeen_))
            lastSeen_ = at;
    }

    // Only the first Started of a lesson makes the lessons row. A repeat while one runs adds just
    // another class list marked as started.
    void Apply(const ArchiveWriter::Started& e) {
        if (id_ == 0) {
            const QSqlQuery made = Run(
                QStringLiteral("INSERT INTO lessons (course, teacher, course_text, teacher_text, "
                               "start_at, how) VALUES (?, ?, ?, ?, ?, ?)"),
                {Blob(e.course), Blob(e.teacher), WireToText(e.course), WireToText(e.teacher),
                 StoredTime(e.at), QLatin1String(LessonEnd::Running)});
            // seq_ orders the rows of one lesson across all its tables, and it starts again at 0
            // for each lesson together with the running figures.
            id_ = made.lastInsertId().toLongLong();
            seq_ = 0;
            roster_.clear();
            everOnline_.clear();
            messages_ = 0;
            lastAt_ = lastSeen_ = QDateTime();
            // Taken before the lesson is committed: no other program ever sees it running
            // without its lock.
            lock_ = std::make_unique<QLockFile>(LessonLockFile(file_, id_));
            // A stale time of 0 keeps Qt from treating the lock as stale. tryLock(0) tries once
            // without waiting, and a held lock throws, which rolls back the new lesson row.
            lock_->setStaleLockTime(0);
            if (!lock_->tryLock(0))
                throw WriteError{
                    QCoreApplication::translate("Archive", "the lesson's lock %1 cannot be taken")
                        .arg(lock_->fileName())};
        }
        // The started list is written even when its people match the current ones.
        ClassList(e.roster, e.at, true, e.course, e.teacher);
    }

    void Apply(const ArchiveWriter::Class& e) {
        if (Running())
            ClassList(e.roster, e.at, false, {}, {});
    }

    // When started or the names differ, a new class_lists row is written with one class_students
    // row per seat. Otherwise each seat whose status changed gets a status_changes row. For
    // example, three unchanged names where seat 1 goes from status 0 to 2 give one row with seat
    // 1, the text "First Last" and status 2. SamePeople guarantees equal sizes, so roster_[seat]
    // stays in range.
    void ClassList(const std::vector<ArchivedStudent>& roster, const QDateTime& at, bool started,
                   const QByteArray& course, const QByteArray& teacher) {
        Moment(at);
        // Only a started list carries course and teacher; later lists store NULL there.
        if (started || !SamePeople(roster_, roster)) {
            const QSqlQuery list =
                Run(QStringLiteral("INSERT INTO class_lists (lesson_id, seq, at, started, course, "
                                   "teacher) VALUES (?, ?, ?, ?, ?, ?)"),
                    {id_, seq_, StoredTime(at), started ? 1 : 0,
                     started ? Blob(course) : QVariant(QMetaType(QMetaType::QByteArray)),
                     started ? Blob(teacher) : QVariant(QMetaType(QMetaType::QByteArray))});
            const qint64 listId = list.lastInsertId().toLongLong();
            // One prepared statement serves every seat; only its bound values change.
            QSqlQuery student(db_);
            student.prepare(QStringLiteral("INSERT INTO class_students (class_list_id, seat, "
                                           "first, last, status) VALUES (?, ?, ?, ?, ?)"));
            for (std::size_t seat = 0; seat < roster.size(); ++seat) {
                student.addBindValue(listId);
                student.addBindValue(qint64(seat));
                student.addBindValue(Blob(roster[seat].first));
                student.addBindValue(Blob(roster[seat].last));
                student.addBindValue(roster[seat].status);
                if (!student.exec())
                    throw WriteError{student.lastError().text()};
            }
            roster_ = roster;
        } else {
            for (std::size_t seat = 0; seat < roster.size(); ++seat) {
                if (roster_[seat].status == roster[seat].status)
                    continue;
                roster_[seat].status = roster[seat].status;
                Run(QStringLiteral("INSERT INTO status_changes (lesson_id, seq, at, seat, "
                                   "student, status) VALUES (?, ?, ?, ?, ?, ?)"),
                    {id_, seq_, StoredTime(at), qint64(seat),
                     WireToText(roster[seat].first + ' ' + roster[seat].last),
                     roster[seat].status});
            }
        }
        // Runs on roster_, which both branches left equal to the new statuses. A NUL byte
        // separates the names, so "ab"+"c" and "a"+"bc" stay distinct keys. The set only grows.
        for (const ArchivedStudent& student : roster_)
            if (student.status != 0)
                everOnline_.insert(student.first + '\0' + student.last);
        // Advances once per list call even when nothing was written, so seq values may skip.
        ++seq_;
    }

    // Only the names and the privacy flag are stored, not the text. The message counts toward
    // messages_ and moves only lastSeen_.
    void Apply(const ArchiveWriter::Chat& e) {
        if (!Running())
            return;
        Seen(e.at);
        Run(QStringLiteral("INSERT INTO chat_messages (lesson_id, seq, at, first, last, private) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), Blob(e.first), Blob(e.last), e.isPrivate ? 1 : 0});
        ++messages_;
    }

    void Apply(const ArchiveWriter::Line& e) {
        if (!Running())
            return;
        Seen(e.at);
        Run(QStringLiteral("INSERT INTO transcript (lesson_id, seq, at, sender, recipient, "
                           "colour, bold, italic, text) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), e.sender, e.recipient, e.colour, e.bold ? 1 : 0,
             e.italic ? 1 : 0, e.text});
    }

    // A poll's stop time counts as a moment of the lesson; its start time only as seen.
    void Apply(const ArchiveWriter::Poll& e) {
        if (!Running())
            return;
        Moment(e.result.stopped);
        Seen(e.result.started);
        Run(QStringLiteral("INSERT INTO polls (lesson_id, seq, started, stopped, yes, no, "
                           "unanswered) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.result.started), StoredTime(e.result.stopped), e.result.yes,
             e.result.no, e.result.unanswered});
    }

    // Every byte field goes through Blob, so a missing page, audio or video is stored as an empty
    // blob.
    void Apply(const ArchiveWriter::Push& e) {
        if (!Running())
            return;
        Moment(e.at);
        Run(QStringLiteral("INSERT INTO course_pushes (lesson_id, seq, at, outbound, sender, "
                           "main_page, audio, video) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), e.outbound ? 1 : 0, Blob(e.sender), Blob(e.mainPage),
             Blob(e.audio), Blob(e.video)});
    }

    void Apply(const ArchiveWriter::BoardShot& e) {
        if (!Running())
            return;
        // The report counts the boards the teacher sent; one that arrived is only kept.
        if (e.sent)
            Moment(e.at);
        else
            Seen(e.at);
        Run(QStringLiteral("INSERT INTO boards (lesson_id, seq, at, sent, png, records) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), e.sent ? 1 : 0, Image(e.board), e.records});
    }

    // TeacherActionWord gives an empty string for a kind missing from ActionWords.
    void Apply(const ArchiveWriter::Acted& e) {
        if (!Running())
            return;
        Moment(e.at);
        Run(QStringLiteral("INSERT INTO teacher_actions (lesson_id, seq, at, kind, switched_on, "
                           "student) VALUES (?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), TeacherActionWord(e.kind), e.on ? 1 : 0,
             // A switch names nobody; the column holds text, never NULL.
             e.student.isNull() ? QStringLiteral("") : e.student});
    }

    void Apply(const ArchiveWriter::Meeting& e) {
        if (!Running())
            return;
        // The report lists the sheet among what the teacher did.
        Moment(e.at);
        Run(QStringLiteral("INSERT INTO meeting_sheets (lesson_id, seq, at, purpose, date, "
                           "agenda, conclusion) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id_, seq_++, StoredTime(e.at), e.purpose, e.date, e.agenda, e.conclusion});
    }

    // The waiting list is deleted and written again, so it always holds just this call's list,
    // with place 0, 1, 2… in the summary's order. Absent wait lengths are stored as typed NULLs.
    void Apply(const ArchiveWriter::Questions& e) {
        if (!Running())
            return;
        const QuestionsSummary& s = e.summary;
        const auto length = [](const std::optional<qint64>& ms) {
            return ms ? QVariant(*ms) : QVariant(QMetaType(QMetaType::LongLong));
        };
        const QVariant noQuiet{QMetaType(QMetaType::LongLong)};
        Run(QStringLiteral("INSERT OR REPLACE INTO questions (lesson_id, noted_at, asked, "
                           "answered, median_wait, longest_wait, dropped, quiet_student, "
                           "quiet_since, quiet_length) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id_, s.end, qint64(s.asked), qint64(s.answered), length(s.medianWaitMs),
             length(s.longestWaitMs), qint64(s.droppedWaits),
             s.quietLongest ? Blob(s.quietLongest->name)
                            : QVariant(QMetaType(QMetaType::QByteArray)),
             s.quietLongest ? QVariant(s.quietLongest->quietSince) : noQuiet, s.quietLongestMs});
        Run(QStringLiteral("DELETE FROM questions_waiting WHERE lesson_id = ?"), {id_});
        qint64 place = 0;
        for (const WaitingStudent& w : s.stillWaiting)
            Run(QStringLiteral("INSERT INTO questions_waiting (lesson_id, place, student, since, "
                               "latest_text, more, help_face, offline) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id_, place++, Blob(w.name), w.since,
                 w.latestText.isNull() ? QStringLiteral("") : w.latestText, w.moreMessages,
                 w.helpFace, w.offline ? 1 : 0});
    }

    // The final roster goes through ClassList like any change. The lesson row then gets end_at,
    // how and the final board. The figures are saved here because SaveLesson does nothing once id_
    // is 0.
    void Apply(const ArchiveWriter::Ended& e) {
        if (!Running())
            return;
        ClassList(e.roster, e.at, false, {}, {});
        Run(QStringLiteral("UPDATE lessons SET end_at = ?, how = ?, final_board = ? WHERE id = ?"),
            {StoredTime(e.at), e.how, Image(e.board), id_});
        SaveLesson();
        // The lock goes once the end is on the disk, so no other program ever finds the
        // lesson without an end and without its lock.
        releasing_.push_back(std::move(lock_));
        // Once id_ is 0, every later event except Started is ignored until a new lesson starts.
        id_ = 0;
    }

    bool Running() const { return id_ != 0; }

    QSqlDatabase& db_;
    const QString file_;
    qint64 id_ = 0; // the lesson being recorded; 0 when none is
    // The next position within the lesson; every row but a class list's takes one and advances it.
    qint64 seq_ = 0;
    std::vector<ArchivedStudent> roster_;
    // Keys of the first and last names of everyone ever seen with a non-zero status.
    QSet<QByteArray> everOnline_;
    // The lesson's chat messages; transcript lines are not counted.
    qint64 messages_ = 0;
    // The latest moment: class lists, poll stops, pushes, sent boards, teacher actions and meeting
    // sheets.
    QDateTime lastAt_;
    // The latest time of anything recorded, including arrived boards, chat and transcript lines.
    QDateTime lastSeen_;
    // Held from the lesson's first Started until its end is committed.
    std::unique_ptr<QLockFile> lock_;
    // Locks of lessons ended in the current batch, kept until Committed.
    std::vector<std::unique_ptr<QLockFile>> releasing_;
};

} // namespace

namespace {
// One table serves both directions. The words are what the archive stores, so changing one leaves
// the rows already stored unreadable by TeacherActionFromWord.
const std::pair<TeacherActionKind, const char*> ActionWords[] = {
    {TeacherActionKind::PushPermission, "push-permission"},
    {TeacherActionKind::ImagePermission, "image-permission"},
    {TeacherActionKind::PrivateTalk, "private-talk-disabled"},
    {TeacherActionKind::OnlyToTeacher, "only-to-teacher"},
};
} // namespace

// An empty string for a kind not in the table.
QString TeacherActionWord(TeacherActionKind kind) {
    for (const auto& [known, word] : ActionWords)
        if (known == kind)
            return QLatin1String(word);
    return {};
}

// The match is exact and case-sensitive; an unknown word gives nullopt.
std::optional<TeacherActionKind> TeacherActionFromWord(const QString& word) {
    for (const auto& [kind, known] : ActionWords)
        if (word == QLatin1String(known))
            return kind;
    return std::nullopt;
}

// Copies names and status in list order, so a student's index here is the seat the archive stores.
std::vector<ArchivedStudent> ArchivedRoster(const TStudentList& roster) {
    std::vector<ArchivedStudent> students;
    students.reserve(static_cast<std::size_t>(roster.Count()));
    for (int i = 0; i < roster.Count(); ++i) {
        const TStudent& student = roster.Item(i);
        students.push_back({student.FirstName, student.LastName, student.Status});
    }
    return students;
}

// ArchiveReady is registered because Ready is emitted on the worker thread and is queued to
// receivers on other threads. No thread starts here.
ArchiveWriter::ArchiveWriter(const QString& archiveFile, int keepDays, QObject* parent)
    : QObject(parent), file_(archiveFile), keepDays_(keepDays),
      shared_(std::make_unique<Shared>()) {
    qRegisterMetaType<ArchiveReady>();
}

// A second call does nothing while the thread runs.
void ArchiveWriter::Start() {
    if (!worker_.joinable())
        worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// Never started: nothing to wait for. Otherwise it waits up to two seconds for what is queued,
// then asks the thread to stop. The join still waits for any batch being written.
ArchiveWriter::~ArchiveWriter() {
    if (!worker_.joinable())
        return;
    Flush(std::chrono::seconds(2));
    worker_.request_stop();
    worker_.join();
}

// After a failure, calls are dropped under the lock. A call that would pass 200000 queued calls or
// 128 MiB of weight fails the archive instead. The queue is then discarded and everything handed
// in is counted as done, so a waiting Flush returns; the rejected call itself is never counted.
// With now, hurry makes the worker write without waiting out its quarter second.
void ArchiveWriter::Enqueue(Event event, bool now) {
    bool overflowed = false;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->failed)
            return;
        const std::size_t weight = Weight(event);
        if (shared_->queue.size() < MaxQueued && shared_->queuedBytes + weight <= MaxQueuedBytes) {
            shared_->queuedBytes += weight;
            shared_->queue.push_back(std::move(event));
            ++shared_->handedIn;
            if (!now) // the writer wakes by itself within a quarter of a second
                return;
            shared_->hurry = true;
        } else {
            overflowed = shared_->failed = true;
            shared_->queue.clear();
            shared_->done = shared_->handedIn;
        }
    }
    // Notified after the lock is released. After an overflow this wakes the worker so it sees
    // failed and returns.
    shared_->wake.notify_all();
    if (overflowed) {
        shared_->written.notify_all();
        // On overflow, Failed is emitted on the caller's thread; failures found in Run are emitted
        // on the worker's.
        emit Failed(QCoreApplication::translate(
            "Archive", "The lesson archive cannot keep up with the lesson (the disk is too slow); "
                       "the rest of the lesson is not archived."));
    }
}

void ArchiveWriter::LessonStarted(const QByteArray& course, const QByteArray& teacher,
                                  const TStudentList& roster, const QDateTime& at) {
    // Only the start and the end of a lesson hurry the writer; every other call waits for the next
    // wake.
    Enqueue(Started{course, teacher, ArchivedRoster(roster), at}, true);
}

void ArchiveWriter::ClassChanged(const TStudentList& roster, const QDateTime& at) {
    Enqueue(Class{ArchivedRoster(roster), at}, false);
}

void ArchiveWriter::ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                                const QDateTime& at) {
    Enqueue(Chat{first, last, isPrivate, at}, false);
}

void ArchiveWriter::TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                                   const QDateTime& at, const QString& sender,
                                   const QString& recipient) {
    Enqueue(Line{text, colour, bold, italic, at, sender, recipient}, false);
}

void ArchiveWriter::PollFinished(const PollResult& result) {
    Enqueue(Poll{result}, false);
}

void ArchiveWriter::CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                               const QByteArray& mainPage, const QByteArray& audio,
                               const QByteArray& video) {
    Enqueue(Push{at, outbound, sender, mainPage, audio, video}, false);
}

void ArchiveWriter::Board(const QImage& board, const QString& records, bool sent,
                          const QDateTime& at) {
    Enqueue(BoardShot{board, records, sent, at}, false);
}

void ArchiveWriter::MeetingSheetSent(const QDateTime& at, const QString& purpose,
                                     const QString& date, const QString& agenda,
                                     const QString& conclusion) {
    Enqueue(Meeting{at, purpose, date, agenda, conclusion}, false);
}

void ArchiveWriter::TeacherActed(const TeacherAction& action) {
    Enqueue(Acted{action.at, action.kind, action.on, action.student}, false);
}

void ArchiveWriter::QuestionsNoted(const QuestionsSummary& summary) {
    Enqueue(Questions{summary}, false);
}

void ArchiveWriter::LessonEnded(const TStudentList& roster, const QImage& board,
                                const QDateTime& at, const QString& how) {
    Enqueue(Ended{ArchivedRoster(roster), board, at, how}, true);
}

// Waits only for the calls handed in before it; later ones are not its target. It returns false on
// a timeout or a failure.
bool ArchiveWriter::Flush(std::chrono::milliseconds timeout) {
    if (!worker_.joinable())
        return false;
    std::unique_lock lock(shared_->mutex);
    const std::uint64_t target = shared_->handedIn;
    shared_->hurry = true;
    shared_->wake.notify_all();
    shared_->written.wait_for(lock, timeout,
                              [&] { return shared_->done >= target || shared_->failed; });
    return !shared_->failed && shared_->done >= target;
}

// Updated after every pass of the worker, including passes with nothing to write.
qint64 ArchiveWriter::CurrentLesson() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->lesson;
}

// Calls queued before the archive is open stay in the queue and go into the first batch.
void ArchiveWriter::Run(std::stop_token stop) {
    ArchiveConnection connection;
    QSqlDatabase& db = connection.Db();
    // Sets failed only once, so Failed is said once however many paths reach it. Marking
    // everything done releases any Flush.
    const auto fail = [this](const QString& reason) {
        {
            const std::lock_guard lock(shared_->mutex);
            if (shared_->failed)
                return;
            shared_->failed = true;
            shared_->queue.clear();
            shared_->done = shared_->handedIn;
        }
        shared_->written.notify_all();
        emit Failed(reason);
    };

    {
        // Given up already, before it was started: the archive stays as it is.
        const std::lock_guard lock(shared_->mutex);
        if (shared_->failed)
            return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const ArchiveOpening opening = OpenArchiveForRecording(connection, file_, now);
    if (opening.state != ArchiveOpenState::Ready) {
        fail(opening.error);
        return;
    }
    ArchiveReady ready;
    ready.damagedKeptAs = opening.damagedKeptAs;
    QString error;
    // Old lessons are removed only when closing succeeded and keepDays_ is positive. With 30 days,
    // lessons started more than 30 days before now are removed.
    for (const InterruptedLesson& lesson : CloseInterruptedLessons(db, file_, &error))
        ready.interrupted.append(lesson);
    if (keepDays_ > 0 && error.isEmpty())
        ready.forgotten = ForgetLessonsBefore(db, file_, now.addDays(-keepDays_), &error);
    if (!error.isEmpty()) {
        fail(QCoreApplication::translate("Archive", "The lesson archive %1 cannot be written: %2")
                 .arg(file_, error));
        return;
    }
    emit Ready(ready);

    Recorder recorder(db, file_);
    std::deque<Event> batch;
    for (;;) {
        {
            std::unique_lock lock(shared_->mutex);
            // Returns on hurry, failure, a stop request or after 250 ms. A pass that finds the
            // queue empty writes nothing.
            shared_->wake.wait_for(lock, stop, std::chrono::milliseconds(250),
                                   [&] { return shared_->hurry || shared_->failed; });
            if (shared_->failed)
                return;
            // batch is empty here, so the swap takes the whole queue and leaves the shared one
            // empty.
            batch.swap(shared_->queue);
            shared_->queuedBytes = 0;
            shared_->hurry = false;
        }
        const std::size_t count = batch.size();
        if (count > 0) {
            QSqlQuery begin(db);
            try {
                // BEGIN IMMEDIATE takes SQLite's write lock before the first statement. One
                // failing event rolls back the whole batch.
                if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
                    throw WriteError{begin.lastError().text()};
                for (const Event& event : batch)
                    recorder.Write(event);
                recorder.SaveLesson();
                QSqlQuery commit(db);
                if (!commit.exec(QStringLiteral("COMMIT")))
                    throw WriteError{commit.lastError().text()};
            } catch (const WriteError& failure) {
                // The rollback runs through a temporary query made for that statement alone.
                QSqlQuery(QStringLiteral("ROLLBACK"), db);
                fail(QCoreApplication::translate("Archive",
                                                 "The lesson archive %1 cannot be written: %2")
                         .arg(file_, failure.reason));
                return;
            }
            // Ended lessons give up their locks only now that the end is committed.
            recorder.Committed();
            batch.clear();
        }
        {
            const std::lock_guard lock(shared_->mutex);
            // done grows only after the commit, so Flush returns true only for calls that are on
            // the disk.
            shared_->done += count;
            shared_->lesson = recorder.Lesson();
        }
        shared_->written.notify_all();
        // After a stop request the loop goes on while calls remain, and the stopped wait no longer
        // blocks. The rest is written before the thread returns.
        if (stop.stop_requested()) {
            const std::lock_guard lock(shared_->mutex);
            if (shared_->queue.empty())
                return;
        }
    }
}
