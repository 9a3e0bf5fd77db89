/*
 * Tests the process-wide wire character set. SetWireCharacterSet accepts a name or alias of a set
 * usable on the wire and reports the canonical spelling. It refuses any other name and keeps the
 * set already in use. WireToText and TextToWire convert with the current set. A byte the set
 * leaves undefined reads as the C1 control of the same value, or otherwise as the private use
 * character U+F700 plus the byte. A character with no byte is sent as '?'. UnsendableCharacters
 * and UnsendableCharactersMessage find such characters before sending. The fixture restores the
 * default after each case, so the order of the tests does not matter.
 */
#include "common/WireCharset.h"
#include "common/Codec.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The set is process-wide: every case leaves the default behind for the next.
class WireCharset : public testing::Test {
protected:
    // ASSERT here marks the case failed if the default cannot be restored. Later cases would then
    // run on the wrong set.
    void TearDown() override { ASSERT_TRUE(SetWireCharacterSet(DefaultWireCharacterSet)); }
};

// Returns the bytes 0 to 255 in order, one of each.
QByteArray AllBytes() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// Aliases in any case, such as "CP1250" or "latin2", are accepted and reported under their
// canonical name.
TEST_F(WireCharset, EveryUsableSetCarriesEveryByteAsACharacterOfItsOwn) {
    const std::pair<QByteArray, QByteArray> names[] = {
        {"windows-1250", "windows-1250"}, {"windows-1251", "windows-1251"},
        {"windows-1252", "windows-1252"}, {"windows-1253", "windows-1253"},
        {"windows-1254", "windows-1254"}, {"windows-1255", "windows-1255"},
        {"windows-1256", "windows-1256"}, {"windows-1257", "windows-1257"},
        {"windows-1258", "windows-1258"}, {"ISO-8859-1", "ISO-8859-1"},
        {"ISO-8859-2", "ISO-8859-2"},     {"ISO-8859-5", "ISO-8859-5"},
        {"ISO-8859-7", "ISO-8859-7"},     {"ISO-8859-9", "ISO-8859-9"},
        {"ISO-8859-15", "ISO-8859-15"},   {"CP1250", "windows-1250"},
        {"cp1252", "windows-1252"},       {"Windows-1251", "windows-1251"},
        {"latin2", "ISO-8859-2"},         {"iso-8859-15", "ISO-8859-15"},
    };
    for (const auto& [name, canonical] : names) {
        SCOPED_TRACE(name.constData());
        ASSERT_TRUE(SetWireCharacterSet(name));
        EXPECT_EQ(WireCharacterSetName(), canonical);
        EXPECT_EQ(CanonicalWireCharacterSet(name), canonical);
        // A length of 256 shows that each byte became exactly one UTF-16 unit, none was dropped,
        // and none was merged with another. The round trip then shows that no two bytes share a
        // character.
        const QString text = WireToText(AllBytes());
        EXPECT_EQ(text.size(), 256);
        EXPECT_EQ(TextToWire(text), AllBytes());
        EXPECT_TRUE(UnsendableCharacters(text).isEmpty());
    }
}

// The default holds here only because each case's TearDown puts it back.
TEST_F(WireCharset, TheDefaultIsWindows1252) {
    EXPECT_EQ(WireCharacterSetName(), "windows-1252");
    const QString text = u"Fee: 5\u20AC \u2013 it\u2019s \u201Cdue\u201D"_s;
    // The literal is split before "due" so that 'd' and 'e' are not read as more hex digits of
    // \x93.
    const QByteArray bytes = "Fee: 5\x80 \x96 it\x92s \x93"
                             "due\x94";
    EXPECT_EQ(TextToWire(text), bytes);
    EXPECT_EQ(WireToText(bytes), text);
}

TEST_F(WireCharset, TextAndBytesInEachDirection) {
    const struct {
        QByteArray set;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"windows-1250", u"\u0141ucja Dvo\u0159\u00E1k"_s, "\xA3ucja Dvo\xF8\xE1k"},
        {"windows-1251", u"\u0417\u0434\u0440\u0430\u0432\u0441\u0442\u0432\u0443\u0439"_s,
         "\xC7\xE4\xF0\xE0\xE2\xF1\xF2\xE2\xF3\xE9"},
        {"ISO-8859-7", u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1"_s,
         "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"},
        {"ISO-8859-1", u"\u0080\u00E9"_s, "\x80\xE9"},
        // Bytes the set leaves undefined: the C1 control of the same value where the set has no
        // other use for it, else a private use character.
        {"windows-1252", u"\u0081\u008D\u008F\u0090\u009D"_s, "\x81\x8D\x8F\x90\x9D"},
        {"windows-1253", u"\uF7D2\uF7FF"_s, "\xD2\xFF"},
        {"ISO-8859-7", u"\uF7AE"_s, "\xAE"},
    };
    // Each set is switched to before its case, and both directions are checked on the same pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.constData());
        ASSERT_TRUE(SetWireCharacterSet(c.set));
        EXPECT_EQ(TextToWire(c.text), c.bytes);
        EXPECT_EQ(WireToText(c.bytes), c.text);
    }
}

// With windows-1252, "Łucja Łódź" lists Ł only once even though it appears twice, and lists it
// before ź, in order of first appearance. ó has the byte 0xF3, and each unsendable character
// becomes one '?'.
TEST_F(WireCharset, CharactersWithoutAByteAreFoundOnceAndSentAsQuestionMarks) {
    const struct {
        QByteArray set;
        QString text;
        QStringList unsendable;
        QByteArray wire;
    } cases[] = {
        {"windows-1252",
         u"\u0141ucja \u0141\u00F3d\u017A"_s,
         {u"\u0141"_s, u"\u017A"_s},
         "?ucja ?\xF3"
         "d?"},
        // A surrogate pair is one character; a lone surrogate is one, too.
        {"windows-1252", u"a\U0001F600\u0142\U0001F600"_s, {u"\U0001F600"_s, u"\u0142"_s}, "a???"},
        {"windows-1252", u"ab\xD83D"_s, {u"\xD83D"_s}, "ab?"},
        // 0x80 is the euro sign here, so nothing is left for the C1 control.
        {"windows-1252", u"\u0080\u20AC"_s, {u"\u0080"_s}, "?\x80"},
        // Only undefined bytes have stand-ins: 0x41 is the letter A.
        {"windows-1253", u"\uF741A"_s, {u"\uF741"_s}, "?A"},
        {"windows-1250", u"\u0141ucja Dvo\u0159\u00E1k"_s, {}, "\xA3ucja Dvo\xF8\xE1k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.constData());
        ASSERT_TRUE(SetWireCharacterSet(c.set));
        EXPECT_EQ(UnsendableCharacters(c.text), c.unsendable) << c.text.toStdString();
        EXPECT_EQ(TextToWire(c.text), c.wire) << c.text.toStdString();
    }
}

// Unsendable characters are named once each, separated by spaces, followed by the canonical name
// of the current set. The message is empty when every character can be sent.
TEST_F(WireCharset, TheMessageNamesTheCharactersAndTheSet) {
    EXPECT_EQ(UnsendableCharactersMessage(u"\u0142\u0151 and \u0142"_s),
              u"These characters cannot be sent to the classroom: \u0142 \u0151 (the classroom "
              u"uses windows-1252)."_s);
    EXPECT_EQ(UnsendableCharactersMessage(u"\u0141ucja"_s),
              u"These characters cannot be sent to the classroom: \u0141 (the classroom uses "
              u"windows-1252)."_s);
    EXPECT_TRUE(UnsendableCharactersMessage(u"Fee: 5\u20AC"_s).isEmpty());

    // The alias is reported as windows-1250 in the message, and Ł becomes sendable under it.
    ASSERT_TRUE(SetWireCharacterSet("cp1250"));
    EXPECT_TRUE(UnsendableCharactersMessage(u"\u0141ucja"_s).isEmpty());
    EXPECT_EQ(UnsendableCharactersMessage(u"\u2211"_s),
              u"These characters cannot be sent to the classroom: \u2211 (the classroom uses "
              u"windows-1250)."_s);
}

TEST_F(WireCharset, NamesTheClassroomCannotUseAreRefused) {
    const struct {
        QByteArray name;
        bool known;
    } cases[] = {
        {"klingon-1", false},
        {"", false},
        {"UTF-8", true},
        {"Shift_JIS", true},
        {"KOI8-R", true},
        {"cp1252//TRANSLIT", false},
        {QByteArray("cp1252\0x", 8), false},
    };
    // A set other than the default is chosen first, so a refusal that fell back to the default
    // would show up in the checks below.
    ASSERT_TRUE(SetWireCharacterSet("windows-1250"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.constData());
        EXPECT_FALSE(SetWireCharacterSet(c.name));
        EXPECT_TRUE(CanonicalWireCharacterSet(c.name).isEmpty());
        // IsKnownCharacterSet reports whether the name is a set known at all, even when it cannot
        // serve as the wire set.
        EXPECT_EQ(IsKnownCharacterSet(c.name), c.known);
        EXPECT_EQ(WireCharacterSetName(), "windows-1250");
        // ř still maps to 0xF8, the windows-1250 byte, so the refused name changed nothing.
        EXPECT_EQ(TextToWire(u"\u0159"_s), "\xF8");
    }
}

// The C library stands in where Qt has no converter for a set; both must read the bytes alike.
TEST(WireCharsetLibraries, QtAndIconvReadEverySetAlike) {
    // ICU reads this byte as the feminine ordinal, which the C library leaves undefined.
    const std::pair<QByteArray, int> differences[] = {{"windows-1253", 0xAA}};
    // Each set the wire can use is decoded byte by byte into a 256-character table by each
    // library. A set is skipped when either library gives no table.
    for (const QByteArray& name : WireCharacterSets()) {
        SCOPED_TRACE(name.constData());
        const QString qt = WireCharacterSetTable(name, CharsetLibrary::Qt);
        const QString iconv = WireCharacterSetTable(name, CharsetLibrary::Iconv);
        if (qt.isEmpty() || iconv.isEmpty())
            continue;
        ASSERT_EQ(qt.size(), 256);
        ASSERT_EQ(iconv.size(), 256);
        for (int value = 0; value < 256; ++value) {
            // Only the byte listed in the differences is skipped, and only for its own set.
            if (std::ranges::find(differences, std::pair(name, value)) != std::end(differences))
                continue;
            EXPECT_EQ(qt[value].unicode(), iconv[value].unicode()) << "byte " << value;
        }
    }
}

} // namespace
