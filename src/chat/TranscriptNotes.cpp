/*
 * Keeps each transcript line's time and reply name in two parallel deques, indexed by the number
 * Add returns, which the line's first block carries as its user state. A lookup by block walks
 * back to that numbered block, then reads both deques through Holds, so an unknown number gives an
 * invalid time and an empty name. Each name is stored once and referred to by its index.
 */
#include "chat/TranscriptNotes.h"

#include <QTextBlock>

int TranscriptNotes::Add(const QDateTime& at, const QByteArray& replyTo) {
    std::int32_t sender = -1;
    if (!replyTo.isEmpty()) {
        auto found = nameIndex_.constFind(replyTo);
        if (found == nameIndex_.constEnd()) {
            // The new index is the list's size before the append, so the first distinct name gets
            // 0 and the next 1, and a repeated name reuses its index.
            found = nameIndex_.insert(replyTo, std::int32_t(names_.size()));
            names_ << replyTo;
        }
        sender = found.value();
    }
    // A time of 0 reads back as none, so a time at exactly the epoch is lost the same way.
    msecs_.push_back(at.isValid() ? at.toMSecsSinceEpoch() : 0);
    senders_.push_back(sender);
    return int(msecs_.size()) - 1;
}

int TranscriptNotes::NumberOf(QTextBlock block) {
    // Text with a paragraph break of its own spans several blocks; only the first is numbered.
    while (block.isValid() && block.userState() < 0)
        block = block.previous();
    // Walking past the document's first block gives -1.
    return block.isValid() ? block.userState() : -1;
}

QDateTime TranscriptNotes::TimeOf(const QTextBlock& block) const {
    return TimeOfLine(NumberOf(block));
}

QByteArray TranscriptNotes::ReplyTo(const QTextBlock& block) const {
    return ReplyToLine(NumberOf(block));
}

QDateTime TranscriptNotes::TimeOfLine(int number) const {
    const qint64 msecs = Holds(number) ? msecs_[std::size_t(number)] : 0;
    return msecs != 0 ? QDateTime::fromMSecsSinceEpoch(msecs) : QDateTime();
}

QByteArray TranscriptNotes::ReplyToLine(int number) const {
    const std::int32_t sender = Holds(number) ? senders_[std::size_t(number)] : -1;
    return sender >= 0 ? names_[sender] : QByteArray();
}

QString TranscriptClock(const QDateTime& at) {
    return at.isValid() ? at.toString(QStringLiteral("HH:mm:ss")) : QString();
}
