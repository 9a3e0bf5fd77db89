#pragma once

// The whole transcript of a lesson as it came: every line's text, colour and style, its time and
// whom a click on it answers. A text document spends close to a kilobyte on a line of fifty
// characters; here such a line costs its text (a byte a character where it is Latin-1) and
// about thirty bytes, so a long busy lesson keeps all of it. The view shows a window of it
// (TranscriptWindow); the saves are made from it.

#include "chat/TranscriptExport.h"
#include "chat/TranscriptNotes.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

class QFont;

class TranscriptStore {
public:
    // Keeps one line; its number, counted from 0.
    int Append(const QString& text, std::int32_t colour, bool bold, bool italic,
               const QDateTime& at, const QByteArray& replyTo = {});

    int Count() const { return int(lines_.size()); }
    bool IsEmpty() const { return lines_.empty(); }
    QString Text(int line) const;
    // The text's length in characters, without reading it.
    int Length(int line) const { return int(lines_[std::size_t(line)].length); }
    std::int32_t Colour(int line) const { return lines_[std::size_t(line)].colour; }
    bool Bold(int line) const { return lines_[std::size_t(line)].style & BoldStyle; }
    bool Italic(int line) const { return lines_[std::size_t(line)].style & ItalicStyle; }
    // Each line's time and whom it answers, by line number.
    const TranscriptNotes& Notes() const { return notes_; }

private:
    // OneByte: the text is kept a byte a character, as every character of it is below U+0100.
    enum : std::uint8_t { BoldStyle = 1, ItalicStyle = 2, OneByte = 4 };
    struct Line {
        std::uint32_t chunk;
        std::uint32_t length; // in characters
        std::int32_t colour;
        std::uint16_t offset; // in bytes
        std::uint8_t style;
    };
    // The text sits in large pieces filled one after the other: a string per line would cost
    // an allocation each, one string for all would copy itself whole as it grows. A copy of the
    // store (a save's) shares the pieces. Most of a class's lines are Latin-1 and take a byte a
    // character; the others keep their two.
    std::vector<QByteArray> chunks_;
    // A deque grows without a spare half: a long lesson's lines are never copied to a larger
    // array and never leave its unused end behind.
    std::deque<Line> lines_;
    TranscriptNotes notes_;
};

// Whether a text cursor starts a new paragraph at `c` where a line's text holds it.
bool BreaksParagraph(QChar c);

// The transcript as a file of that form, the same bytes as the saves of a document that held
// every line, written in `font` where the form names one.
QByteArray TranscriptFile(const TranscriptStore& store, TranscriptFormat format, const QFont& font);
