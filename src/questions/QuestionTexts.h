#pragma once

// The words of the two lists of waiting and quiet students and of their button, translated in
// the context "Questions". Everything a student wrote stays plain text: the lists show it as
// it is, never as markup.
//
// One set of words serves one refresh of the lists: the fixed words are translated once, and
// the minute counts, which many rows share, once per count.

#include "questions/QuestionQueue.h"

#include <QHash>
#include <QString>

#include <cstddef>

class QuestionWords {
public:
    QuestionWords();

    // "3 min": whole minutes, rounded down.
    QString Minutes(qint64 milliseconds);
    // The name of a face, "crying"; empty for a value that is none.
    QString Face(int status) const;
    // What the student waits with: the newest message in quotes and how many came before it
    // ("“Can you help?” +2"), the face that asks for help, or both.
    QString WaitingWith(const WaitingStudent& student);

    // A row of ListBox_Questions and what a screen reader says of it.
    QString WaitingRow(const WaitingStudent& student, qint64 now);
    QString WaitingAccessible(const WaitingStudent& student, qint64 now);
    // A row of ListBox_Quiet and what a screen reader says of it.
    QString QuietRow(const QuietStudent& student, qint64 now);
    QString QuietAccessible(const QuietStudent& student, qint64 now);

    // The captions of the lists' buttons: "3 waiting", "5 quiet".
    static QString WaitingSummary(std::size_t count);
    static QString QuietSummary(std::size_t count);

private:
    QString rowFormat_, accessibleFormat_, quietRowFormat_, quietAccessibleFormat_;
    QString offlineMark_, offlineSentence_, quoted_;
    QString faces_[8];
    QHash<qint64, QString> minutes_;
};
