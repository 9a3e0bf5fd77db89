#include "Classroom.h"

#include "Wire.h"

#include <algorithm>

namespace sim {

namespace {

// Paired by position for the first 24; later students combine them in a way
// that never repeats a full name (see makeRoster). "Zo\xEB" keeps an 8-bit
// byte on the wire so that any character-set conversion shows up at once.
const char* const kFirstNames[] = {"Tom",   "Mia",    "Liam",   "Ava",   "Noah",  "Emma",
                                   "Lucas", "Olivia", "Zo\xEB", "Ethan", "Sofia", "Jack",
                                   "Chloe", "Owen",   "Grace",  "Leo",   "Ruby",  "Max",
                                   "Lily",  "Sam",    "Isla",   "Ben",   "Nora",  "Adam"};
const char* const kLastNames[] = {"Reed",  "Stone",  "Ford",   "Clarke", "Price", "Walsh",
                                  "Grant", "Hart",   "Brandt", "Moore",  "Lane",  "Hayes",
                                  "Baker", "Fisher", "Turner", "Marsh",  "Dunn",  "Porter",
                                  "Shaw",  "Wood",   "Reid",   "Carter", "Quinn", "Bell"};
constexpr int kNames = 24;
// A teacher who writes faster than the ticks gets no more answers than this.
constexpr qsizetype kMaxPending = 8;

// Colours in the wire encoding 0x00BBGGRR.
const char* const kColours[] = {"255",      "32768", "8388608", "128",
                                "16711680", "0",     "8421376", "8388736"};

using Lines = QList<QByteArray>;
const Lines kPublic[] = {
    {"Hello"},
    {"Good morning!"},
    {"I have a question."},
    {"Can you repeat that, please?"},
    {"Got it, thanks."},
    {"Is this on the test?"},
    {"Sorry I am late."},
    {"The video does not play here."},
    {"Done with exercise 3."},
    {"What page are we on?"},
    {"Question about the homework:", "is it due on Friday?"},
    {"I think the answer is", "photosynthesis"},
    {"Agreed"},
};
const Lines kPrivate[] = {
    {"May I leave ten minutes early today?"},
    {"I did not understand the last part."},
    {"Could you check my homework?"},
    {"My connection is slow today.", "Sorry if I drop out."},
    {"Thanks"},
};
const Lines kQuestions[] = {
    {"I am stuck on exercise 4.", "Could you help me?"},
    {"I do not understand this part."},
    {"Can you explain that again?"},
    {"My answer differs from the book."},
};
// Crying: the expression a student shows to ask for help.
constexpr int kHelpFace = 4;
// So many students of a class ask for help again and again.
constexpr int kHelpSeekers = 5;
const Lines kPrivateReplies[] = {{"Yes, teacher."}, {"Thank you!"}, {"OK, I will do that."}};
const Lines kPublicReplies[] = {{"OK!"}, {"Understood."}, {"Thanks!"}, {"Sure"}};

template <typename T, size_t N> const T& choose(QRandomGenerator& rng, const T (&items)[N]) {
    return items[rng.bounded(int(N))];
}

} // namespace

QList<StudentName> makeRoster(int count) {
    QList<StudentName> roster;
    for (int i = 0; i < count; ++i) {
        // Round r pairs first name k with last name k + r, so pairs stay unique
        // for 24 * 24 students, more than kMaxStudents.
        const int round = i / kNames;
        StudentName name{kFirstNames[i % kNames], kLastNames[(i + round) % kNames]};
        // Beyond the pairs, a number after the last name keeps every full name unique.
        if (const int lap = i / (kNames * kNames); lap > 0)
            name.last += QByteArray::number(lap + 1);
        roster.append(std::move(name));
    }
    return roster;
}

ClassScript::ClassScript(QList<StudentName> roster, quint32 seed,
                         std::function<bool(const StudentName&)> hasPictures, int pushOneIn)
    : rng_(seed), hasPictures_(std::move(hasPictures)), pushOneIn_(qMax(1, pushOneIn)) {
    for (StudentName& name : roster) {
        Student s{std::move(name), 0};
        // About a third of the class is already there when the teacher arrives.
        if (rng_.bounded(3) == 0)
            s.status = randomExpression(0);
        students_.append(std::move(s));
    }
}

QList<QByteArray> ClassScript::statusList(int teacherStatus) const {
    QList<QByteArray> fields{"9", QByteArray::number(teacherStatus)};
    for (const Student& s : students_) {
        if (s.status != 0)
            fields << s.name.first << s.name.last << QByteArray::number(s.status);
    }
    return fields;
}

int ClassScript::randomExpression(int avoid) {
    // Mostly happy, the other expressions now and then; never "offline".
    for (;;) {
        const int status = rng_.bounded(2) == 0 ? 1 : 1 + rng_.bounded(7);
        if (status != avoid)
            return status;
    }
}

int ClassScript::pick(bool online) {
    QList<int> candidates;
    for (int i = 0; i < students_.size(); ++i) {
        if ((students_[i].status != 0) == online)
            candidates.append(i);
    }
    if (candidates.isEmpty())
        return -1;
    return candidates[rng_.bounded(int(candidates.size()))];
}

OutMessage ClassScript::statusReport(int who, int status) {
    Student& s = students_[who];
    s.status = status;
    // Every other student who has pictures on the image server shows them; the
    // rest keep the built-in icons, so the map shows both kinds.
    const bool ownFaces = status != 0 && who % 2 == 0 && hasPictures_ && hasPictures_(s.name);
    return {s.name.first, s.name.last, {"4", ownFaces ? "1" : "0", QByteArray::number(status)}};
}

OutMessage ClassScript::chat(int who, const QByteArray& code, const QList<QByteArray>& lines,
                             bool audio) {
    const Student& s = students_[who];
    return {s.name.first,
            s.name.last,
            {code, choose(rng_, kColours), audio ? "-1" : "0", packLines(lines)}};
}

std::optional<OutMessage> ClassScript::tick() {
    if (!pending_.isEmpty())
        return pending_.takeFirst();
    if (students_.isEmpty())
        return std::nullopt;

    const int roll = rng_.bounded(100);
    const int offline = pick(false);
    const int online = pick(true);
    if (offline >= 0 && (roll < 35 || online < 0)) {
        // Arrivals come in with the built-in icons, like a fresh login.
        students_[offline].status = randomExpression(0);
        return OutMessage{students_[offline].name.first,
                          students_[offline].name.last,
                          {"4", "0", QByteArray::number(students_[offline].status)}};
    }
    if (online < 0)
        return std::nullopt;
    const bool audio = rng_.bounded(5) == 0;
    if (roll < 55)
        return statusReport(online, randomExpression(students_[online].status));
    if (roll < 80)
        return chat(online, "2", choose(rng_, kPublic), audio);
    if (roll < 96)
        return chat(online, "12", choose(rng_, kPrivate), audio);
    // The extra roll only where pushes are thinned out: an ordinary class plays the same
    // script for a seed with or without it.
    if (roll < 98 || material_.size() != 3 || (pushOneIn_ > 1 && rng_.bounded(pushOneIn_) != 0))
        // Now and then someone leaves; they come back later as an arrival.
        return statusReport(online, 0);
    return coursePush(online);
}

int ClassScript::helpSeeker() {
    const int n = int(students_.size());
    const int seekers = qMin(n, kHelpSeekers);
    // Spread over the class, so that in a large class they are not all in the first row.
    return int(qint64(rng_.bounded(seekers)) * n / seekers);
}

std::optional<OutMessage> ClassScript::busyLine() {
    if (!pending_.isEmpty())
        return pending_.takeFirst();
    if (students_.isEmpty())
        return std::nullopt;
    const int roll = rng_.bounded(100);
    if (roll < 6) {
        const int who = helpSeeker();
        return chat(who, "12", choose(rng_, kQuestions), false);
    }
    if (roll < 9) {
        const int who = helpSeeker();
        return statusReport(who, kHelpFace);
    }
    const int online = pick(true);
    const int offline = pick(false);
    // Arrivals and leaves keep about the same share of the class online.
    if (offline >= 0 && (online < 0 || (roll >= 90 && roll < 95))) {
        students_[offline].status = randomExpression(0);
        return OutMessage{students_[offline].name.first,
                          students_[offline].name.last,
                          {"4", "0", QByteArray::number(students_[offline].status)}};
    }
    if (roll < 50)
        return chat(online, "2", choose(rng_, kPublic), rng_.bounded(5) == 0);
    if (roll >= 95)
        return statusReport(online, 0);
    return statusReport(online, randomExpression(students_[online].status));
}

OutMessage ClassScript::coursePush(int who) const {
    // A student with push permission shares the course material with the class.
    const Student& s = students_[who];
    return OutMessage{s.name.first, s.name.last, QList<QByteArray>{"1"} + material_};
}

int ClassScript::online() const {
    return static_cast<int>(std::count_if(students_.begin(), students_.end(),
                                          [](const Student& s) { return s.status != 0; }));
}

void ClassScript::setCourseMaterial(QList<QByteArray> addresses) {
    material_ = std::move(addresses);
    const int who = pick(true);
    if (material_.size() == 3 && who >= 0)
        pending_.append(coursePush(who));
}

void ClassScript::teacherSpokePublicly() {
    if (pending_.size() >= kMaxPending || rng_.bounded(2) != 0)
        return;
    const int who = pick(true);
    if (who >= 0)
        pending_.append(chat(who, "2", choose(rng_, kPublicReplies), false));
}

void ClassScript::teacherSpokePrivately(const QByteArray& recipientFullName) {
    if (pending_.size() >= kMaxPending)
        return;
    for (int i = 0; i < students_.size(); ++i) {
        if (students_[i].status != 0 && students_[i].name.fullName() == recipientFullName) {
            pending_.append(chat(i, "12", choose(rng_, kPrivateReplies), false));
            return;
        }
    }
}

} // namespace sim
