/*
 * Tests the chat helpers that need no window or link: packing lines into one wire field, building
 * outbound bodies, and splitting and parsing inbound chat lines into headers and speech texts.
 * They also cover whole-word name matching, the colour table and RTF export. RTF export is also
 * checked end to end: a document is written to a temporary file and read back through the external
 * unrtf program, whose HTML output ReadWithUnrtf turns into one string per paragraph. Most tests
 * are tables of cases run in a loop, with each failure tagged by its input.
 */
#include "QtPrinters.h"
#include "chat/ChatColors.h"
#include "chat/ChatMessages.h"
#include "chat/RtfWriter.h"
#include "common/Errors.h"
#include "common/PackLines.h"
#include "common/SafeFile.h"
#include "common/WireCharset.h"
#include "common/WireColor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>
namespace {

// Lines are joined with 0xC0. A line containing a byte at or below the space, or 0xC0 itself, is
// wrapped in one space on each side, and only its spaces are doubled. So " lead" becomes space +
// two spaces + "lead" + space. A lone empty line becomes two spaces, while an empty line among
// others stays empty.
TEST(PackLines, PacksLinesOneFieldJoinedByC0) {
    const struct {
        QByteArrayList lines;
        QByteArray field;
    } cases[] = {
        {{}, ""},
        {{""}, "  "}, // a single empty line must not look like no lines at all
        {{"hello"}, "hello"},
        {{"a", "x y"}, "a\xC0 x  y "},
        {{"", ""}, "\xC0"},
        {{"a", "", "b"},
         "a\xC0\xC0"
         "b"},
        {{" lead", "trail "}, "   lead \xC0 trail   "},
        {{"a\xC0z"}, " a\xC0z "}, // the joining byte itself is quoted, not escaped
        {{"tab\there", "x\x01y"}, " tab\there \xC0 x\x01y "},
        {{"!~\x7F\xE9\xFF"}, "!~\x7F\xE9\xFF"}, // nothing above the space quotes a line but 0xC0
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackLines(c.lines), c.field) << c.lines.join('|').toStdString();
}

// Only the exact target "ALL" gives the public body "2$$$colour$$$flag$$$text". Every other
// target, "all" included, gives code 13 with the target inserted. Audio true is written as -1 and
// false as 0, and the text is copied unchanged.
TEST(ChatMessageBody, AllIsPublicAnythingElsePrivate) {
    const struct {
        QByteArray target;
        std::int32_t colour;
        bool audio;
        QByteArray text;
        QByteArray body;
    } cases[] = {
        {"ALL", 128, false, "hello", "2$$$128$$$0$$$hello"},
        {"ALL", SystemColorToWire(8), true, "hi", "2$$$-2147483640$$$-1$$$hi"},
        {"Tom Reed", 255, true, "a\xC0 x  y ", "13$$$Tom Reed$$$255$$$-1$$$a\xC0 x  y "},
        {"all", 128, false, "hi", "13$$$all$$$128$$$0$$$hi"}, // letter case counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatMessageBody(c.target, c.colour, c.audio, c.text), c.body);
}

// The text is split at each 0xC0 until only blanks or control bytes remain. For example,
// "x\xC0\xC0y\xC0 " gives "x", "" and "y": the trailing " " piece is dropped. Text that is all
// blank yields no pieces.
TEST(ChatPieces, CutAtC0WhileSomethingNotBlankFollows) {
    const struct {
        QByteArray text;
        QByteArrayList pieces;
    } cases[] = {
        {"", {}},
        {" \t\x01", {}},
        {"Hello", {"Hello"}},
        {"x\xC0\xC0y\xC0 ", {"x", "", "y"}},
        {"x\xC0\xC0", {"x", ""}},
        {"\xC0x", {"", "x"}},
        {"a$$$b\xC0 c ", {"a$$$b", " c "}}, // "$$$" is text; blanks inside a piece stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChatPieces(c.text), c.pieces) << c.text.toStdString();
}

// A chat line as it leaves the line parse: the sender and the fields after the code.
CommLine ChatLine(const QByteArray& first, const QByteArray& last, const QByteArray& rest) {
    // Every line built here carries code 2, including the one passed to ParsePrivateChatMessage.
    return CommLine{first, last, 2, rest};
}

TEST(InboundChat, FieldsHeadersAndSpeechTexts) {
    // The flag field " -1 " has blanks around it and still reads as audio on.
    const InboundChat pub = ParseChatMessage(ChatLine("F", "L", "255$$$ -1 $$$good\xC0morning"));
    EXPECT_EQ(pub.senderFirst, QStringLiteral("F"));
    EXPECT_EQ(pub.senderLast, QStringLiteral("L"));
    EXPECT_EQ(pub.colour, 255);
    EXPECT_TRUE(pub.audio);
    EXPECT_EQ(pub.pieces, QStringList({QStringLiteral("good"), QStringLiteral("morning")}));
    // Public speech puts a space before each piece, giving " good morning". Private speech joins
    // the pieces with nothing between them.
    EXPECT_EQ(ChatSpeechText(pub.pieces), QStringLiteral(" good morning"));
    EXPECT_EQ(PrivateChatSpeechText(pub.pieces), QStringLiteral("goodmorning"));
    EXPECT_EQ(ChatHeader(false, pub), QStringLiteral("[Audio from F L]"));
    EXPECT_EQ(ChatHeader(true, pub), QStringLiteral("[Audio from F L in private]"));
    InboundChat quiet = pub;
    quiet.audio = false;
    EXPECT_EQ(ChatHeader(false, quiet), QStringLiteral("[F L]"));
    EXPECT_EQ(ChatHeader(true, quiet), QStringLiteral("[F L in private]"));

    // For a private line the recipient comes first. "$$$" after the flag is part of the text, so
    // "hi$$$there" stays one piece.
    const InboundChat priv = ParsePrivateChatMessage(
        ChatLine("Teacher", "Lee", "Tom Reed$$$-2147483640$$$False$$$hi$$$there"));
    EXPECT_EQ(priv.recipient, QStringLiteral("Tom Reed"));
    EXPECT_EQ(priv.colour, SystemColorToWire(8));
    EXPECT_FALSE(priv.audio);
    EXPECT_EQ(priv.pieces, QStringList({QStringLiteral("hi$$$there")}));
    EXPECT_EQ(PrivateChatHeader(priv), QStringLiteral("[Teacher Lee to Tom Reed in private]"));
    InboundChat spoken = priv;
    spoken.audio = true;
    EXPECT_EQ(PrivateChatHeader(spoken),
              QStringLiteral("[Audio Teacher Lee to Tom Reed in private]"));

    // The first name is trimmed, then compared case-sensitively to exactly "Teacher".
    for (const char* first : {"Teacher", " Teacher\t"})
        EXPECT_TRUE(FromTeacher(first)) << first;
    for (const char* first : {"teacher", "Teachers", "Tea cher", ""})
        EXPECT_FALSE(FromTeacher(first)) << first;
}

// Each failure throws ConversionError, whose text quotes the offending field. An empty field
// fails, and so does 4294967295, which does not fit a signed 32-bit value.
TEST(InboundChat, BadColourOrFlagRaisesTheConversionError) {
    const struct {
        QByteArray rest;
        const char* error;
    } cases[] = {
        {"red$$$0$$$hi", "'red' is not a valid integer value"},
        {"$$$0$$$hi", "'' is not a valid integer value"},
        {"4294967295$$$0$$$hi", "'4294967295' is not a valid integer value"},
        {"255$$$yes$$$hi", "'yes' is not a valid boolean value"},
    };
    for (const auto& c : cases) {
        try {
            ParseChatMessage(ChatLine("F", "L", c.rest));
            ADD_FAILURE() << c.rest.constData();
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Text(), c.error);
        }
    }
}

// Matching ignores case in any script and needs whole words. A letter or digit touching the name,
// ASCII or not, breaks the match, as in "Ann2" or "éAnn", while dashes and punctuation do not. The
// name is trimmed, and an empty name matches nothing.
TEST(MentionsName, WholeWordsWithoutCaseInAnyScript) {
    const struct {
        const char* text; // UTF-8
        const char* name;
        bool mentioned;
    } cases[] = {
        {"Ann, look", "Ann", true},
        {"hi ann", "Ann", true},
        {"ANN?", "Ann", true},
        {"annual", "Ann", false},
        {"Joann", "Ann", false},
        {"", "Ann", false},
        {"anything", "", false},
        {"x Ann", " Ann ", true},
        {"Ann2", "Ann", false},
        {"bonjour \u00e9mile", "\u00c9mile", true},
        {"\u00c9MILE!", "\u00e9mile", true},
        {"\u00c9milie", "\u00c9mile", false},
        {"\u0430\u043d\u043d\u0430, \u043f\u0440\u0438\u0432\u0435\u0442",
         "\u0410\u043d\u043d\u0430", true},
        {"\u0410\u043d\u043d\u0430\u0431\u0435\u043b\u044c", "\u0410\u043d\u043d\u0430", false},
        {"\u00e9Ann", "Ann", false}, // a letter outside ASCII still joins the word
        {"\u2014Ann\u2014", "Ann", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MentionsName(QString::fromUtf8(c.text), QString::fromUtf8(c.name)), c.mentioned)
            << c.text << " / " << c.name;
}

// The wire order puts red in the low byte: Red is 0x0000FF and Blue is 0xFF0000.
TEST(ChatColors, StandardExtendedAndSystemColoursWithTheirWireValues) {
    const std::span<const NamedWireColor> colours = ChatColors();
    auto wireOf = [&](const char* name) -> std::optional<std::int32_t> {
        for (const NamedWireColor& c : colours)
            if (QByteArray(c.name) == name)
                return c.wire;
        return std::nullopt;
    };
    EXPECT_EQ(wireOf("Maroon"), DefaultChatColor);
    EXPECT_EQ(DefaultChatColor, 128);
    EXPECT_EQ(wireOf("Red"), 0x0000FF);
    EXPECT_EQ(wireOf("Blue"), 0xFF0000);
    EXPECT_EQ(wireOf("Sky Blue"), 0xF0CAA6);
    EXPECT_EQ(wireOf("Window Text"), -2147483640);
    EXPECT_EQ(wireOf("Menu Bar"), -2147483618);
    // No two entries share a wire value, and everything past the first twenty is a system colour.
    for (size_t i = 0; i < colours.size(); ++i) {
        // IsSystemColor must be true for exactly the entries from index 20 on.
        EXPECT_EQ(IsSystemColor(colours[i].wire), i >= 20) << colours[i].name;
        for (size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_NE(colours[i].wire, colours[j].wire) << colours[i].name;
    }
}

// The RTF of a document with one paragraph per line, a line of the transcript.
QByteArray RtfOf(const QStringList& lines, const QTextCharFormat& format = {}) {
    QTextDocument document;
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i], format);
    }
    return DocumentToRtf(document);
}

// The text of an RTF file as unrtf reads it, one string per paragraph. unrtf writes HTML: <br>
// ends a paragraph, other tags only style, and characters beyond ASCII come as entities, a
// surrogate pair as two of them.
QStringList ReadWithUnrtf(const QString& path) {
    QProcess unrtf;
    unrtf.start("unrtf", {"--html", path});
    EXPECT_TRUE(unrtf.waitForFinished(20000)) << "unrtf did not finish";
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Adding 6 skips the "<body>" tag itself.
    const qsizetype begin = html.indexOf("<body>") + 6;
    const QString body = html.mid(begin, html.indexOf("</body>") - begin);

    // Starts with one empty string, so text before the first <br> has a line to go into.
    QStringList lines{QString()};
    for (qsizetype i = 0; i < body.size();) {
        if (body[i] == '<') {
            const qsizetype end = body.indexOf('>', i);
            if (body.mid(i + 1, end - i - 1) == "br")
                lines << QString();
            i = end + 1;
        } else if (body[i] == '&') {
            const qsizetype end = body.indexOf(';', i);
            const QString entity = body.mid(i + 1, end - i - 1);
            if (entity.startsWith('#')) {
                // Each numeric entity becomes one UTF-16 unit, so a surrogate pair sent as two
                // entities rebuilds the original character.
                lines.back() += QChar(char16_t(entity.mid(1).toUInt()));
            } else {
                QTextDocument named; // Qt knows the HTML names
                named.setHtml('&' + entity + ';');
                lines.back() += named.firstBlock().text(); // keeps a no-break space as it is
            }
            i = end + 1;
        } else {
            // Newlines in unrtf's output are layout only; paragraph breaks come only from <br>.
            if (body[i] != '\n')
                lines.back() += body[i];
            ++i;
        }
    }
    // The final paragraph's <br> leaves an empty string at the end, which is removed here.
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(RtfWriter, CharactersBeyondTheCodePageReadBackWithWhatFollowsThem) {
    // Every character the default wire set carries above ASCII, undefined bytes' stand-ins too.
    const QString wire = WireCharacterSetTable(DefaultWireCharacterSet, CharsetLibrary::Qt);
    // The table must cover all 256 byte values before its upper half, from 0x80 on, is used as a
    // test line.
    ASSERT_EQ(wire.size(), 256);
    const QStringList lines = {
        "Fee: 5€ – it's “due” today",
        "Łucja: ok 😀 thanks",
        "Œ Š Ž ™ — ‚ƒ end",
        wire.mid(0x80),
    };
    QTextCharFormat boldRed; // inside a bold, coloured run, as in the transcript
    boldRed.setFontWeight(QFont::Bold);
    boldRed.setForeground(QColor(255, 0, 0));

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("lesson.rtf");
    WriteWholeFile(path, RtfOf(lines, boldRed));
    EXPECT_EQ(ReadWithUnrtf(path), lines);
}

TEST(RtfWriter, CodePageByteWhereThereIsOneElseCodePointWithQuestionMark) {
    const struct {
        const char* text;
        QByteArray rtf;
    } cases[] = {
        {"5€", "5\\'80"},
        {"caf\u00e9\u00a0“x”", "caf\\'e9\\'a0\\'93x\\'94"},
        {"Łucja", "\\u321\\'3fucja"},
        {"\u0081", "\\u129\\'3f"}, // a byte the code page leaves undefined
        {"😀!", "\\u-10179\\'3f\\u-8704\\'3f!"},
    };
    for (const auto& c : cases) {
        const QByteArray rtf = RtfOf({c.text});
        // The run must follow a space that ends a control word and come just before \par and the
        // closing brace, so the case text is the whole last paragraph.
        EXPECT_TRUE(rtf.contains(' ' + c.rtf + "\\par\n}")) << c.text << '\n' << rtf.constData();
    }
}

} // namespace
