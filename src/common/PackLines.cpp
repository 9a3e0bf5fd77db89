/*
 * Packs a text box's lines into one field joined by LineJoiner, quoting only the lines that need
 * it. UnquotePackedLine undoes that quoting for one received piece.
 */
#include "common/PackLines.h"

namespace {

bool NeedsQuoting(const QByteArray& line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x01 to 0x20 cover the control characters and the space.
        if ((byte >= 0x01 && byte <= 0x20) || c == LineJoiner)
            return true;
    }
    return false;
}

QByteArray Quoted(const QByteArray& line) {
    QByteArray quoted;
    quoted.reserve(line.size() + 2);
    // For example, "a b" becomes " a  b ": a blank at each end and the inner blank doubled, so the
    // result is always at least two bytes long.
    quoted += ' ';
    for (const char c : line) {
        quoted += c;
        if (c == ' ')
            quoted += ' ';
    }
    quoted += ' ';
    return quoted;
}

} // namespace

QByteArray PackLines(const QByteArrayList& displayedLines) {
    // An otherwise empty field would read as "no lines" on the other side.
    if (displayedLines.size() == 1 && displayedLines.front().isEmpty())
        return QByteArrayLiteral("  ");
    QByteArray field;
    for (qsizetype i = 0; i < displayedLines.size(); ++i) {
        if (i > 0)
            field += LineJoiner;
        const QByteArray& line = displayedLines[i];
        field += NeedsQuoting(line) ? Quoted(line) : line;
    }
    return field;
}

QByteArray UnquotePackedLine(const QByteArray& piece) {
    // A piece shorter than two bytes, or one without a blank at both ends, was never quoted.
    if (piece.size() < 2 || !piece.startsWith(' ') || !piece.endsWith(' '))
        return piece;
    const QByteArrayView inner = QByteArrayView(piece).sliced(1, piece.size() - 2);
    QByteArray line;
    line.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        line += inner[i];
        if (inner[i] != ' ')
            continue;
        // A lone blank inside: whatever sent this did not quote it.
        if (i + 1 >= inner.size() || inner[i + 1] != ' ')
            return piece;
        ++i;
    }
    return line;
}
