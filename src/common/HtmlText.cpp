/*
 * Escapes a UTF-16 string for HTML one code unit at a time. Markup characters become entities and
 * units that cannot appear in a page become U+FFFD.
 */
#include "common/HtmlText.h"

QString HtmlEscaped(QStringView text, HtmlLineBreaks lineBreaks) {
    const bool keepBreaks = lineBreaks == HtmlLineBreaks::Keep;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A valid surrogate pair is copied whole and the index skips its low half. A lone half
        // falls through to the replacement branch below.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2);
            ++i;
        } else if (u == u'&') {
            out += QStringLiteral("&amp;");
        } else if (u == u'<') {
            out += QStringLiteral("&lt;");
        } else if (u == u'>') {
            out += QStringLiteral("&gt;");
        } else if (u == u'"') {
            out += QStringLiteral("&quot;");
        } else if (u == u'\'') {
            out += QStringLiteral("&#39;");
        } else if (u == u'\t' || (keepBreaks && (u == u'\n' || u == u'\r'))) {
            out += QChar(u);
        } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || QChar::isSurrogate(u) || u == 0xFFFE ||
                   u == 0xFFFF) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += QChar(u);
        }
    }
    return out;
}
