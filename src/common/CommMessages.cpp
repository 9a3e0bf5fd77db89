/*
 * Parses inbound lines from the communication server and builds outbound message bodies.
 * ParseCommLine checks the marker and splits off the sender and the code; the caller then hands
 * the remaining fields to the parser for that code. Each parser cuts fields in order from its own
 * copy of the rest with NextToken, so every field is consumed once. The status parsers catch
 * conversion errors and keep what they read before the error, while the chat parsers let the error
 * propagate. The builders put the code first and join the fields, leaving framing to FrameMessage.
 */
#include "common/CommMessages.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"
#include "common/PackLines.h"
#include "common/WireCharset.h"

#include <QLocale>
#include <QtEndian>

#include <algorithm>

namespace {

QByteArray Code(int code) {
    return QByteArray::number(code);
}

// Colour and flag are both read before anything is shown, so a bad field drops the message.
void ReadColourAudioText(QByteArray& rest, InboundChat& chat) {
    chat.colour = WireToInt(NextToken(rest));
    chat.audio = WireToBool(NextToken(rest));
    // The one place where chat text becomes text: transcript, notices, voice and reports all
    // take the lines as the sender typed them.
    for (const QByteArray& piece : ChatPieces(rest))
        chat.pieces << WireToText(UnquotePackedLine(piece));
}

// Only the sender names are decoded here; the two chat parsers fill in the other fields.
InboundChat ChatFrom(const CommLine& line) {
    InboundChat chat;
    chat.senderFirst = WireToText(line.senderFirst);
    chat.senderLast = WireToText(line.senderLast);
    return chat;
}

} // namespace

std::optional<CommLine> ParseCommLine(QByteArray line) {
    // The first field must equal the marker byte for byte; a line that starts with anything else
    // returns no line.
    if (NextToken(line) != MessageMarker)
        return std::nullopt;
    CommLine parsed;
    parsed.senderFirst = NextToken(line);
    parsed.senderLast = NextToken(line);
    // The conversion error is swallowed so the line still carries its sender; when the code is not
    // a number, code stays empty.
    try {
        parsed.code = WireToInt(NextToken(line));
    } catch (const ConversionError&) {
    }
    // Everything after the code is kept intact, separators included, for the parser of that code.
    parsed.rest = line;
    return parsed;
}

PushedCourse ParseCoursePush(QByteArray rest) {
    PushedCourse push;
    push.mainPage = NextToken(rest);
    push.audio = NextToken(rest);
    push.video = NextToken(rest);
    return push;
}

InboundChat ParseChatMessage(const CommLine& line) {
    QByteArray rest = line.rest;
    InboundChat chat = ChatFrom(line);
    ReadColourAudioText(rest, chat);
    return chat;
}

InboundChat ParsePrivateChatMessage(const CommLine& line) {
    QByteArray rest = line.rest;
    InboundChat chat = ChatFrom(line);
    chat.recipient = WireToText(NextToken(rest));
    ReadColourAudioText(rest, chat);
    return chat;
}

QByteArrayList ChatPieces(QByteArray text) {
    // Pieces are split on this one byte, not on the field separator, which is why "$$$" inside
    // chat text stays text.
    static const QByteArray joiner(1, LineJoiner);
    QByteArrayList pieces;
    // The test uses the trimmed remainder, but the cut is made in the untrimmed text, so a piece
    // keeps its leading blanks. With J for the joiner: "aJJb" gives "a", "", "b", while "aJ "
    // gives only "a".
    while (!TrimBlanks(text).isEmpty())
        pieces << NextToken(text, joiner);
    return pieces;
}

StatusReport ParseStatusReport(QByteArray rest) {
    StatusReport report;
    try {
        // faceSet is stored before status is parsed, so a bad status still leaves faceSet set.
        report.faceSet = WireToInt(NextToken(rest));
        report.status = WireToInt(NextToken(rest));
    } catch (const ConversionError& error) {
        report.error = error;
    }
    return report;
}

ClassStatus ParseClassStatus(QByteArray rest) {
    ClassStatus report;
    try {
        report.ownStatus = WireToInt(NextToken(rest));
        // Each pass reads three fields. A student is appended only after its status parses, so the
        // student whose status fails is not in the list.
        while (!TrimBlanks(rest).isEmpty()) {
            StudentStatus student;
            student.first = NextToken(rest);
            student.last = NextToken(rest);
            student.status = WireToInt(NextToken(rest));
            report.students.append(student);
        }
    } catch (const ConversionError& error) {
        report.error = error;
    }
    return report;
}

QByteArray ParseNotice(QByteArray rest) {
    return NextToken(rest);
}

AuthenticationResult ParseAuthenticationResult(const QByteArray& rest) {
    // The comparison is exact, so a trailing blank or CR after the text leaves failed false.
    return {rest, rest == AuthenticationFailedText};
}

QByteArray IdentificationBody(const QByteArray& first, const QByteArray& last,
                              const QByteArray& course) {
    return JoinFields({Code(CommCode::Identification), first, last, course});
}

QByteArray CoursePushBody(const QByteArray& mainPage, const QByteArray& audio,
                          const QByteArray& video) {
    return JoinFields({Code(CommCode::CoursePushOut), mainPage, audio, video, BoolToWire(false)});
}

QByteArray ChatMessageBody(const QByteArray& target, std::int32_t colour, bool audio,
                           const QByteArray& packedText) {
    const QByteArray wireColour = QByteArray::number(colour);
    // Only the exact bytes "ALL" select the public code; "all" goes out as a private message to a
    // target of that name.
    if (target == EveryoneTarget)
        return JoinFields(
            {Code(CommCode::PublicChatOut), wireColour, BoolToWire(audio), packedText});
    return JoinFields(
        {Code(CommCode::PrivateChatOut), target, wireColour, BoolToWire(audio), packedText});
}

QByteArray PushPermissionBody(const QByteArray& first, const QByteArray& last, bool granted) {
    return JoinFields({Code(CommCode::PushPermission), first, last, BoolToWire(granted)});
}

QByteArray ImagePermissionBody(const QByteArray& first, const QByteArray& last, bool granted) {
    return JoinFields({Code(CommCode::ImagePermission), first, last, BoolToWire(granted)});
}

QByteArray ExpressionBody(int faceSet, int expression) {
    return JoinFields(
        {Code(CommCode::Expression), QByteArray::number(faceSet), QByteArray::number(expression)});
}

QByteArray MeetingInformationBody(const QByteArray& purpose, const QByteArray& date,
                                  const QByteArray& agenda, const QByteArray& conclusion) {
    return JoinFields({Code(CommCode::MeetingInformation), purpose, date, agenda, conclusion});
}

// digitValue maps a digit of any script to 0-9, and Other_Format characters such as direction
// marks are dropped. If any character left still cannot be encoded, the whole date is sent in ISO
// form instead of carrying '?'.
QByteArray MeetingDateText(QDate date, const QLocale& locale) {
    QString text;
    for (const QChar c : locale.toString(date, QLocale::ShortFormat)) {
        if (c.isDigit())
            text += QChar(u'0' + c.digitValue());     // Arabic-Indic, Bengali, Burmese, ... digits
        else if (c.category() != QChar::Other_Format) // direction marks
            text += c;
    }
    // What travels is what the classroom's own set can carry ("5.03.24 г." in windows-1251).
    return TextToWire(UnsendableCharacters(text).isEmpty() ? text : date.toString(Qt::ISODate));
}

QByteArray OnlyTeacherBody(bool onlyTeacher) {
    return JoinFields({Code(CommCode::OnlyTeacher), BoolToWire(onlyTeacher)});
}

QByteArray PrivateTalkBody(bool disabled) {
    return JoinFields({Code(CommCode::PrivateTalk), BoolToWire(disabled)});
}

QByteArray FaceImageUploadBody(int recordCount) {
    return JoinFields({Code(CommCode::FaceImageUpload), QByteArray::number(recordCount)});
}

QByteArray BigEndian32(qint32 value) {
    // The bytes are left uninitialized because qToBigEndian writes all four of them.
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian<qint32>(value, bytes.data());
    return bytes;
}

QByteArray UploadRecord(int expression, const QByteArray& largeFile) {
    // The size is narrowed to qint32. For example, expression 3 with a 1000-byte file gives 00 00
    // 00 03, then 00 00 03 E8, then the 1000 bytes.
    return BigEndian32(expression) + BigEndian32(static_cast<qint32>(largeFile.size())) + largeFile;
}

QByteArray DeleteBody(const QList<int>& expressions) {
    QByteArray body =
        Code(CommCode::FaceImageDelete) + FieldSeparator + QByteArray::number(expressions.size());
    for (const int n : expressions)
        body += FieldSeparator + QByteArray::number(n);
    return body;
}
