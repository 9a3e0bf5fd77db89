#pragma once

// How the class is reacting right now: for every face, the number of online students showing
// it, and a quick Yes/No poll the teacher runs over the students' expressions.

#include "roster/StudentList.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

// The two faces a student answers with. The words for every status value are ExpressionName's
// (classroom/SeatText.h); the other faces are only counted, so only these two need a name here.
inline constexpr int StatusYes = 5;
inline constexpr int StatusNo = 6;

struct ClassTally {
    // faces[s]: online students whose status value is s; faces[0] (offline) stays 0.
    std::array<int, StatusCount> faces{};
    int online = 0;
    int roster = 0; // everybody on the class list, online or not

    int Count(int status) const {
        return status > 0 && status < StatusCount ? faces[static_cast<size_t>(status)] : 0;
    }
    bool operator==(const ClassTally&) const = default;
};

ClassTally TallyClass(const TStudentList& roster);

// The face's word as a label: "Happy", "Sad", ... "Sleeping".
QString FaceLabel(int status);

// What a screen reader says for the tally:
// "Happy 3, Sad 0, Winking 0, Crying 0, Yes 18, No 7, Sleeping 0; 28 of 30 online".
QString TallyDescription(const ClassTally& tally);

// What one poll came to.
struct PollResult {
    QDateTime started;
    QDateTime stopped;
    int yes = 0;
    int no = 0;
    int unanswered = 0; // online students without an answer

    // "Poll: Yes 18, No 7, no answer 5"
    QString Text() const;
};

// A quick poll: "show Yes or No now". Only what students report after the start counts, so a
// face still showing from an earlier question is not taken for an answer.
//
// Feed it every status report of a student: the student's own expression message even when it
// repeats the face already shown (pressing Yes again is how a student answers Yes a second
// time), and a class-wide status list or a sender marked online only where it changes the
// student's value, since those restate faces nobody chose just now.
//
// A student's answer is the last Yes or No reported since the start; another face afterwards
// does not take it back. A student who answered and then went offline keeps the answer in the
// Yes or No count: the teacher asked and was answered. "No answer" counts the students online
// now who have not answered, so the three numbers need not add up to the online count.
class QuickPoll {
public:
    // Takes the class list's names and who is online at `at`; forgets any earlier answers.
    void Start(const TStudentList& roster, const QDateTime& at);
    // A student's status value, as SetStatusCode would take it (values outside 0..7 change
    // nothing). Names not on the class list and reports while stopped are ignored.
    void StatusReport(const QByteArray& first, const QByteArray& last, int status);
    // Stops counting; the result stays readable.
    void Stop(const QDateTime& at);

    bool Running() const { return running_; }
    PollResult Result() const;

private:
    enum class Answer { None, Yes, No };
    struct Person {
        QByteArray first;
        QByteArray last;
        bool online = false;
        Answer answer = Answer::None;
    };
    std::vector<Person> people_;
    QDateTime started_;
    QDateTime stopped_;
    bool running_ = false;
};
