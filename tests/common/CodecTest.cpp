/*
 * Checks the wire codec on its own: cutting a line at a separator, framing a body behind the
 * marker, and reading and writing integers, booleans and 8-bit text. It also checks how error
 * texts are ended with a full stop. Rejected input is expected to raise ConversionError with a
 * fixed text that quotes the input.
 */
#include "common/Codec.h"
#include "common/Errors.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct TokenCase {
    QByteArray line;
    QByteArray separator;
    QByteArray token;
    QByteArray rest;
};

TEST(NextToken, CutsAtTheFirstSeparator) {
    // The first separator wins: in x$$$$ the first three dollars cut, leaving one as the rest.
    // With no separator, the whole line is the token and the rest is empty.
    const TokenCase cases[] = {
        {"", "$$$", "", ""},
        {"x$$$$", "$$$", "x", "$"},
        {"a$$$$$$b", "$$$", "a", "$$$b"},
        {"a$$$b$$$", "$$$", "a", "b$$$"},
        {"b$$$", "$$$", "b", ""},
        {"no separator", "$$$", "no separator", ""},
        {"$$$starts", "$$$", "", "starts"},
        {"Ann Lee Smith", " ", "Ann", "Lee Smith"},
        {"one\xC0two", "\xC0", "one", "two"},
        {QByteArray("\x00$$$\xFF", 5), "$$$", QByteArray("\x00", 1), "\xFF"},
    };
    for (const TokenCase& c : cases) {
        QByteArray line = c.line;
        // Preset so that even an empty line must overwrite the token.
        QByteArray token = "stale";
        NextToken(line, c.separator, token);
        EXPECT_EQ(token, c.token) << c.line.toHex().constData();
        EXPECT_EQ(line, c.rest) << c.line.toHex().constData();
    }
}

TEST(NextToken, WalksALineFieldByField) {
    // The one-argument form cuts at $$$ and returns the token; the empty field between two
    // separators comes back as an empty token.
    QByteArray line = "a$$$$$$b";
    EXPECT_EQ(NextToken(line), "a");
    EXPECT_EQ(NextToken(line), "");
    EXPECT_EQ(NextToken(line), "b");
    EXPECT_TRUE(line.isEmpty());
}

TEST(FrameMessage, PutsTheMarkerFirst) {
    EXPECT_EQ(FrameMessage(""), QByteArray("\xC2\xC3\xC4$$$"));
    // The marker's three bytes plus the three-byte separator make 6.
    EXPECT_EQ(FrameMessage("").size(), 6);
    EXPECT_EQ(FrameMessage(JoinFields({"16", "2"})), QByteArray("\xC2\xC3\xC4$$$16$$$2"));
    // A framed line taken apart again yields the marker, then the body.
    QByteArray line = FrameMessage("");
    EXPECT_EQ(NextToken(line), MessageMarker);
    EXPECT_TRUE(line.isEmpty());
}

TEST(WireValues, IntegersAreDecimalText) {
    // Strict decimal text: one optional sign, no blanks, no hex or fraction, and within the 32-bit
    // range, so 2147483648 is rejected.
    const std::pair<QByteArray, int> valid[] = {{"0", 0},
                                                {"22", 22},
                                                {"-5", -5},
                                                {"+7", 7},
                                                {"2147483647", 2147483647},
                                                {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : valid)
        EXPECT_EQ(WireToInt(text), value) << text.constData();

    const QByteArray invalid[] = {"",    " 5",  "5 ",  "abc", "1.5", "2147483648", "0x10", "-",
                                  "12a", "+-5", "++5", "-+5", "--5", "+",          "+ 5"};
    for (const QByteArray& text : invalid) {
        try {
            WireToInt(text);
            ADD_FAILURE() << "accepted " << text.constData();
        } catch (const ConversionError& error) {
            EXPECT_EQ(
                error.Text(),
                QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
        }
    }
}

TEST(WireValues, BooleansAreNumbersOrWords) {
    // Any number is read, nonzero as true and zero as false, even one that overflows as -1e999
    // does. The words true and false match in the letter cases shown, and blanks and control bytes
    // around a value are ignored. Yet nan, inf, hex and single letters are refused.
    const std::pair<QByteArray, bool> valid[] = {{"-1", true},
                                                 {"1", true},
                                                 {"2", true},
                                                 {"0", false},
                                                 {"0.0", false},
                                                 {"0.5", true},
                                                 {"+0", false},
                                                 {".5", true},
                                                 {"-1e999", true},
                                                 {"1e-999", true},
                                                 {"TRUE", true},
                                                 {"true", true},
                                                 {"False", false},
                                                 {" -1\t", true},
                                                 {"\x01"
                                                  "0\r",
                                                  false}};
    for (const auto& [text, value] : valid)
        EXPECT_EQ(WireToBool(text), value) << text.toHex().constData();

    const QByteArray invalid[] = {"yes", "", "  ", "nan", "inf", "0x1", "T", "+-1", "1,5", "-"};
    for (const QByteArray& text : invalid) {
        try {
            WireToBool(text);
            ADD_FAILURE() << "accepted " << text.constData();
        } catch (const ConversionError& error) {
            EXPECT_EQ(
                error.Text(),
                QStringLiteral("'%1' is not a valid boolean value").arg(QString::fromLatin1(text)));
        }
    }
    // true goes out as -1, as the permission and switch bodies in MessagesTest show.
    EXPECT_EQ(BoolToWire(true), "-1");
    EXPECT_EQ(BoolToWire(false), "0");
}

TEST(WireValues, DecimalsReadTheSameUnderADecimalCommaLocale) {
    // Qt switches the C library to the user's locale; a German teacher's decimal comma must not
    // change what the wire says. The build compiles the locale into a folder of the tests' own.
    const QString locales = QStringLiteral(TEST_LOCALES_DIR);
    if (!QFileInfo::exists(locales + QStringLiteral("/de_DE.UTF-8/LC_NUMERIC")))
        GTEST_SKIP() << "the build could not compile a German locale (no localedef)";
    qputenv("LOCPATH", locales.toLocal8Bit());
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (switched) {
        EXPECT_TRUE(WireToBool("0.5"));
        EXPECT_FALSE(WireToBool("0.0"));
        EXPECT_FALSE(WireToBool("-0e5"));
        // A comma is no decimal point on the wire, whatever the locale.
        EXPECT_THROW(WireToBool("0,5"), ConversionError);
    }
    // Restored before either skip, so the locale and LOCPATH do not leak into later tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    qunsetenv("LOCPATH");
    if (!switched)
        GTEST_SKIP() << "the German locale does not load";
}

TEST(WireValues, EightBitTextRoundTrips) {
    // Every byte value from 0 to 255 must survive the trip to text and back.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(TextToWire(WireToText(all)), all);
}

TEST(ErrorText, FullStopOnlyAfterCharactersAboveTheFullStop) {
    // A full stop is added only when the last character's code is above that of the full stop. The
    // slash is above it, so path/ gains one; the exclamation mark, the closing bracket and the
    // full stop itself are not. Empty text stays empty.
    const std::pair<QString, QString> cases[] = {
        {"Connection Closed Gracefully.", "Connection Closed Gracefully."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Authentication Failed!", "Authentication Failed!"},
        {"Socket Error # 111\nConnection refused", "Socket Error # 111\nConnection refused."},
        {"(done)", "(done)"},
        {"path/", "path/."},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(WithFullStop(text), shown) << text.toStdString();
}

} // namespace
