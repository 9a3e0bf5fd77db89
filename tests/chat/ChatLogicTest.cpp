#include "chat/ChatColors.h"
#include "chat/ChatMessages.h"
#include "common/Errors.h"
#include "common/PackLines.h"
#include "common/WireColor.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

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

TEST(InboundChat, FieldsHeadersAndSpeechTexts) {
    const InboundChat pub = ParseChatMessage("255$$$ -1 $$$good\xC0morning");
    EXPECT_EQ(pub.colour, 255);
    EXPECT_TRUE(pub.audio);
    EXPECT_EQ(pub.pieces, QByteArrayList({"good", "morning"}));
    EXPECT_EQ(ChatSpeechText(pub.pieces), " good morning");
    EXPECT_EQ(PrivateChatSpeechText(pub.pieces), "goodmorning");

    const InboundChat priv = ParsePrivateChatMessage("Tom Reed$$$-2147483640$$$False$$$hi$$$there");
    EXPECT_EQ(priv.recipient, "Tom Reed");
    EXPECT_EQ(priv.colour, SystemColorToWire(8));
    EXPECT_FALSE(priv.audio);
    EXPECT_EQ(priv.pieces, QByteArrayList({"hi$$$there"}));

    EXPECT_EQ(ChatHeader(2, false, "F", "L"), "[F L]");
    EXPECT_EQ(ChatHeader(2, true, "F", "L"), "[Audio from F L]");
    EXPECT_EQ(ChatHeader(12, false, "F", "L"), "[F L in private]");
    EXPECT_EQ(ChatHeader(12, true, "F", "L"), "[Audio from F L in private]");
    EXPECT_EQ(PrivateChatHeader(false, "Teacher", "Lee", "Tom Reed"),
              "[Teacher Lee to Tom Reed in private]");
    EXPECT_EQ(PrivateChatHeader(true, "Teacher", "Lee", "Tom Reed"),
              "[Audio Teacher Lee to Tom Reed in private]");

    for (const char* first : {"Teacher", " Teacher\t"})
        EXPECT_TRUE(FromTeacher(first)) << first;
    for (const char* first : {"teacher", "Teachers", "Tea cher", ""})
        EXPECT_FALSE(FromTeacher(first)) << first;
}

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
            ParseChatMessage(c.rest);
            ADD_FAILURE() << c.rest.constData();
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Text(), c.error);
        }
    }
}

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
        EXPECT_EQ(IsSystemColor(colours[i].wire), i >= 20) << colours[i].name;
        for (size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_NE(colours[i].wire, colours[j].wire) << colours[i].name;
    }
}

} // namespace
