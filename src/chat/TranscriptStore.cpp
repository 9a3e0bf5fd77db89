#include "chat/TranscriptStore.h"

#include <QFont>
#include <QTextDocument>

#include <algorithm>
#include <cstring>

namespace {

// Large enough that the pieces' own cost vanishes, small enough that the unused end of the last
// one stays a small part of a short lesson's memory; a line's place in its piece fits 16 bits.
constexpr qsizetype ChunkBytes = 32 * 1024;

bool IsLatin1(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

} // namespace

int TranscriptStore::Append(const QString& text, std::int32_t colour, bool bold, bool italic,
                            const QDateTime& at, const QByteArray& replyTo) {
    const bool oneByte = IsLatin1(text);
    const qsizetype size = text.size() * (oneByte ? 1 : qsizetype(sizeof(QChar)));
    // A line longer than a piece gets one of its own; a piece is never filled past its size, so
    // every line starts below 32 KiB in it.
    if (chunks_.empty() || chunks_.back().size() + size > ChunkBytes) {
        chunks_.emplace_back();
        chunks_.back().reserve(qMax(ChunkBytes, size));
    }
    QByteArray& chunk = chunks_.back();
    const qsizetype offset = chunk.size();
    chunk.resize(offset + size);
    char* out = chunk.data() + offset;
    if (oneByte)
        std::transform(text.cbegin(), text.cend(), out, [](QChar c) { return char(c.unicode()); });
    else
        std::memcpy(out, text.constData(), std::size_t(size));
    lines_.push_back({std::uint32_t(chunks_.size() - 1), std::uint32_t(text.size()), colour,
                      std::uint16_t(offset),
                      std::uint8_t((bold ? BoldStyle : 0) | (italic ? ItalicStyle : 0) |
                                   (oneByte ? OneByte : 0))});
    return notes_.Add(at, replyTo);
}

QString TranscriptStore::Text(int number) const {
    const Line& line = lines_[std::size_t(number)];
    const char* bytes = chunks_[line.chunk].constData() + line.offset;
    if (line.style & OneByte)
        return QString::fromLatin1(bytes, qsizetype(line.length));
    // Copied, not pointed at: the piece keeps two-byte text at any byte.
    QString text(qsizetype(line.length), Qt::Uninitialized);
    std::memcpy(text.data(), bytes, std::size_t(line.length) * sizeof(QChar));
    return text;
}

bool BreaksParagraph(QChar c) {
    // The frame marks included: a line that holds one is two paragraphs as well.
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
           c == QChar(0xFDD1);
}

QByteArray TranscriptFile(const TranscriptStore& store, TranscriptFormat format,
                          const QFont& font) {
    // The writers read a document; one made for the save alone and gone after it costs memory
    // only while the file is written, and the file is the one a document of every line gave.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(font);
    for (int line = 0; line < store.Count(); ++line)
        AppendTranscriptBlock(document, line, store.Text(line), store.Colour(line),
                              store.Bold(line), store.Italic(line));
    return TranscriptFile(document, format, &store.Notes());
}
