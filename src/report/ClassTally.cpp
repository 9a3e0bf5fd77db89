#include "report/ClassTally.h"

#include "classroom/SeatText.h"

#include <QCoreApplication>

TClassTally TallyClass(const TStudentList& roster) {
    TClassTally tally;
    tally.roster = roster.Count();
    for (int i = 0; i < roster.Count(); ++i) {
        const int status = roster.Item(i).Status;
        if (status == 0 || status >= StatusCount)
            continue;
        ++tally.faces[static_cast<size_t>(status)];
        ++tally.online;
    }
    return tally;
}

QString FaceLabel(int status) {
    QString word = ExpressionName(status);
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

QString TallyDescription(const TClassTally& tally) {
    QStringList faces;
    for (int status = 1; status < StatusCount; ++status)
        faces << QStringLiteral("%1 %2").arg(FaceLabel(status)).arg(tally.Count(status));
    return faces.join(QStringLiteral(", ")) +
           QCoreApplication::translate("ClassTally", "; %1 of %2 online")
               .arg(tally.online)
               .arg(tally.roster);
}

QString TPollResult::Text() const {
    return QCoreApplication::translate("ClassTally", "Poll: Yes %1, No %2, no answer %3")
        .arg(yes)
        .arg(no)
        .arg(unanswered);
}

void TQuickPoll::Start(const TStudentList& roster, const QDateTime& at) {
    people_.clear();
    for (int i = 0; i < roster.Count(); ++i)
        people_.push_back(
            {roster.Item(i).FirstName, roster.Item(i).LastName, roster.Item(i).Online()});
    started_ = at;
    stopped_ = QDateTime();
    running_ = true;
}

void TQuickPoll::StatusReport(const QByteArray& first, const QByteArray& last, int status) {
    if (!running_ || status < 0 || status >= StatusCount)
        return;
    // The same lookup as the class list's: the first entry of those names.
    for (Person& person : people_) {
        if (!SameNameAsciiCase(person.first, first) || !SameNameAsciiCase(person.last, last))
            continue;
        person.online = status != 0;
        if (status == StatusYes)
            person.answer = Answer::Yes;
        else if (status == StatusNo)
            person.answer = Answer::No;
        return;
    }
}

void TQuickPoll::Stop(const QDateTime& at) {
    if (!running_)
        return;
    running_ = false;
    stopped_ = at;
}

TPollResult TQuickPoll::Result() const {
    TPollResult result;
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
