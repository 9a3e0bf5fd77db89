/*
 * Collects one lesson's events as they are handed in, for a report built later from the read
 * accessors. Each event call first passes its time to Moment, which keeps the latest valid time
 * seen, then appends to a capped BoundedLog or updates a counter. ClassChanged keeps a mirror of
 * the class list, rebuilt whenever the names differ, and message counts carry across that rebuild
 * by case-folded name. Status changes store each student as a number into changeNames_ rather than
 * as a string. Transcript lines live either in the record's own store or in a window's store set
 * through ShareTranscript, and TranscriptShown reads whichever is in use at every call.
 */
#include "report/LessonRecord.h"

#include "common/Codec.h"

#include <QBuffer>

#include <algorithm>
#include <limits>

namespace {

// Names are matched as the class list matches them: only a..z folded onto A..Z.
QByteArray NameKey(const QByteArray& first, const QByteArray& last) {
    // The '\0' separator keeps "AB"+"C" and "A"+"BC" apart; "anna","Lee" becomes "ANNA\0LEE".
    QByteArray key = first + '\0' + last;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Compares by position and exact bytes, so the same names in a new order count as a new list.
bool SamePeople(const TStudentList& a, const TStudentList& b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a.Item(i).FirstName != b.Item(i).FirstName || a.Item(i).LastName != b.Item(i).LastName)
            return false;
    return true;
}

// Encodes in memory, so a BoardShot holds PNG bytes rather than a QImage.
QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

LessonRecord::LessonRecord()
    : statusChanges_(MaxEntries), tallies_(MaxEntries), polls_(MaxEntries), pushes_(MaxEntries),
      boards_(MaxBoards), teacherActions_(MaxEntries) {}

void LessonRecord::Moment(const QDateTime& at) {
    // Invalid times are ignored, and an earlier time never moves last_ back.
    if (at.isValid() && (!last_.isValid() || at > last_))
        last_ = at;
}

void LessonRecord::LessonStarted(const QByteArray& course, const QByteArray& teacher,
                                 const TStudentList& roster, const QDateTime& at) {
    course_ = WireToText(course);
    teacher_ = WireToText(teacher);
    // Only the first valid start is kept; a repeated LessonStarted keeps the original start.
    if (!start_.isValid())
        start_ = at;
    ClassChanged(roster, at);
}

void LessonRecord::ClassChanged(const TStudentList& roster, const QDateTime& at) {
    Moment(at);
    if (!SamePeople(roster_, roster)) {
        // A new class list: everybody starts offline here, so whoever is online already shows
        // up as a change below. Counts of who wrote are kept by name.
        std::vector<MessageCount> before;
        // The swap leaves messages_ empty. beforeKeys inverts messageIndex_ so each old count can
        // be found again by its name.
        before.swap(messages_);
        std::vector<QByteArray> beforeKeys(before.size());
        for (auto it = messageIndex_.constBegin(); it != messageIndex_.constEnd(); ++it)
            beforeKeys[it.value()] = it.key();
        messageIndex_.clear();
        roster_.Clear();
        for (int i = 0; i < roster.Count(); ++i) {
            const TStudent& student = roster.Item(i);
            TStudent& mirror = roster_.Add();
            mirror.FirstName = student.FirstName;
            mirror.LastName = student.LastName;
            const QByteArray key = NameKey(student.FirstName, student.LastName);
            // Students with the same folded name share one counter, though each still gets a seat
            // in roster_.
            if (messageIndex_.contains(key))
                continue;
            messageIndex_.insert(key, messages_.size());
            messages_.push_back({WireToText(student.FullName()), true, 0, 0});
        }
        // Old counts are copied onto a matching new entry. Senders missing from the new list are
        // kept only if they wrote, marked off the roster. Counters that stayed at zero disappear.
        for (std::size_t i = 0; i < before.size(); ++i) {
            MessageCount& count = before[i];
            const QByteArray& key = beforeKeys[i];
            if (messageIndex_.contains(key)) {
                MessageCount& now = messages_[messageIndex_.value(key)];
                now.publicMessages = count.publicMessages;
                now.privateMessages = count.privateMessages;
            } else if (count.publicMessages + count.privateMessages > 0) {
                count.onRoster = false;
                messageIndex_.insert(key, messages_.size());
                messages_.push_back(count);
            }
        }
    }
    // Attendance sees every call, even one that changes no status.
    attendance_.Observe(roster, at);
    bool changed = false;
    for (int i = 0; i < roster.Count(); ++i) {
        // roster_ matches roster seat by seat here, because it was rebuilt above whenever the
        // names differed.
        TStudent& mirror = roster_.Item(i);
        const int status = roster.Item(i).Status;
        if (mirror.Status == status)
            continue;
        mirror.Status = static_cast<std::uint8_t>(status);
        statusChanges_.Add({at, NameNumber(mirror), std::uint8_t(status)});
        changed = true;
    }
    // The first sample marks where the chart starts.
    if (changed || tallies_.Empty())
        tallies_.Add(TallySample(at, TallyClass(roster_)));
}

// Numbers are positions in changeNames_, so the same "First Last" always gets the same number.
std::int32_t LessonRecord::NameNumber(const TStudent& student) {
    const QString name = WireToText(student.FullName());
    const auto found = changeNameIndex_.constFind(name);
    if (found != changeNameIndex_.constEnd())
        return found.value();
    const auto number = std::int32_t(changeNames_.size());
    changeNames_.append(name);
    changeNameIndex_.insert(name, number);
    return number;
}

TallySample::TallySample(const QDateTime& when, const ClassTally& tally) : at(when) {
    const auto kept = [](int count) {
        // Keeps each count within 16 bits: 70000 is stored as 65535, and -3 as 0.
        return std::uint16_t(std::clamp(count, 0, int(std::numeric_limits<std::uint16_t>::max())));
    };
    faces_[0] = kept(tally.roster);
    for (std::size_t status = 1; status < faces_.size(); ++status)
        faces_[status] = kept(tally.faces[status]);
}

ClassTally TallySample::Tally() const {
    ClassTally tally;
    tally.roster = faces_[0];
    for (std::size_t status = 1; status < faces_.size(); ++status) {
        tally.faces[status] = faces_[status];
        // online is the sum of every non-zero status slot. For example, slot counts of 3 and 2
        // give 5.
        tally.online += faces_[status];
    }
    return tally;
}

MessageCount* LessonRecord::Counter(const QByteArray& first, const QByteArray& last) {
    const QByteArray key = NameKey(first, last);
    const auto found = messageIndex_.constFind(key);
    if (found != messageIndex_.constEnd())
        return &messages_[found.value()];
    // A server may send any number of names; the roster's own are always there.
    if (messages_.size() >= MaxEntries)
        return nullptr;
    messageIndex_.insert(key, messages_.size());
    messages_.push_back({WireToText(first + ' ' + last), false, 0, 0});
    return &messages_.back();
}

void LessonRecord::ChatMessage(const QByteArray& first, const QByteArray& last, bool isPrivate) {
    // A null counter (cap reached) leaves the message uncounted.
    if (MessageCount* count = Counter(first, last))
        ++(isPrivate ? count->privateMessages : count->publicMessages);
}

void LessonRecord::TranscriptLine(const QString& text, std::int32_t colour, bool bold, bool italic,
                                  const QDateTime& at) {
    // When a store is shared, the window has already appended the line there.
    if (!sharedTranscript_)
        ownTranscript_.Append(text, colour, bold, italic, at);
}

int TranscriptShown::FirstKept() const {
    // The longest run of newest lines within both caps, as a list that lets its oldest go
    // whenever a new line would not fit keeps; the newest line stays alone if it must.
    int first = store_.Count();
    std::size_t bytes = 0;
    // Walks back from the newest line. Example: maxLines 3, maxBytes 10, lines of 1, 2 and 3
    // characters weigh 2, 4 and 6 bytes. The newest gives 6, the next gives 10 (not above 10), and
    // the oldest would give 12, so the loop breaks with first at 1.
    while (first > 0) {
        const std::size_t weight = TextBytes(store_.Length(first - 1));
        const std::size_t kept = std::size_t(store_.Count() - first);
        if (kept > 0 && (kept == maxLines_ || bytes + weight > maxBytes_))
            break;
        bytes += weight;
        --first;
    }
    return first;
}

std::vector<TranscriptEntry> TranscriptShown::Entries() const {
    std::vector<TranscriptEntry> lines;
    const int first = FirstKept();
    lines.reserve(std::size_t(store_.Count() - first));
    for (int line = first; line < store_.Count(); ++line)
        lines.push_back({store_.Text(line), store_.Colour(line), store_.Bold(line),
                         store_.Italic(line), store_.Notes().TimeOfLine(line)});
    return lines;
}

std::size_t TranscriptShown::Dropped() const {
    // Every line before the first one kept is left out, so that index is also the count of lines
    // dropped.
    return std::size_t(FirstKept());
}

void LessonRecord::PollFinished(const PollResult& result) {
    Moment(result.stopped);
    polls_.Add(result);
}

void LessonRecord::CoursePush(const QDateTime& at, bool outbound, const QByteArray& sender,
                              const QByteArray& mainPage, const QByteArray& audio,
                              const QByteArray& video) {
    Moment(at);
    pushes_.Add({at, outbound, WireToText(sender), WireToText(mainPage), WireToText(audio),
                 WireToText(video)});
}

void LessonRecord::BoardSent(const QImage& board, const QDateTime& at) {
    Moment(at);
    // A null image adds nothing to the log, though its time still counts as a moment.
    if (!board.isNull())
        boards_.Add({at, Png(board)});
}

void LessonRecord::TeacherActed(const TeacherAction& action) {
    Moment(action.at);
    teacherActions_.Add(action);
}

void LessonRecord::LessonEnded(const TStudentList& roster, const QImage& board,
                               const QDateTime& at) {
    // Runs before end_ is set, so the final statuses are recorded at the end time.
    ClassChanged(roster, at);
    end_ = at;
    // A null board leaves finalBoard_ as it was, empty unless set before.
    if (!board.isNull())
        finalBoard_ = {at, Png(board)};
}
