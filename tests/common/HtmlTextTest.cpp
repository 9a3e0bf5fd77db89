/*
 * Checks HtmlEscaped by reading its output back with QXmlStreamReader, both as element text and as
 * a single-quoted attribute, so a strict parser must accept it and return the original text.
 * Characters a page may not hold, such as controls, lone surrogate halves and noncharacters,
 * become U+FFFD. Line breaks are replaced too, unless HtmlLineBreaks::Keep is passed.
 */
#include "common/HtmlText.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a strict reader makes of `escaped` as the text of an element and as an attribute value in
// single quotes, or nothing when it rejects the document.
std::pair<QString, QString> ReadBack(const QString& escaped) {
    // One document places the same escaped text in both spots, so a single parse checks both.
    QXmlStreamReader reader(u"<p title='"_s + escaped + u"'>"_s + escaped + u"</p>"_s);
    // Any reader error returns the empty pair, which fails every comparison with a non-empty
    // expectation.
    if (!reader.readNextStartElement())
        return {};
    const QString attribute = reader.attributes().value(u"title"_s).toString();
    const QString text = reader.readElementText();
    if (reader.hasError())
        return {};
    return {attribute, text};
}

TEST(HtmlEscaped, TextReadsBackAsTheSameTextInAnElementAndInAnAttribute) {
    // The entity case proves that existing entities are escaped again rather than passed through:
    // &amp; reads back as &amp;.
    const QString cases[] = {
        u"<b>bold</b> & <script>alert(1)</script>"_s,
        u"it's \"quoted\" ' onmouseover='x"_s,
        u"&amp; stays as written, &#39; too"_s,
        u"Zo\u00EB, \u65E5\u672C, \U0001F600 and a\ttab"_s,
    };
    for (const QString& text : cases) {
        const QString escaped = HtmlEscaped(text);
        EXPECT_FALSE(escaped.contains(u'<') || escaped.contains(u'>') || escaped.contains(u'"') ||
                     escaped.contains(u'\''))
            << escaped.toStdString();
        const auto [attribute, element] = ReadBack(escaped);
        EXPECT_EQ(element, text) << escaped.toStdString();
        // A tab in an attribute reads back as a space, as the reader normalises attributes.
        EXPECT_EQ(attribute, QString(text).replace(u'\t', u' ')) << escaped.toStdString();
    }
}

TEST(HtmlEscaped, CharactersNoPageMayHoldBecomeTheReplacementCharacter) {
    // The halves appear out of order and one trails alone; each unpaired half becomes one
    // replacement character.
    const QChar lowHalf(char16_t(0xDE00));
    const QChar highHalf(char16_t(0xD83D));
    const std::pair<QString, QString> cases[] = {
        {u"a\u0000b\u0001c\u001Bd"_s, u"a\uFFFDb\uFFFDc\uFFFDd"_s},
        {u"del\u007F, next line\u0085, csi\u009B"_s, u"del\uFFFD, next line\uFFFD, csi\uFFFD"_s},
        {u"line\nbreak\r\n"_s, u"line\uFFFDbreak\uFFFD\uFFFD"_s},
        {u"x"_s + lowHalf + highHalf + u"y"_s + highHalf, u"x\uFFFD\uFFFDy\uFFFD"_s},
        {u"not a character: \uFFFE\uFFFF"_s, u"not a character: \uFFFD\uFFFD"_s},
    };
    for (const auto& [text, expected] : cases) {
        const QString escaped = HtmlEscaped(text);
        EXPECT_EQ(escaped, expected) << text.toStdString();
        EXPECT_EQ(ReadBack(escaped).second, expected) << "a strict reader rejects the page";
    }
}

TEST(HtmlEscaped, KeepsLineBreaksOnlyWhereAskedAndStillReplacesOtherControls) {
    EXPECT_EQ(HtmlEscaped(u"one\ntwo\r\nthree\u0007<"_s, HtmlLineBreaks::Keep),
              u"one\ntwo\r\nthree\uFFFD&lt;"_s);
    EXPECT_EQ(HtmlEscaped(u"one\ntwo"_s), u"one\uFFFDtwo"_s);
}

} // namespace
