#include "chat/TranscriptNotes.h"

#include <QTextBlock>

void TranscriptNotes::Note(QTextBlock block, const QDateTime& at, const QByteArray& replyTo) {
    Line line{at.isValid() ? at.toMSecsSinceEpoch() : 0, -1};
    if (!replyTo.isEmpty()) {
        auto found = nameIndex_.constFind(replyTo);
        if (found == nameIndex_.constEnd()) {
            found = nameIndex_.insert(replyTo, std::int32_t(names_.size()));
            names_ << replyTo;
        }
        line.name = found.value();
    }
    block.setUserState(int(lines_.size()));
    lines_.push_back(line);
}

const TranscriptNotes::Line* TranscriptNotes::LineOf(QTextBlock block) const {
    // Text with a paragraph break of its own spans several blocks; only the first is numbered.
    while (block.isValid() && block.userState() < 0)
        block = block.previous();
    if (!block.isValid() || std::size_t(block.userState()) >= lines_.size())
        return nullptr;
    return &lines_[std::size_t(block.userState())];
}

QDateTime TranscriptNotes::TimeOf(const QTextBlock& block) const {
    const Line* line = LineOf(block);
    return line && line->msecs != 0 ? QDateTime::fromMSecsSinceEpoch(line->msecs) : QDateTime();
}

QByteArray TranscriptNotes::ReplyTo(const QTextBlock& block) const {
    const Line* line = LineOf(block);
    return line && line->name >= 0 ? names_[line->name] : QByteArray();
}

QString TranscriptClock(const QDateTime& at) {
    return at.isValid() ? at.toString(QStringLiteral("HH:mm:ss")) : QString();
}
