#include "common/Codec.h"

#include "common/Errors.h"

#include <QCoreApplication>

#include <cctype>
#include <charconv>

void NextToken(QByteArray& line, const QByteArray& separator, QByteArray& token) {
    const qsizetype at = separator.isEmpty() ? -1 : line.indexOf(separator);
    if (at < 0) {
        token = line;
        line.clear();
        return;
    }
    token = line.left(at);
    line.remove(0, at + separator.size());
}

QByteArray NextToken(QByteArray& line, const QByteArray& separator) {
    QByteArray token;
    NextToken(line, separator, token);
    return token;
}

QByteArray FrameMessage(const QByteArray& body) {
    return MessageMarker + FieldSeparator + body;
}

QByteArray JoinFields(std::initializer_list<QByteArray> fields) {
    QByteArray body;
    bool first = true;
    for (const QByteArray& field : fields) {
        if (!first)
            body += FieldSeparator;
        body += field;
        first = false;
    }
    return body;
}

QByteArray TrimBlanks(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

namespace {

bool ParseInt(const QByteArray& text, int& value) {
    const char* first = text.constData();
    const char* last = first + text.size();
    // One sign at most: from_chars takes a minus, so a plus is only skipped before a digit.
    if (first != last && *first == '+')
        ++first;
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) ||
                           (*first == '-' && first == text.constData())))
        return false;
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

// A decimal number as text: sign, digits, an optional fraction and exponent. Only its value
// being zero or not matters for a boolean. from_chars reads the same under every locale (the
// user's decimal comma must not change what the wire says) and takes no hexadecimal in this form;
// the character check keeps out "inf" and "nan".
bool ParseNumber(const QByteArray& text, bool& isZero) {
    const char* first = text.constData();
    const char* last = first + text.size();
    for (const char* c = first; c != last; ++c)
        if (!(std::isdigit(static_cast<unsigned char>(*c)) || *c == '+' || *c == '-' || *c == '.' ||
              *c == 'e' || *c == 'E'))
            return false;
    // from_chars takes a minus but no plus in front.
    if (last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (first == last || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return false;
    // Out of range means too large or too small to hold, never zero itself.
    isZero = ec == std::errc() && value == 0.0;
    return true;
}

} // namespace

int WireToInt(const QByteArray& text) {
    int value = 0;
    if (!ParseInt(text, value))
        throw ConversionError(
            QCoreApplication::translate("Codec", "'%1' is not a valid integer value")
                .arg(WireToText(text)));
    return value;
}

bool WireToBool(const QByteArray& text) {
    const QByteArray trimmed = TrimBlanks(text);
    bool isZero = false;
    if (ParseNumber(trimmed, isZero))
        return !isZero;
    const QByteArray word = trimmed.toUpper();
    if (word == "TRUE")
        return true;
    if (word == "FALSE")
        return false;
    throw ConversionError(QCoreApplication::translate("Codec", "'%1' is not a valid boolean value")
                              .arg(WireToText(text)));
}

QByteArray BoolToWire(bool value) {
    return value ? QByteArrayLiteral("-1") : QByteArrayLiteral("0");
}
