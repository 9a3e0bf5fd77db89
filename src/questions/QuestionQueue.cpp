/*
 * Follows who waits for the teacher's answer and who has been quiet, fed by private messages, chat
 * lines and face status reports. Students sit in one vector, found by name through index_. Each
 * slot is threaded by index into two doubly linked chains: the waiting chain in order of asking
 * and the active chain in order of last activity, so the oldest question and the longest quiet are
 * at the heads. Event times pass through Monotonic first, so appending at the tail keeps both
 * chains sorted. revision_ is raised on changes, and finished waits are kept in a bounded deque.
 */
#include "questions/QuestionQueue.h"

#include "common/CommMessages.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

qint64 SystemQuestionClock::NowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

namespace {

constexpr qint64 MinuteMs = 60 * 1000;

// A message as one line of a list: its pieces joined by spaces, control characters made
// spaces too, and cut to what the list keeps. A plain one-piece message is kept as it came,
// without a copy.
QString KeptText(const QStringList& pieces) {
    // A single piece is taken as it is; several are joined with one space.
    QString kept = pieces.size() == 1 ? pieces.front() : pieces.join(QLatin1Char(' '));
    // The cut comes before control characters are replaced and the text is trimmed, so the result
    // can end up shorter than MaxKeptText.
    if (kept.size() > QuestionQueue::MaxKeptText) {
        kept.truncate(QuestionQueue::MaxKeptText);
        // A cut between the two halves of a surrogate pair would leave a lone high surrogate;
        // dropping it loses the whole character that straddles the limit.
        if (kept.back().isHighSurrogate())
            kept.chop(1); // not half a character
    }
    const auto control = [](QChar c) {
        // C0 controls (tab and newline among them), DEL and the C1 range.
        return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
    };
    // Checked first because replace_if takes non-const iterators, which would detach a shared
    // string even when nothing changes.
    if (std::any_of(kept.cbegin(), kept.cend(), control))
        std::replace_if(kept.begin(), kept.end(), control, QLatin1Char(' '));
    return kept.trimmed();
}

} // namespace

QuestionQueue::QuestionQueue(const QuestionsConfig& config)
    : config_(config), latest_(std::numeric_limits<qint64>::min()) {}

int QuestionQueue::Known(const QByteArray& name) const {
    // Lookup only; never adds a student.
    return index_.value(name, -1);
}

int QuestionQueue::Find(const QByteArray& name) {
    if (const int known = Known(name); known >= 0)
        return known;
    // Past MaxStudents a new name gets -1, and both callers then ignore the event.
    if (students_.size() >= std::size_t(MaxStudents))
        return -1;
    const int index = int(students_.size());
    // A copy of its own: the name may be the scratch buffer, which must stay unshared.
    const QByteArray own(name.constData(), name.size());
    // emplace_back can reallocate students_, so callers take their Student reference only after
    // Find.
    students_.emplace_back().name = own;
    index_.insert(own, index);
    return index;
}

// Clamps each time to the latest seen: times 10, 15, 12 come out as 10, 15, 15.
qint64 QuestionQueue::Monotonic(qint64 at) {
    if (at > latest_)
        latest_ = at;
    return latest_;
}

bool QuestionQueue::IsHelpFace(int status) const {
    // Status 0 means offline and never counts as a help face, even when the configuration lists
    // it.
    return status != 0 && config_.helpFaces.contains(status);
}

// Works on either chain, chosen by the pointer-to-member pair; a missing neighbour (-1) means the
// chain's head or tail is updated instead. The student must be on that chain, and both links end
// as -1.
void QuestionQueue::Unlink(Chain& chain, int index, int Student::*prev, int Student::*next) {
    Student& student = students_[std::size_t(index)];
    const int before = student.*prev;
    const int after = student.*next;
    (before >= 0 ? students_[std::size_t(before)].*next : chain.head) = after;
    (after >= 0 ? students_[std::size_t(after)].*prev : chain.tail) = before;
    student.*prev = student.*next = -1;
}

// An empty chain (tail -1) gets the index as its head as well. The student must not already be on
// the chain.
void QuestionQueue::Append(Chain& chain, int index, int Student::*prev, int Student::*next) {
    Student& student = students_[std::size_t(index)];
    student.*prev = chain.tail;
    student.*next = -1;
    (chain.tail >= 0 ? students_[std::size_t(chain.tail)].*next : chain.head) = index;
    chain.tail = index;
}

// Keeps only the longest finished quiet stretch; a tie leaves the earlier record in place.
void QuestionQueue::EndQuietStretch(const Student& student, qint64 at) {
    const qint64 length = at - student.lastActive;
    if (length > longestQuietLength_) {
        longestQuietLength_ = length;
        longestQuiet_ = {student.name, student.lastActive};
    }
}

// A word or a new face: the student's quiet stretch ends and a new one starts at the end of
// the list, which stays in the order of the last activity because times never go back.
void QuestionQueue::Touch(int index, qint64 at) {
    Student& student = students_[std::size_t(index)];
    if (!student.active)
        return; // offline students are not on the quiet list
    EndQuietStretch(student, at);
    student.lastActive = at;
    // A student already last moves nothing and leaves revision_ unchanged; anyone else is moved to
    // the tail, which keeps the chain ordered by lastActive.
    if (active_.tail != index) {
        Unlink(active_, index, &Student::activePrev, &Student::activeNext);
        Append(active_, index, &Student::activePrev, &Student::activeNext);
        ++revision_;
    }
}

// Clears the previous question's count, text and face; a caller whose wait comes from a face sets
// helpFace afterwards. asked_ counts every wait started.
void QuestionQueue::StartWaiting(int index, qint64 at) {
    Student& student = students_[std::size_t(index)];
    student.waiting = true;
    student.since = at;
    student.messages = 0;
    student.latestText.clear();
    student.helpFace = 0;
    Append(waiting_, index, &Student::waitPrev, &Student::waitNext);
    ++waitingCount_;
    ++asked_;
}

void QuestionQueue::EndWaiting(int index, qint64 at, WaitEnd how) {
    Student& student = students_[std::size_t(index)];
    // A student not waiting is ignored, so answering or dismissing twice records one finished
    // wait.
    if (!student.waiting)
        return;
    Unlink(waiting_, index, &Student::waitPrev, &Student::waitNext);
    --waitingCount_;
    student.waiting = false;
    student.latestText.clear();
    student.messages = 0;
    student.helpFace = 0;
    // finished_ holds at most MaxFinishedWaits entries; the oldest is dropped and counted in
    // droppedFinished_.
    if (finished_.size() == MaxFinishedWaits) {
        finished_.pop_front();
        ++droppedFinished_;
    }
    finished_.push_back({student.name, student.since, at, how});
    ++revision_;
}

const QByteArray& QuestionQueue::FullName(const QByteArray& first, const QByteArray& last) {
    // resize(0) keeps the capacity; the returned reference stays valid only until the next
    // FullName call, which is why Find stores its own copy.
    scratch_.resize(0); // keeps its buffer
    scratch_.append(first).append(' ').append(last);
    return scratch_;
}

void QuestionQueue::PrivateMessage(const QByteArray& first, const QByteArray& last,
                                   const QStringList& pieces, qint64 at) {
    // The name is first and last joined by one space: "A" and "B" give "A B".
    PrivateMessage(FullName(first, last), pieces, at);
}

void QuestionQueue::Wrote(const QByteArray& first, const QByteArray& last, qint64 at) {
    Wrote(FullName(first, last), at);
}

void QuestionQueue::StatusReport(const QByteArray& first, const QByteArray& last, int status,
                                 qint64 at) {
    StatusReport(FullName(first, last), status, at);
}

void QuestionQueue::PrivateMessage(const QByteArray& name, const QStringList& pieces, qint64 at) {
    const int index = Find(name);
    if (index < 0)
        return;
    at = Monotonic(at);
    // The quiet stretch ends at the message's time before any wait starts.
    Touch(index, at);
    Student& student = students_[std::size_t(index)];
    // A further message while waiting adds to the count and replaces the latest text instead of
    // starting a new question.
    if (!student.waiting)
        StartWaiting(index, at);
    ++student.messages;
    student.latestText = KeptText(pieces);
    ++revision_;
}

void QuestionQueue::Wrote(const QByteArray& name, qint64 at) {
    // Chat lines never add a student; they only touch students already known.
    if (const int index = Known(name); index >= 0)
        Touch(index, Monotonic(at));
}

void QuestionQueue::StatusReport(const QByteArray& name, int status, qint64 at) {
    // Statuses outside 0 to 7 are ignored.
    if (status < 0 || status > 7)
        return;
    const int index = Find(name);
    if (index < 0)
        return;
    at = Monotonic(at);
    Student& student = students_[std::size_t(index)];
    const int before = student.status;
    // A repeated status is not activity, so the quiet stretch goes on.
    if (status == before)
        return;
    student.status = status;
    ++revision_;
    if (status == 0) {
        // Gone offline: no longer quiet, but a question stays asked, with the face it was
        // asked with, until the teacher answers or the student shows another face.
        if (student.active) {
            EndQuietStretch(student, at);
            Unlink(active_, index, &Student::activePrev, &Student::activeNext);
            student.active = false;
        }
        return;
    }
    // Coming back online starts a fresh stretch at this time without ending one, since none was
    // running while offline.
    if (!student.active) {
        student.active = true;
        student.lastActive = at;
        Append(active_, index, &Student::activePrev, &Student::activeNext);
    } else {
        Touch(index, at);
    }
    // A help face starts a wait unless one is running, and the face is recorded even on a wait
    // that a message started.
    if (IsHelpFace(status)) {
        if (!student.waiting)
            StartWaiting(index, at);
        student.helpFace = status;
    } else if (student.waiting && student.helpFace != 0) {
        student.helpFace = 0;
        if (student.messages == 0)
            EndWaiting(index, at, WaitEnd::FaceEnded);
    }
}

void QuestionQueue::TeacherMessageSent(const QByteArray& target, qint64 at) {
    // A message to everyone answers no one.
    if (target != EveryoneTarget)
        Answered(target, at);
}

void QuestionQueue::Answered(const QByteArray& name, qint64 at) {
    if (const int index = Known(name); index >= 0)
        EndWaiting(index, Monotonic(at), WaitEnd::Answered);
}

void QuestionQueue::Dismiss(const QByteArray& name, qint64 at) {
    if (const int index = Known(name); index >= 0)
        EndWaiting(index, Monotonic(at), WaitEnd::Dismissed);
}

void QuestionQueue::Clear() {
    // Config and revision are saved before the whole object is replaced by a fresh queue; the
    // revision then rises by one, so a reader comparing revisions sees the change.
    const QuestionsConfig config = config_;
    const std::uint64_t revision = revision_;
    *this = QuestionQueue(config);
    revision_ = revision + 1;
}

std::vector<WaitingStudent> QuestionQueue::Waiting() const {
    std::vector<WaitingStudent> rows;
    rows.reserve(waitingCount_);
    // Walks the waiting chain from its head, oldest question first.
    for (int index = waiting_.head; index >= 0;) {
        const Student& student = students_[std::size_t(index)];
        rows.push_back({student.name, student.since, student.latestText,
                        std::max(0, student.messages - 1), student.helpFace, student.status == 0});
        index = student.waitNext;
    }
    return rows;
}

bool QuestionQueue::IsWaiting(const QByteArray& name) const {
    const int index = Known(name);
    return index >= 0 && students_[std::size_t(index)].waiting;
}

bool QuestionQueue::AnyoneWaitsTooLong(qint64 now) const {
    // The first in the queue has waited longest.
    return waiting_.head >= 0 &&
           now - students_[std::size_t(waiting_.head)].since >= config_.alertMinutes * MinuteMs;
}

std::vector<QuietStudent> QuestionQueue::Quiet(qint64 now) const {
    std::vector<QuietStudent> rows;
    const qint64 quietMs = config_.quietMinutes * MinuteMs;
    // Stops at the first student active within quietMinutes: with 10 minutes and now at 1000000
    // ms, one last active at 400000 ms is quiet, while one at 500000 ms ends the walk.
    for (int index = active_.head; index >= 0;) {
        const Student& student = students_[std::size_t(index)];
        if (now - student.lastActive < quietMs)
            break; // everyone after has been active more recently still
        rows.push_back({student.name, student.lastActive});
        index = student.activeNext;
    }
    return rows;
}

// Compares the longest finished stretch with the one still running at the active head; `length`
// may be null, and otherwise gets the winner's length, never below 0.
QuietStudent QuestionQueue::LongestQuiet(qint64 now, qint64* length) const {
    QuietStudent longest = longestQuiet_;
    qint64 longestLength = longestQuietLength_;
    // The students quiet longest right now are at the head of the list.
    if (active_.head >= 0) {
        const Student& student = students_[std::size_t(active_.head)];
        if (now - student.lastActive > longestLength) {
            longestLength = now - student.lastActive;
            longest = {student.name, student.lastActive};
        }
    }
    if (length)
        *length = std::max<qint64>(longestLength, 0);
    return longest;
}
