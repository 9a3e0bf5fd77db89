// The message tables of the three links, without a window, a socket or an event loop: each
// inbound line as it is taken apart (including the lines that are dropped or raise), and each
// outbound body byte for byte.

#include "QtPrinters.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/NameServerMessages.h"
#include "common/PackLines.h"
#include "common/WireCharset.h"

#include <gtest/gtest.h>

namespace {

// The three-byte marker that begins a framed line; the cases build lines as M, then $$$, then the
// body.
const QByteArray M = QByteArrayLiteral("\xC2\xC3\xC4");

TEST(NameServerMessages, LinesAreCutIntoCodeAndRestOrDropped) {
    struct Case {
        QByteArray line;
        std::optional<int> code; // nullopt: dropped
        QByteArray rest;
    };
    // A line is kept only when it starts with M and its code field is strict decimal text; the
    // rest after the code is returned untouched, blanks and all. The line with " 1" is dropped
    // because the blank makes the code invalid, and a line without M is dropped whatever it holds.
    const Case cases[] = {
        {M + "$$$0", 0, ""},
        {M + "$$$1$$$Biology$$$ Chemistry ", 1, "Biology$$$ Chemistry "},
        {M + "$$$-7$$$x", -7, "x"},
        {M + "$$$42", 42, ""}, // unknown codes are the caller's to ignore
        {M + "$$$x$$$Biology", std::nullopt, ""},
        {M + "$$$", std::nullopt, ""},
        {M + "$$$ 1", std::nullopt, ""},
        {"0$$$1", std::nullopt, ""},
        {M, std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<NameServerLine> parsed = ParseNameServerLine(c.line);
        ASSERT_EQ(parsed.has_value(), c.code.has_value()) << c.line.toHex().constData();
        if (parsed) {
            EXPECT_EQ(parsed->code, *c.code);
            EXPECT_EQ(parsed->rest, c.rest);
        }
    }
}

TEST(NameServerMessages, CourseListRosterAndSingleFields) {
    // Course names keep their blanks. A trailing empty field is dropped but a leading one is kept,
    // and empty text gives no courses.
    EXPECT_EQ(ParseCourseList("Biology$$$ Chemistry "), QByteArrayList({"Biology", " Chemistry "}));
    EXPECT_EQ(ParseCourseList("Biology$$$"), QByteArrayList({"Biology"}));
    EXPECT_EQ(ParseCourseList("$$$Art"), QByteArrayList({"", "Art"}));
    EXPECT_EQ(ParseCourseList(""), QByteArrayList());

    // Fields are taken in first-name, last-name pairs; an odd last field becomes a name with an
    // empty last name.
    const QList<PersonName> roster = ParseRoster("Tom$$$Reed$$$ Mia $$$Reed$$$Odd");
    ASSERT_EQ(roster.size(), 3);
    EXPECT_EQ(roster[1].first, " Mia ");
    EXPECT_EQ(roster[1].last, "Reed");
    EXPECT_EQ(roster[2].first, "Odd");
    EXPECT_EQ(roster[2].last, "");
    EXPECT_TRUE(ParseRoster("").isEmpty());

    // The single-field readers return the first field and ignore the rest.
    EXPECT_EQ(ParseSkypeAccount("ann.lee$$$extra"), "ann.lee");
    EXPECT_EQ(ParseFatalNotice(""), "");
}

TEST(NameServerMessages, ServerAssignmentStoresFieldByFieldUntilABadPort) {
    QByteArray host = "old";
    int comm = 1, image = 2;
    // The blanks and the tab around each field are trimmed before the ports are converted, unlike
    // WireToInt, which refuses a blank.
    ReadServerAssignment(" 10.0.0.5 $$$ 5401 $$$5402\t$$$extra", host, comm, image);
    EXPECT_EQ(host, "10.0.0.5");
    EXPECT_EQ(comm, 5401);
    EXPECT_EQ(image, 5402);

    try {
        // Fields are stored as they are read: the host and first port take the new values before
        // the bad second port raises, so the second port keeps 5402.
        ReadServerAssignment("other$$$5500$$$12a", host, comm, image);
        FAIL() << "a port that is no number raises";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Text(), "'12a' is not a valid integer value");
    }
    EXPECT_EQ(host, "other");
    EXPECT_EQ(comm, 5500);
    EXPECT_EQ(image, 5402);
    // A missing port raises too, after the host is already stored.
    EXPECT_THROW(ReadServerAssignment("only.host", host, comm, image), ConversionError);
    EXPECT_EQ(host, "only.host");
}

TEST(NameServerMessages, RepliesByteForByte) {
    // The credentials reply is code 2 and three fields; an empty last field still leaves its
    // separator. The course choice keeps its blanks, and the assignment acknowledgement is M
    // alone.
    EXPECT_EQ(CredentialsReplyLine("Ann", "Lee", "8417"), M + "$$$2$$$Ann$$$Lee$$$8417");
    EXPECT_EQ(CredentialsReplyLine("Ann", "Lee", ""), M + "$$$2$$$Ann$$$Lee$$$");
    EXPECT_EQ(CourseChoiceLine(" Chemistry "), M + "$$$ Chemistry ");
    EXPECT_EQ(ServerAssignmentAckLine(), M);
}

TEST(CommMessages, LinesNameTheSenderBeforeTheCode) {
    struct Case {
        QByteArray line;
        bool kept;
        QByteArray first, last;
        std::optional<int> code;
        QByteArray rest;
    };
    // Worked: after M come the sender's first name, last name, code and rest, so M$$$$$$$$$0 reads
    // as two empty names and code 0. A code that is no number keeps the line with no code; only a
    // line without M is dropped.
    const Case cases[] = {
        {M + "$$$Tom$$$Reed$$$2$$$255$$$0$$$hi", true, "Tom", "Reed", 2, "255$$$0$$$hi"},
        {M + "$$$$$$$$$0", true, "", "", 0, ""},
        {M + "$$$Tom$$$Reed$$$x$$$1", true, "Tom", "Reed", std::nullopt, "1"},
        {M + "$$$Tom", true, "Tom", "", std::nullopt, ""},
        {"Tom$$$Reed$$$2", false, {}, {}, {}, {}},
        {"", false, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<CommLine> parsed = ParseCommLine(c.line);
        ASSERT_EQ(parsed.has_value(), c.kept) << c.line.toHex().constData();
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->senderFirst, c.first);
        EXPECT_EQ(parsed->senderLast, c.last);
        EXPECT_EQ(parsed->code, c.code);
        EXPECT_EQ(parsed->rest, c.rest);
    }
}

TEST(CommMessages, CoursePushAndSingleFields) {
    // The first three fields are main page, audio and video; later fields are ignored and missing
    // ones read as empty.
    const PushedCourse full = ParseCoursePush("http://a/ b$$$a.mp3$$$v.avi$$$0$$$extra");
    EXPECT_EQ(full.mainPage, "http://a/ b");
    EXPECT_EQ(full.audio, "a.mp3");
    EXPECT_EQ(full.video, "v.avi");
    const PushedCourse partial = ParseCoursePush("page");
    EXPECT_EQ(partial.mainPage, "page");
    EXPECT_EQ(partial.audio, "");
    EXPECT_EQ(partial.video, "");

    EXPECT_EQ(ParseNotice("Class ends$$$ignored"), "Class ends");
    // Failure is recognised only when the whole rest equals the text exactly, letter case
    // included; anything else is passed through as text.
    const AuthenticationResult failed = ParseAuthenticationResult("Authentication Failed!");
    EXPECT_TRUE(failed.failed);
    const AuthenticationResult other = ParseAuthenticationResult("Authentication Failed!$$$x");
    EXPECT_FALSE(other.failed);
    EXPECT_EQ(other.text, "Authentication Failed!$$$x");
    EXPECT_FALSE(ParseAuthenticationResult("authentication failed!").failed);
}

// The chat's text leaves the protocol layer decoded in the classroom's set: the sender, the
// recipient and each piece, every byte one character that goes out as the same byte again.
TEST(CommMessages, ChatTextIsDecodedInTheClassroomsSet) {
    // Resets the character set on scope exit, including when an ASSERT ends the test early, so
    // later tests see the default set.
    struct RestoreSet {
        ~RestoreSet() { SetWireCharacterSet(DefaultWireCharacterSet); }
    } restore;
    const struct {
        const char* set;
        QByteArray first, recipient, text;
        const char16_t *shownFirst, *shownRecipient, *shownPiece;
    } cases[] = {
        {"windows-1252", "Ren\xE9", "Zo\xEB", "caf\xE9 \x80", u"Ren\u00E9", u"Zo\u00EB",
         u"caf\u00E9 \u20AC"},
        {"windows-1251", "\xC8\xE2\xE0\xED", "\xC0\xED\xED\xE0", "\xEF\xF0\xE8\xE2\xE5\xF2",
         u"\u0418\u0432\u0430\u043D", u"\u0410\u043D\u043D\u0430",
         u"\u043F\u0440\u0438\u0432\u0435\u0442"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(SetWireCharacterSet(c.set));
        // The rest holds the recipient, two numeric fields, then the text pieces split at the \xC0
        // byte. Each byte of the names and pieces maps to one character of the set in use.
        const InboundChat chat = ParsePrivateChatMessage(
            CommLine{c.first, "Lee", 13, c.recipient + "$$$0$$$0$$$" + c.text + "\xC0x"});
        EXPECT_EQ(chat.senderFirst, QString::fromUtf16(c.shownFirst));
        EXPECT_EQ(chat.senderLast, QStringLiteral("Lee"));
        EXPECT_EQ(chat.recipient, QString::fromUtf16(c.shownRecipient));
        EXPECT_EQ(chat.pieces,
                  QStringList({QString::fromUtf16(c.shownPiece), QStringLiteral("x")}));
        // A name read from the line goes back as its bytes (a reply to the sender, say).
        EXPECT_EQ(TextToWire(chat.recipient), c.recipient);
    }
}

TEST(UnquotePackedLine, UndoesOnlyTheSendersQuoting) {
    // A piece counts as quoted only when it starts and ends with a blank, is longer than one
    // blank, and every run of blanks between them has even length; then the outer blanks go and
    // each run is halved. Worked: "   lead " drops its outer blanks to "  lead" and halves to "
    // lead", while " odd   run " has a run of three and stays.
    const struct {
        QByteArray piece, line;
    } cases[] = {
        {" My  connection  is  slow  today. ", "My connection is slow today."},
        {"   lead ", " lead"},
        {" trail   ", "trail "},
        {" two    blanks ", "two  blanks"},
        {"  ", ""},    // a single empty line
        {"    ", " "}, // a line of one blank
        {" tab\there ", "tab\there"},
        {" a\xC0z ", "a\xC0z"},
        // Not quoted that way: stays as it came.
        {"plain", "plain"},
        {"real  doubled  blanks", "real  doubled  blanks"},
        {" lead only", " lead only"},
        {"trail only ", "trail only "},
        {" a single blank ", " a single blank "},
        {" odd   run ", " odd   run "},
        {" ", " "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnquotePackedLine(c.piece), c.line) << '"' << c.piece.toStdString() << '"';
    // Whatever PackLines quotes comes back whole.
    for (const QByteArray& line : {QByteArray(" lead"), QByteArray("a  b   c"), QByteArray(" "),
                                   QByteArray("x\x01y"), QByteArray("\xC0")})
        EXPECT_EQ(UnquotePackedLine(PackLines({line})), line) << line.toStdString();
}

TEST(CommMessages, ChatLinesShowAsTheSenderTypedThem) {
    // Each piece is unquoted on its own: the first loses its quoting, and "real  blanks", never
    // quoted, keeps its doubled blank.
    const InboundChat chat = ParseChatMessage(
        CommLine{"Ann", "Lee", 2, "0$$$0$$$ My  connection  is  slow \xC0ok\xC0real  blanks"});
    EXPECT_EQ(chat.pieces, QStringList({QStringLiteral("My connection is slow"),
                                        QStringLiteral("ok"), QStringLiteral("real  blanks")}));
    // In this private line, the final piece of a single blank yields no entry.
    const InboundChat privately = ParsePrivateChatMessage(
        CommLine{"Teacher", "Lee", 13, "Ann Lee$$$0$$$0$$$ see  you \xC0 "});
    EXPECT_EQ(privately.pieces, QStringList({QStringLiteral("see you")}));
}

TEST(CommMessages, StatusReportsKeepTheFieldsBeforeABadOne) {
    // The face set comes first, then the status; fields after them are ignored.
    const StatusReport report = ParseStatusReport("1$$$3$$$extra");
    EXPECT_EQ(report.faceSet, 1);
    EXPECT_EQ(report.status, 3);
    EXPECT_FALSE(report.error);
    const StatusReport outOfRange = ParseStatusReport("2$$$12");
    EXPECT_EQ(outOfRange.status, 12); // the roster decides what a status outside 0..7 does

    // Each report as far as its fields are numbers, and the error of the first that is not.
    const struct {
        QByteArray rest;
        std::optional<int> faceSet;
        QString error;
    } brokenReports[] = {
        {"x$$$1", std::nullopt, "'x' is not a valid integer value"},
        {"1$$$x", 1, "'x' is not a valid integer value"},
        {"1", 1, "'' is not a valid integer value"},
        {"", std::nullopt, "'' is not a valid integer value"},
    };
    // A missing field reads as empty text, so "1" fails on the status with ''; faceSet keeps the
    // value parsed before the bad field.
    for (const auto& broken : brokenReports) {
        const StatusReport read = ParseStatusReport(broken.rest);
        EXPECT_EQ(read.faceSet, broken.faceSet) << broken.rest.constData();
        EXPECT_FALSE(read.status) << broken.rest.constData();
        ASSERT_TRUE(read.error) << broken.rest.constData();
        EXPECT_EQ(read.error->Text(), broken.error);
    }

    // Own status comes first, then student triples of first name, last name and status; the
    // trailing blanks form no triple and raise no error.
    const ClassStatus whole = ParseClassStatus("2$$$Tom$$$Reed$$$5$$$mia$$$reed$$$6$$$  ");
    EXPECT_EQ(whole.ownStatus, 2);
    ASSERT_EQ(whole.students.size(), 2);
    EXPECT_EQ(whole.students[1].first, "mia");
    EXPECT_EQ(whole.students[1].status, 6);
    EXPECT_FALSE(whole.error);
    EXPECT_TRUE(ParseClassStatus("1").students.isEmpty());

    const struct {
        QByteArray rest;
        std::optional<int> ownStatus;
        QStringList studentsKept;
    } brokenLists[] = {
        {"3$$$Tom$$$Reed$$$5$$$Mia$$$Reed$$$bad", 3, {"Tom"}},
        {"1$$$Tom$$$Reed", 1, {}},
        {"x$$$Tom$$$Reed$$$1", std::nullopt, {}},
    };
    // Students are kept up to the first bad field: an incomplete triple keeps none, and a bad own
    // status stops reading before any student.
    for (const auto& broken : brokenLists) {
        const ClassStatus read = ParseClassStatus(broken.rest);
        EXPECT_EQ(read.ownStatus, broken.ownStatus) << broken.rest.constData();
        QStringList kept;
        for (const StudentStatus& student : read.students)
            kept << QString::fromLatin1(student.first);
        EXPECT_EQ(kept, broken.studentsKept) << broken.rest.constData();
        EXPECT_TRUE(read.error) << broken.rest.constData();
    }
    // The student kept before the bad field still carries its status of 5.
    EXPECT_EQ(ParseClassStatus("3$$$Tom$$$Reed$$$5$$$Mia$$$Reed$$$bad").students[0].status, 5);
}

TEST(CommMessages, TheMeetingDateTravelsInDigitsTheWireCarries) {
    const QDate date(2026, 12, 13);
    // The short date pattern of each locale stays; its digits become 0-9, its direction marks go.
    for (const char* name : {"ar_EG", "fa_IR", "bn_BD", "mr_IN", "ne_NP", "my_MM", "en_US", "de_DE",
                             "ja_JP", "fr_FR"}) {
        // Each locale's short date must come out as printable ASCII with digits 0-9 and no '?' for
        // an unmapped character, still showing the month and day numbers.
        const QLocale locale(QString::fromLatin1(name));
        const QByteArray text = MeetingDateText(date, locale);
        EXPECT_FALSE(text.contains('?')) << name << ": " << text.constData();
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte >= 0x20 && byte < 0x80) << name << ": " << text.constData();
        }
        EXPECT_TRUE(text.contains("12") && text.contains("13")) << name << ": " << text.constData();
    }
    // The patterns stay as the locale writes them: month first with a two-digit year for US
    // English, day first with a four-digit year for Egyptian Arabic, and dots for German.
    EXPECT_EQ(MeetingDateText(date, QLocale(QLocale::English, QLocale::UnitedStates)), "12/13/26");
    EXPECT_EQ(MeetingDateText(date, QLocale(QLocale::Arabic, QLocale::Egypt)), "13/12/2026");
    EXPECT_EQ(MeetingDateText(date, QLocale(QLocale::German, QLocale::Germany)), "13.12.26");
}

TEST(CommMessages, OutboundBodiesByteForByte) {
    // Each body is the message code, then $$$-joined fields, and booleans go out as -1 and 0. An
    // exact ALL recipient makes code 2 with no recipient field, while lower-case all makes code 13
    // naming it. A delete list sends its count before the indices.
    const struct {
        QByteArray body;
        QByteArray expected;
    } cases[] = {
        {IdentificationBody("Ann", "Lee", "Biology"), "2$$$Ann$$$Lee$$$Biology"},
        {CoursePushBody("http://a/", "", "v.avi"), "1$$$http://a/$$$$$$v.avi$$$0"},
        {ChatMessageBody("ALL", 255, true, "hi"), "2$$$255$$$-1$$$hi"},
        {ChatMessageBody("all", -2147483640, false, ""), "13$$$all$$$-2147483640$$$0$$$"},
        {PushPermissionBody("Tom", "Reed", true), "5$$$Tom$$$Reed$$$-1"},
        {ImagePermissionBody("Tom", "Reed", false), "19$$$Tom$$$Reed$$$0"},
        {ExpressionBody(1, 6), "7$$$1$$$6"},
        {MeetingInformationBody("p", "1/2/26", "", "  "), "11$$$p$$$1/2/26$$$$$$  "},
        {OnlyTeacherBody(true), "14$$$-1"},
        {PrivateTalkBody(false), "15$$$0"},
        {FaceImageUploadBody(2), "16$$$2"},
        {DeleteBody({1, 4}), "17$$$2$$$1$$$4"},
        {DeleteBody({}), "17$$$0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.body, c.expected);
    // Two four-byte big-endian numbers, both 3 here, then the bytes: 11 bytes in all.
    EXPECT_EQ(UploadRecord(3, "abc"), QByteArray("\0\0\0\3\0\0\0\3abc", 11));
    // Negative values are written in two's complement.
    EXPECT_EQ(BigEndian32(-2), QByteArray("\xFF\xFF\xFF\xFE", 4));
}

} // namespace
