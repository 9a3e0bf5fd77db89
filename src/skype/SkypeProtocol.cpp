/*
 * Cuts reply texts into tokens, strips copy-data down to its text, and reads numeric tokens with a
 * fallback.
 */
#include "skype/SkypeProtocol.h"

#include "common/Codec.h"
#include "common/Errors.h"

#include <cstring>

QByteArray CutToken(QByteArray& text, const char* delimiters) {
    const auto isDelimiter = [delimiters](char c) {
        // strchr also finds the string's terminating zero, so without the first test a zero byte
        // in the text would count as a delimiter.
        return c != '\0' && std::strchr(delimiters, c) != nullptr;
    };
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size && isDelimiter(text[at]))
        ++at;
    const qsizetype begin = at;
    while (at < size && !isDelimiter(text[at]))
        ++at;
    QByteArray token = text.mid(begin, at - begin);
    while (at < size && isDelimiter(text[at]))
        ++at;
    // Example: "  GET USER" gives the token GET and leaves USER in text.
    text.remove(0, at);
    return token;
}

QByteArray DecodeCopyData(const QByteArray& data) {
    const qsizetype end = data.indexOf('\0');
    return end < 0 ? data : data.left(end);
}

int TokenToInt(const QByteArray& token, int fallback) {
    try {
        return WireToInt(token);
    } catch (const ConversionError&) {
        return fallback;
    }
}
