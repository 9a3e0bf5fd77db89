#pragma once

// The students waiting for the teacher, oldest first, and the students who have gone quiet.
// Pure logic: every time is handed in by the caller (milliseconds since the epoch), so the
// queue can be fed from the lesson as it happens and stepped through in tests.
//
// How the window feeds it (one queue for the session, cleared on SessionReset):
//
//   inbound, from the communication server, after the sender has been found on the roster
//   (FindByName) and named as the roster names them (the TStudent's FirstName and LastName):
//     code 12, a private message to the teacher   -> PrivateMessage(first, last, pieces, now)
//                                                    (pieces: InboundChat::pieces)
//     code 2, a public message                    -> Wrote(first, last, now)
//     code 4, a student's face                    -> StatusReport(first, last, status, now)
//     code 9, the status of the whole class       -> StatusReport per named student
//     a sender marked online (SenderCameOnline)   -> StatusReport(first, last, 1, now), before
//                                                    the line's own handler runs, as the session
//                                                    marks senders before handing lines on
//   A queue made in the middle of a lesson first gets a StatusReport for every online student.
//   outbound, what the teacher does:
//     a chat message sent (ChatMessageBody's target) -> TeacherMessageSent(target, now):
//                                                    a private one answers that student,
//                                                    one to everybody answers nobody
//     the teacher dismisses a row of ListBox_Questions -> Dismiss(name, now)
//
// A sender who is not on the roster is not fed: the queue is of the class's students. As a
// guard against a server that names ever new senders anyway, it follows at most MaxStudents.

#include "session/Config.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The time the lists are shown for: a clock the tests can step.
class QuestionClock {
public:
    virtual ~QuestionClock() = default;
    // Milliseconds since the epoch.
    virtual qint64 NowMs() const = 0;
};

class SystemQuestionClock final : public QuestionClock {
public:
    qint64 NowMs() const override;
};

// One student waiting, as the lists show them.
struct WaitingStudent {
    QByteArray name; // "First Last" as the roster has it, wire bytes
    qint64 since = 0;
    QString latestText;   // the newest private message, cut to MaxKeptText; empty when none
    int moreMessages = 0; // earlier private messages since they started waiting
    int helpFace = 0;     // the face that asks for help, 0 when they wait only with messages
    bool offline = false; // gone offline while waiting; the entry stays
};

struct QuietStudent {
    QByteArray name;
    qint64 quietSince = 0; // the last word or new face, or when they came online
};

// How a wait ended, for the lesson report.
enum class WaitEnd { Answered, Dismissed, FaceEnded };

struct FinishedWait {
    QByteArray name;
    qint64 since = 0;
    qint64 ended = 0;
    WaitEnd how = WaitEnd::Answered;
};

class QuestionQueue {
public:
    static constexpr int MaxStudents = 10000;
    // A private message is kept to this many characters: enough for a list row and its tooltip.
    static constexpr qsizetype MaxKeptText = 500;
    // The finished waits the report is made from: the newest are kept, older ones counted.
    static constexpr std::size_t MaxFinishedWaits = 10000;

    explicit QuestionQueue(const QuestionsConfig& config = {});

    // ---- What happens in the lesson -------------------------------------------------------
    // `pieces`: the lines of the message (InboundChat::pieces).
    void PrivateMessage(const QByteArray& name, const QStringList& pieces, qint64 at);
    void Wrote(const QByteArray& name, qint64 at);
    // A status value 0..7 (others are ignored, as the roster ignores them). Only a value that
    // differs from the one known counts as a new face.
    void StatusReport(const QByteArray& name, int status, qint64 at);
    // The same with the student named by first and last name as the roster has them, which
    // spares the caller putting the name together for every line.
    void PrivateMessage(const QByteArray& first, const QByteArray& last, const QStringList& pieces,
                        qint64 at);
    void Wrote(const QByteArray& first, const QByteArray& last, qint64 at);
    void StatusReport(const QByteArray& first, const QByteArray& last, int status, qint64 at);
    // `target` as the chat message names it: EveryoneTarget for the class, else one student.
    void TeacherMessageSent(const QByteArray& target, qint64 at);
    void Answered(const QByteArray& name, qint64 at);
    void Dismiss(const QByteArray& name, qint64 at);
    // A new session: nobody waits, nobody is known, the history starts again.
    void Clear();

    // ---- What the lists show ------------------------------------------------------------
    // Oldest first.
    std::vector<WaitingStudent> Waiting() const;
    std::size_t WaitingCount() const { return waitingCount_; }
    bool IsWaiting(const QByteArray& name) const;
    // Whether anyone has waited AlertMinutes or longer at `now`.
    bool AnyoneWaitsTooLong(qint64 now) const;
    // Online students with neither a word nor a new face for QuietMinutes, longest quiet first.
    std::vector<QuietStudent> Quiet(qint64 now) const;
    // Goes up with every change of who waits, with what, or who is online: after a batch of
    // lines, the window refreshes the lists only when it moved.
    std::uint64_t Revision() const { return revision_; }

    // ---- What the lesson report is made from ----------------------------------------------
    std::size_t AskedCount() const { return asked_; }
    const std::deque<FinishedWait>& FinishedWaits() const { return finished_; }
    std::size_t DroppedFinishedWaits() const { return droppedFinished_; }
    // The longest stretch any online student stayed quiet, ongoing ones up to `now`.
    QuietStudent LongestQuiet(qint64 now, qint64* length) const;

    const QuestionsConfig& Config() const { return config_; }

private:
    struct Student {
        QByteArray name;
        int status = 0;
        qint64 lastActive = 0;
        // Online students in the order of their last activity (a list through the vector).
        int activePrev = -1, activeNext = -1;
        bool active = false;
        // The waiting students in the order they started waiting.
        int waitPrev = -1, waitNext = -1;
        bool waiting = false;
        qint64 since = 0;
        QString latestText;
        int messages = 0;
        int helpFace = 0;
    };
    struct Chain {
        int head = -1, tail = -1;
    };

    // The student's index, made when first named; -1 once MaxStudents are followed.
    int Find(const QByteArray& name);
    int Known(const QByteArray& name) const;
    const QByteArray& FullName(const QByteArray& first, const QByteArray& last);
    // Times never go back: a clock set back still keeps both lists in order.
    qint64 Monotonic(qint64 at);
    bool IsHelpFace(int status) const;
    void Touch(int index, qint64 at);
    void Unlink(Chain& chain, int index, int Student::*prev, int Student::*next);
    void Append(Chain& chain, int index, int Student::*prev, int Student::*next);
    void StartWaiting(int index, qint64 at);
    void EndWaiting(int index, qint64 at, WaitEnd how);
    void EndQuietStretch(const Student& student, qint64 at);

    QuestionsConfig config_;
    std::vector<Student> students_;
    QHash<QByteArray, int> index_;
    QByteArray scratch_; // "First Last" put together without a new buffer for every line
    Chain waiting_, active_;
    std::size_t waitingCount_ = 0;
    qint64 latest_ = 0;
    std::uint64_t revision_ = 0;
    std::size_t asked_ = 0;
    std::deque<FinishedWait> finished_;
    std::size_t droppedFinished_ = 0;
    QuietStudent longestQuiet_;
    qint64 longestQuietLength_ = -1;
};
