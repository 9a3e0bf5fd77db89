/*
 * Implements the wire helpers: frameLine builds outgoing lines, FieldCursor and parseInt take
 * received ones apart, packLines builds chat text, and printable renders bytes for the log.
 * InputBuffer holds one connection's received bytes, with a read position pos_ and a resume point
 * scan_ for the LF search. takeLine and take both advance pos_. compact later drops everything
 * before pos_ and shifts both offsets back, so they keep pointing at the same bytes.
 */
#include "Wire.h"

#include <QString>
#include <limits>

namespace sim {

// For the fields "A" and "B" the result is the marker, "$$$A$$$B", then CR LF; an empty list gives
// only the marker and CR LF.
QByteArray frameLine(const QList<QByteArray>& fields) {
    QByteArray out = kMarker;
    for (const QByteArray& f : fields) {
        out += kSeparator;
        out += f;
    }
    out += "\r\n";
    return out;
}

// With "a$$$b", the first call returns "a" and the second returns "b", after which atEnd is true;
// without a separator, the whole rest is the last field.
QByteArray FieldCursor::next() {
    const qsizetype at = rest_.indexOf(kSeparator);
    if (at < 0) {
        QByteArray token = rest_;
        rest_.clear();
        return token;
    }
    QByteArray token = rest_.left(at);
    rest_.remove(0, at + kSeparator.size());
    return token;
}

std::optional<qint32> parseInt(const QByteArray& text) {
    const QByteArray t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // A single leading sign is allowed; a sign alone, or a blank text, is refused by the check
    // that follows.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        value = value * 10 + (t[i] - '0');
        // The check after each digit keeps the 64-bit value small. Its bound is one above the
        // 32-bit maximum, so "-2147483648" passes. "2147483648" also passes this check but is
        // refused after the sign is applied.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

QByteArray packLines(const QList<QByteArray>& lines) {
    // A single empty line becomes two spaces, which is the quoted form of an empty text.
    if (lines.size() == 1 && lines.front().isEmpty())
        return "  ";
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        bool quote = false;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            // The range 0x01 to 0x20 includes the space, so any line with a blank is quoted; a NUL
            // byte alone does not cause quoting.
            if ((u >= 0x01 && u <= 0x20) || u == 0xC0)
                quote = true;
        }
        if (i > 0)
            out += kLineJoin;
        if (quote) {
            QByteArray doubled = line;
            // Inside the quotes each space is doubled, so "a b" goes out as " a  b ".
            doubled.replace(" ", "  ");
            out += ' ' + doubled + ' ';
        } else {
            out += line;
        }
    }
    return out;
}

QString printable(const QByteArray& bytes, qsizetype maxChars) {
    QString out;
    qsizetype i = 0;
    for (; i < bytes.size() && out.size() < maxChars; ++i) {
        // The marker is shown as "<M>" and skipped as a whole; control bytes and DEL are shown as
        // "\xNN".
        if (bytes.mid(i, kMarker.size()) == kMarker) {
            out += QStringLiteral("<M>");
            i += kMarker.size() - 1;
            continue;
        }
        const auto u = static_cast<unsigned char>(bytes[i]);
        if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QChar(char16_t(u)); // the wire is 8-bit; Latin-1 shows every byte
    }
    // The loop stops once the output reaches maxChars characters, so an escape can overshoot by a
    // few; whenever input was left over, the total byte count is appended.
    if (i < bytes.size())
        out += QStringLiteral("... (%1 bytes)").arg(bytes.size());
    return out;
}

void InputBuffer::append(const QByteArray& bytes) {
    buf_.append(bytes);
}

std::optional<QByteArray> InputBuffer::takeLine() {
    for (;;) {
        // The search starts at scan_ rather than pos_, so bytes already searched by earlier calls
        // are not searched again.
        const qsizetype lf = buf_.indexOf('\n', scan_);
        if (lf < 0) {
            scan_ = buf_.size();
            // Once more than maxLine_ unconsumed bytes have arrived with no LF, the line is
            // counted once as overlong, and its bytes are dropped as they come in until its LF
            // ends the discarding.
            if (!discarding_ && buf_.size() - pos_ > maxLine_) {
                discarding_ = true;
                ++overlong_;
            }
            if (discarding_)
                pos_ = scan_ = buf_.size();
            return std::nullopt;
        }
        const qsizetype start = pos_;
        pos_ = scan_ = lf + 1;
        // The LF that ends a discarded line only resets the state, and the loop goes on to the
        // next line.
        if (discarding_) {
            discarding_ = false;
            continue;
        }
        qsizetype end = lf;
        // Only one CR directly before the LF is removed; a bare LF also ends a line.
        if (end > start && buf_[end - 1] == '\r')
            --end;
        // A line that arrived whole, LF included, within one batch never sets discarding even when
        // it is too long; it is counted and skipped here instead.
        if (end - start > maxLine_) {
            ++overlong_;
            continue;
        }
        return buf_.mid(start, end - start);
    }
}

QByteArray InputBuffer::take(qsizetype n) {
    // Asking for more bytes than are buffered returns only what is there.
    n = qMin(n, available());
    QByteArray out = buf_.mid(pos_, n);
    pos_ += n;
    // scan_ is moved up so the next LF search does not start inside bytes that take has already
    // handed out.
    scan_ = qMax(scan_, pos_);
    return out;
}

void InputBuffer::compact() {
    if (pos_ == 0)
        return;
    buf_.remove(0, pos_);
    // Both offsets shift by the same amount, so a half-searched line keeps its resume point.
    scan_ -= pos_;
    pos_ = 0;
}

} // namespace sim
