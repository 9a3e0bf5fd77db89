/*
 * Counts the faces across the class list, turns the counts into text for a screen reader, and runs
 * the quick Yes/No poll over the same list. The poll copies names and online state at Start.
 * StatusReport updates those copies until Stop. Result only reads them, so it works whether the
 * poll is running or not.
 */
#include "report/ClassTally.h"

#include "classroom/SeatText.h"

#include <QCoreApplication>

ClassTally TallyClass(const TStudentList& roster) {
    ClassTally tally;
    tally.roster = roster.Count();
    for (int i = 0; i < roster.Count(); ++i) {
        const int status = roster.Item(i).Status;
        // Offline (0) and values past the last face are skipped. So online counts only students
        // with a known face, and faces[0] stays 0.
        if (status == 0 || status >= StatusCount)
            continue;
        ++tally.faces[static_cast<size_t>(status)];
        ++tally.online;
    }
    return tally;
}

QString FaceLabel(int status) {
    QString word = ExpressionName(status);
    // Only the first character is raised; an empty word stays empty.
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

QString TallyDescription(const ClassTally& tally) {
    QStringList faces;
    for (int status = 1; status < StatusCount; ++status)
        faces << QStringLiteral("%1 %2").arg(FaceLabel(status)).arg(tally.Count(status));
    return faces.join(QStringLiteral(", ")) +
           QCoreApplication::translate("ClassTally", "; %1 of %2 online")
               .arg(tally.online)
               .arg(tally.roster);
}

QString PollResult::Text() const {
    return QCoreApplication::translate("ClassTally", "Poll: Yes %1, No %2, no answer %3")
        .arg(yes)
        .arg(no)
        .arg(unanswered);
}

void QuickPoll::Start(const TStudentList& roster, const QDateTime& at) {
    people_.clear();
    for (int i = 0; i < roster.Count(); ++i)
        people_.push_back(
            {roster.Item(i).FirstName, roster.Item(i).LastName, roster.Item(i).Online()});
    started_ = at;
    stopped_ = QDateTime();
    running_ = true;
}

void QuickPoll::StatusReport(const QByteArray& first, const QByteArray& last, int status) {
    if (!running_ || status < 0 || status >= StatusCount)
        return;
    // The same lookup as the class list's: the first entry of those names.
    for (Person& person : people_) {
        if (!SameNameAsciiCase(person.first, first) || !SameNameAsciiCase(person.last, last))
            continue;
        // Status 0 takes the student offline but keeps an answer already given. Any face other
        // than Yes or No changes only the online flag.
        person.online = status != 0;
        if (status == StatusYes)
            person.answer = Answer::Yes;
        else if (status == StatusNo)
            person.answer = Answer::No;
        // The loop stops at the first match, so a later entry with the same names never receives
        // reports.
        return;
    }
}

void QuickPoll::Stop(const QDateTime& at) {
    if (!running_)
        return;
    running_ = false;
    stopped_ = at;
}

PollResult QuickPoll::Result() const {
    PollResult result;
    result.started = started_;
    result.stopped = stopped_;
    for (const Person& person : people_) {
        if (person.answer == Answer::Yes)
            ++result.yes;
        else if (person.answer == Answer::No)
            ++result.no;
        else if (person.online)
            ++result.unanswered;
    }
    return result;
}
