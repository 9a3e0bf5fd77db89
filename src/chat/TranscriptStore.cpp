#include "chat/TranscriptStore.h"

#include <QFont>
#include <QTextDocument>

namespace {

// Large enough that the pieces' own cost vanishes, small enough that the unused end of the last
// one stays a small part of a short lesson's memory.
constexpr qsizetype ChunkCharacters = 32 * 1024;

} // namespace

int TranscriptStore::Append(const QString& text, std::int32_t colour, bool bold, bool italic,
                            const QDateTime& at, const QByteArray& replyTo) {
    if (chunks_.empty() || chunks_.back().size() + text.size() > chunks_.back().capacity()) {
        chunks_.emplace_back();
        chunks_.back().reserve(qMax(ChunkCharacters, text.size()));
    }
    QString& chunk = chunks_.back();
    const Line line{std::uint32_t(chunks_.size() - 1), std::uint32_t(chunk.size()),
                    std::uint32_t(text.size()), colour,
                    std::uint8_t((bold ? BoldStyle : 0) | (italic ? ItalicStyle : 0))};
    chunk.append(text);
    lines_.push_back(line);
    return notes_.Add(at, replyTo);
}

QStringView TranscriptStore::Text(int number) const {
    const Line& line = lines_[std::size_t(number)];
    return QStringView(chunks_[line.chunk]).mid(line.offset, line.length);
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
        AppendTranscriptBlock(document, line, store.Text(line).toString(), store.Colour(line),
                              store.Bold(line), store.Italic(line));
    return TranscriptFile(document, format, &store.Notes());
}
