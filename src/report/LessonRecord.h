#pragma once

// What happened in this run's lesson, kept as it happens for the report made at its end: who
// came and when, who wrote how much, how the faces moved, the polls, the course material
// pushed, the boards sent and the chat. Times are handed in by the caller.
//
// Memory stays bounded however busy the class is: every list keeps its newest entries up to a
// cap and counts what it had to drop, so the report can say that older entries are missing.

#include "chat/TranscriptStore.h"
#include "classroom/Attendance.h"
#include "report/ClassTally.h"
#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The newest `cap` entries of a list and the number of older ones dropped. With a `weigh`
// function the entries also stay within `maxWeight` by its measure (bytes, say); the newest
// entry is kept whatever it weighs.
template <typename T> class BoundedLog {
public:
    using Weigh = std::size_t (*)(const T&);
    explicit BoundedLog(std::size_t cap, std::size_t maxWeight = 0, Weigh weigh = nullptr)
        : cap_(cap), maxWeight_(maxWeight), weigh_(weigh) {}
    void Add(T entry) {
        if (cap_ == 0) {
            ++dropped_;
            return;
        }
        const std::size_t weight = Weight(entry);
        while (!entries_.empty() &&
               (entries_.size() == cap_ || (weigh_ && weight_ + weight > maxWeight_))) {
            weight_ -= Weight(entries_.front());
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
        weight_ += weight;
    }
    const std::deque<T>& Entries() const { return entries_; }
    std::size_t Dropped() const { return dropped_; }
    bool Empty() const { return entries_.empty(); }
    // What the entries kept weigh together (0 without a `weigh` function).
    std::size_t TotalWeight() const { return weight_; }

private:
    std::size_t Weight(const T& entry) const { return weigh_ ? weigh_(entry) : 0; }

    std::size_t cap_;
    std::size_t maxWeight_;
    Weigh weigh_;
    std::size_t weight_ = 0;
    std::size_t dropped_ = 0;
    std::deque<T> entries_;
};

// A busy class changes faces many times a second and the record keeps tens of thousands of
// these, so they are kept small: the student as a number of the record's (StudentName) and the
// tally in 16-bit counts.
struct StatusChange {
    QDateTime at;
    std::int32_t student = 0; // LessonRecord::StudentName
    std::uint8_t status = 0;
};

class TallySample {
public:
    TallySample(const QDateTime& at, const ClassTally& tally);
    QDateTime at;
    // The tally as it was; counts above 65,535 read as 65,535.
    ClassTally Tally() const;

private:
    // faces[0] holds the class list's size: nobody is counted offline.
    std::array<std::uint16_t, StatusCount> faces_{};
};

struct CoursePushEntry {
    QDateTime at;
    bool outbound = false; // the teacher pushed it; otherwise it arrived from `sender`
    QString sender;
    QString mainPage;
    QString audio;
    QString video;
};

struct BoardShot {
    QDateTime at;
    QByteArray png;
};

// Something the teacher did to the class: a meeting sheet sent, a student's privilege granted or
// revoked, a class-wide switch turned. (The teacher's pushes and boards are kept with the others.)
enum class TeacherActionKind {
    MeetingSheet,
    PushPermission,  // `on`: granted to `student`, otherwise revoked
    ImagePermission, // likewise
    PrivateTalk,     // `on`: private talking disabled
    OnlyToTeacher    // `on`: pushes go only to the teacher
};

struct TeacherAction {
    QDateTime at = {};
    TeacherActionKind kind = TeacherActionKind::MeetingSheet;
    bool on = false;
    QString student = {}; // "First Last"
    // A meeting sheet's purpose, date, agenda and conclusion.
    QString purpose = {}, date = {}, agenda = {}, conclusion = {};
};

// One line of the chat transcript as the window shows it, and when it came.
struct TranscriptEntry {
    QString text;
    std::int32_t colour = 0; // wire colour
    bool bold = false;
    bool italic = false;
    QDateTime at = {}; // invalid where the time is not known
};

// What a transcript line's text of that many characters counts against the report's cap of
// bytes: two a character, as it is shown, whatever the store keeps.
inline std::size_t TextBytes(qsizetype characters) {
    return static_cast<std::size_t>(characters) * sizeof(QChar);
}

// The transcript lines a report shows: the newest of `store`, at most `maxLines` of them and
// within `maxBytes` of text (the newest line whatever it weighs), and the number of older ones
// left out. Read afresh from the store at every call.
class TranscriptShown {
public:
    TranscriptShown(const TranscriptStore& store, std::size_t maxLines, std::size_t maxBytes)
        : store_(store), maxLines_(maxLines), maxBytes_(maxBytes) {}
    // The lines kept, oldest first.
    std::vector<TranscriptEntry> Entries() const;
    std::size_t Dropped() const;
    // Every line, kept or not.
    std::size_t Count() const { return std::size_t(store_.Count()); }
    bool Empty() const { return Count() == 0; }

private:
    // The store's number of the first line kept.
    int FirstKept() const;

    const TranscriptStore& store_;
    std::size_t maxLines_;
    std::size_t maxBytes_;
};

struct MessageCount {
    QString name; // "First Last"
    bool onRoster = false;
    int publicMessages = 0;
    int privateMessages = 0;
};

class LessonRecord {
public:
    // A busy class sends some twenty messages a second; an hour of that fits.
    static constexpr std::size_t MaxEntries = 50000;
    // Lines may be long: the transcript kept also stays within this many bytes of text, far
    // more than an hour of a busy class writes.
    static constexpr std::size_t MaxTranscriptBytes = 16u << 20;
    // Each board is a picture; the last ones sent say most about the lesson.
    static constexpr std::size_t MaxBoards = 24;

    LessonRecord();

    // The class list arrived: the lesson starts. Names are protocol bytes.
    void LessonStarted(const QByteArray& course, const QByteArray& teacher,
                       const TStudentList& roster, const QDateTime& at);
    // After anything that may have changed a student's status (status reports, a status list,
    // a sender marked online): notes attendance, each student whose status differs from the
    // last call, and a tally sample when anything changed. Harmless when nothing did.
    void ClassChanged(const TStudentList& roster, const QDateTime& at);
    // An inbound chat message from a student: public (code 2) or private to the teacher (12).
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate);
    // Every line the transcript shows, as the window appends it, and when; the report shows the
    // newest of them within the caps of lines and bytes. Not kept again where the record reads
    // the window's own transcript (ShareTranscript).
    void TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                        const QDateTime& at = {});
    void PollFinished(const PollResult& result);
    // A course push sent by the teacher (outbound) or received from the named sender.
    void CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                    const QByteArray& mainPage, const QByteArray& audio, const QByteArray& video);
    // The board as it was sent.
    void BoardSent(const QImage& board, const QDateTime& at);
    void TeacherActed(const TeacherAction& action);
    // The window closes: the last state of the class and of the board.
    void LessonEnded(const TStudentList& roster, const QImage& board, const QDateTime& at);

    const QString& Course() const { return course_; }
    const QString& Teacher() const { return teacher_; }
    const QDateTime& Start() const { return start_; }
    // Invalid until the lesson ended.
    const QDateTime& End() const { return end_; }
    // The latest moment handed in by any call; the report's end while the lesson runs.
    const QDateTime& LastMoment() const { return last_; }

    // The class list as last seen, with each student's status then.
    const TStudentList& Roster() const { return roster_; }
    const AttendanceLog& Attendance() const { return attendance_; }
    // Roster students in seat order, then other senders in the order they first wrote.
    const std::vector<MessageCount>& Messages() const { return messages_; }
    const BoundedLog<StatusChange>& StatusChanges() const { return statusChanges_; }
    // The "First Last" of a status change's student.
    const QString& StudentName(const StatusChange& change) const {
        return changeNames_[change.student];
    }
    const BoundedLog<TallySample>& Tallies() const { return tallies_; }
    const BoundedLog<PollResult>& Polls() const { return polls_; }
    const BoundedLog<CoursePushEntry>& Pushes() const { return pushes_; }
    const BoundedLog<BoardShot>& Boards() const { return boards_; }
    const BoundedLog<TeacherAction>& TeacherActions() const { return teacherActions_; }
    // Empty until the lesson ended, or when there was no board.
    const BoardShot& FinalBoard() const { return finalBoard_; }
    TranscriptShown Transcript() const {
        return {sharedTranscript_ ? *sharedTranscript_ : ownTranscript_, MaxEntries,
                MaxTranscriptBytes};
    }
    // The record reads the window's transcript, which keeps every line already, instead of a
    // copy of its own: a busy class's lines are in memory once. Before any line is recorded.
    void ShareTranscript(const TranscriptStore& store) { sharedTranscript_ = &store; }

private:
    void Moment(const QDateTime& at);
    MessageCount* Counter(const QByteArray& first, const QByteArray& last);
    // The number of the student's "First Last" in changeNames_, added when new.
    std::int32_t NameNumber(const TStudent& student);

    QString course_;
    QString teacher_;
    QDateTime start_;
    QDateTime end_;
    QDateTime last_;
    TStudentList roster_;
    AttendanceLog attendance_;
    std::vector<MessageCount> messages_;
    QHash<QByteArray, std::size_t> messageIndex_; // folded "first last" -> messages_ position
    BoundedLog<StatusChange> statusChanges_;
    // Every student a status change names, once.
    QStringList changeNames_;
    QHash<QString, std::int32_t> changeNameIndex_;
    BoundedLog<TallySample> tallies_;
    BoundedLog<PollResult> polls_;
    BoundedLog<CoursePushEntry> pushes_;
    BoundedLog<BoardShot> boards_;
    BoundedLog<TeacherAction> teacherActions_;
    BoardShot finalBoard_;
    // The lines recorded here, for a record of its own (a lesson read back from the archive).
    TranscriptStore ownTranscript_;
    const TranscriptStore* sharedTranscript_ = nullptr;
};
