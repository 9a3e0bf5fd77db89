#pragma once

// The writer of the lesson archive: keeps the lesson on the disk as it happens, so that a lost
// link or a crash loses at most the last moment of it.
//
// Threads. Every recording call below is made on one thread (the window's), is cheap and never
// waits on the disk: it copies its arguments into a queue and returns. A thread of the writer's
// own, with its own database connection, opens the archive and commits the queue in one
// transaction about every quarter of a second, and at once on Flush() and LessonEnded(). Only
// Flush() and the destructor wait, each within a bound.
//
// Failures. When the archive cannot be opened or a write fails (a full disk, a folder that
// cannot be written), Failed() is emitted once with the reason in words; from then on the calls
// are dropped cheaply and the lesson goes on without the archive.
//
// How to use it. At the start of the program (when [Archive] Enabled is on), make one writer
// for ArchiveFile(dataPath), connect its signals and Start() it: Ready() says what the opening
// found (a damaged file kept aside, lessons of an earlier run that were interrupted, to be told
// once with their reports saved from ReplayLesson), Failed() what went wrong. Calls made before the
// archive is open are kept and written once it is. Then mirror every call made on the lesson's
// LessonRecord with the same arguments (and the time, for the calls that carry none), and add
// the transcript lines' sender and recipient, the meeting sheets and the boards' drawing
// records. At the end call LessonEnded() with the way the lesson ended, then Flush() with a
// timeout of a couple of seconds before the window goes.

#include "questions/QuestionsReport.h"
#include "report/ClassTally.h"
#include "report/LessonRecord.h"
#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

// A lesson of an earlier run that ended without a word (a crash, a power cut): now closed as
// interrupted at the last moment it recorded.
struct InterruptedLesson {
    qint64 id = 0;
    QString course;
    QDateTime start;
    QDateTime end;
};

// What opening the archive found.
struct ArchiveReady {
    QString damagedKeptAs; // where a damaged archive was moved; empty when none was
    QList<InterruptedLesson> interrupted;
    int forgotten = 0; // lessons older than [Archive] KeepDays removed
};

// One student as a call saw the class list: its names (protocol bytes) and status.
struct ArchivedStudent {
    QByteArray first;
    QByteArray last;
    int status = 0;
};

class ArchiveWriter : public QObject {
    Q_OBJECT
public:
    // Beyond this many calls waiting to be written, or this many bytes of their text and
    // pictures, the disk has fallen too far behind: the archive gives up (Failed) rather than
    // hold the lesson in memory.
    static constexpr std::size_t MaxQueued = 200000;
    static constexpr std::size_t MaxQueuedBytes = std::size_t{128} << 20;

    // A writer for `archiveFile`, which Start() opens; with `keepDays` > 0 the lessons that
    // started more than that many days before are removed then.
    explicit ArchiveWriter(const QString& archiveFile, int keepDays = 0, QObject* parent = nullptr);
    // Writes what is queued within a couple of seconds and stops the thread.
    ~ArchiveWriter() override;

    // Starts the writer's thread, which opens the archive (made when missing, a damaged one
    // kept aside), closes the lessons an earlier run left open, removes the old ones, and says
    // so with Ready() or Failed(): connect those first. Calls made before are kept.
    void Start();

    // The class list arrived: a lesson starts (or, while one runs, its class list came again).
    void LessonStarted(const QByteArray& course, const QByteArray& teacher,
                       const TStudentList& roster, const QDateTime& at);
    // Anything that may have changed a student's status; harmless when nothing did.
    void ClassChanged(const TStudentList& roster, const QDateTime& at);
    // An inbound chat message from a student: public or private to the teacher.
    void ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate,
                     const QDateTime& at);
    // A line the transcript shows, with who wrote it and to whom ("ALL", a name, "Teacher").
    void TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                        const QDateTime& at, const QString& sender, const QString& recipient);
    void PollFinished(const PollResult& result);
    void CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                    const QByteArray& mainPage, const QByteArray& audio, const QByteArray& video);
    // A board the teacher sent (`sent`) or one that arrived, with the drawing records as text.
    void Board(const QImage& board, const QString& records, bool sent, const QDateTime& at);
    void MeetingSheetSent(const QDateTime& at, const QString& purpose, const QString& date,
                          const QString& agenda, const QString& conclusion);
    // A privilege granted or revoked, a class-wide switch turned (meeting sheets go above).
    void TeacherActed(const TeacherAction& action);
    // The students' questions as they stand; each call replaces what the one before kept.
    void QuestionsNoted(const QuestionsSummary& summary);
    // The lesson ends: the last state of the class and of the board, and how it ended (one of
    // LessonEnd's words: closed, link-lost, ended-by-server). Written at once.
    void LessonEnded(const TStudentList& roster, const QImage& board, const QDateTime& at,
                     const QString& how);

    // Waits until every call made before it is on the disk, or the archive failed, or
    // `timeout` passed; true when everything is written. False at once before Start().
    bool Flush(std::chrono::milliseconds timeout);

    // The lesson being recorded (0 before the first commit of one, or when there is none).
    qint64 CurrentLesson() const;

signals:
    void Ready(const ArchiveReady& ready);
    // Said once; the archive then stops.
    void Failed(const QString& reason);

public:
    struct Started {
        QByteArray course, teacher;
        std::vector<ArchivedStudent> roster;
        QDateTime at;
    };
    struct Class {
        std::vector<ArchivedStudent> roster;
        QDateTime at;
    };
    struct Chat {
        QByteArray first, last;
        bool isPrivate;
        QDateTime at;
    };
    struct Line {
        QString text;
        std::int32_t colour;
        bool bold, italic;
        QDateTime at;
        QString sender, recipient;
    };
    struct Poll {
        PollResult result;
    };
    struct Push {
        QDateTime at;
        bool outbound;
        QByteArray sender, mainPage, audio, video;
    };
    struct BoardShot {
        QImage board;
        QString records;
        bool sent;
        QDateTime at;
    };
    struct Acted {
        QDateTime at;
        TeacherActionKind kind;
        bool on;
        QString student;
    };
    struct Meeting {
        QDateTime at;
        QString purpose, date, agenda, conclusion;
    };
    struct Questions {
        QuestionsSummary summary;
    };
    struct Ended {
        std::vector<ArchivedStudent> roster;
        QImage board;
        QDateTime at;
        QString how;
    };
    using Event = std::variant<Started, Class, Chat, Line, Poll, Push, BoardShot, Acted, Meeting,
                               Questions, Ended>;

private:
    void Enqueue(Event event, bool now);
    void Run(std::stop_token stop);

    struct Shared {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::condition_variable written;
        std::deque<Event> queue;
        std::size_t queuedBytes = 0; // what the queue's calls weigh
        std::uint64_t handedIn = 0;  // calls queued so far
        std::uint64_t done = 0;      // of those, written (or dropped after a failure)
        bool hurry = false;
        bool failed = false;
        qint64 lesson = 0;
    };
    const QString file_;
    const int keepDays_;
    std::unique_ptr<Shared> shared_;
    std::jthread worker_;
};

// The class list as the archive keeps it.
std::vector<ArchivedStudent> ArchivedRoster(const TStudentList& roster);

// The word the archive keeps for a teacher's action other than a meeting sheet, and back (none
// for a word this program does not know).
QString TeacherActionWord(TeacherActionKind kind);
std::optional<TeacherActionKind> TeacherActionFromWord(const QString& word);
