#pragma once

// What the transcript keeps beside the text of each line: when the line came and, for the header
// of a student's message, whom an answer goes to. A line's number in this store rides on its
// first text block (the block's user state), so the store stays right whatever the document
// does with its blocks; a line is a few bytes here, not an object of its own.

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>

class QTextBlock;

class TranscriptNotes {
public:
    // Notes the next line: its time, and the student (a full name as the wire has it) an answer
    // to it goes to; none for lines that answer nobody. Returns its number, counted from 0, for
    // the line's first block to carry.
    int Add(const QDateTime& at, const QByteArray& replyTo = {});

    // The time of the line `block` belongs to; invalid for text the store never noted.
    QDateTime TimeOf(const QTextBlock& block) const;
    // Whom a click on that line answers; empty for all but the headers of students' messages.
    QByteArray ReplyTo(const QTextBlock& block) const;
    // The same for the line of that number.
    QDateTime TimeOfLine(int line) const;
    QByteArray ReplyToLine(int line) const;

private:
    // The number of the line `block` belongs to; -1 for text the store never noted.
    static int NumberOf(QTextBlock block);
    bool Holds(int number) const { return number >= 0 && std::size_t(number) < msecs_.size(); }

    // Each line's time (ms since the epoch, 0 for none) and sender (in names_, -1 for none),
    // side by side rather than in one padded record. A deque, as it grows by pieces, neither
    // copies itself nor leaves half of it unused.
    std::deque<qint64> msecs_;
    std::deque<std::int32_t> senders_;
    // Every sender once: a class writes many lines under few names.
    QByteArrayList names_;
    QHash<QByteArray, std::int32_t> nameIndex_;
};

// A line's time as the transcript shows it, "09:14:05"; empty for no time.
QString TranscriptClock(const QDateTime& at);
