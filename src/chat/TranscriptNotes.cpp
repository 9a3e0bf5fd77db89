#include "chat/TranscriptNotes.h"

#include <QTextBlock>

int TranscriptNotes::Add(const QDateTime& at, const QByteArray& replyTo) {
    Line line{at.isValid() ? at.toMSecsSinceEpoch() : 0, -1};
    if (!replyTo.isEmpty()) {
        auto found = nameIndex_.constFind(replyTo);
        if (found == nameIndex_.constEnd()) {
            found = nameIndex_.insert(replyTo, std::int32_t(names_.size()));
            names_ << replyTo;
        }
        line.name = found.value();
    }
    lines_.push_back(line);
    return int(lines_.size()) - 1;
}

int TranscriptNotes::NumberOf(QTextBlock block) {
    // Text with a paragraph break of its own spans several blocks; only the first is numbered.
    while (block.isValid() && block.userState() < 0)
        block = block.previous();
    return block.isValid() ? block.userState() : -1;
}

const TranscriptNotes::Line* TranscriptNotes::LineAt(int number) const {
    return number >= 0 && std::size_t(number) < lines_.size() ? &lines_[std::size_t(number)]
                                                              : nullptr;
}

QDateTime TranscriptNotes::TimeOf(const QTextBlock& block) const {
    return TimeOfLine(NumberOf(block));
}

QByteArray TranscriptNotes::ReplyTo(const QTextBlock& block) const {
    return ReplyToLine(NumberOf(block));
}

QDateTime TranscriptNotes::TimeOfLine(int number) const {
    const Line* line = LineAt(number);
    return line && line->msecs != 0 ? QDateTime::fromMSecsSinceEpoch(line->msecs) : QDateTime();
}

QByteArray TranscriptNotes::ReplyToLine(int number) const {
    const Line* line = LineAt(number);
    return line && line->name >= 0 ? names_[line->name] : QByteArray();
}

QString TranscriptClock(const QDateTime& at) {
    return at.isValid() ? at.toString(QStringLiteral("HH:mm:ss")) : QString();
}
