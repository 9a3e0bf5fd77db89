#pragma once

// Every message of the link to the communication server, without widgets: the parse of each
// inbound line and the body of each outbound one. What goes to the wire stays bytes; the text of
// an inbound chat message is decoded once, where it leaves this layer. Bodies are framed by the
// sender (FrameMessage); the transport adds CR LF.
//
// Fields are cut at the separator one by one: a missing field reads as empty, fields beyond
// those a message uses are ignored, and a field that must be a number or a boolean raises the
// conversion error ("'x' is not a valid integer value") before anything of the message is
// used, unless a parse says otherwise.

#include "common/Errors.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// ---- Inbound -------------------------------------------------------------------------------

// Every inbound line names its sender before the code.
struct CommLine {
    QByteArray senderFirst;
    QByteArray senderLast;
    std::optional<int> code; // empty when the code is no number: the line is dropped after the
                             // sender has been shown
    QByteArray rest;         // the fields after the code, still joined
};

// Null for a line without the marker in front: it is dropped without a word.
std::optional<CommLine> ParseCommLine(QByteArray line);

// Code 1: main page, audio and video address, untrimmed; a missing one is empty.
struct PushedCourse {
    QByteArray mainPage;
    QByteArray audio;
    QByteArray video;
};
PushedCourse ParseCoursePush(QByteArray rest);

// Codes 2, 12 and 13: an inbound chat message taken apart. Its text is decoded here, once, from
// the classroom's character set: the transcript, the notices, the voice and the mention check all
// read these fields.
struct InboundChat {
    QString senderFirst;
    QString senderLast;
    QString recipient; // private chat messages only
    std::int32_t colour = 0;
    bool audio = false;
    QStringList pieces; // the transcript lines of the text
};

// Codes 2 and 12: colour, audio flag, text after the code of `line`. A colour that is no integer
// or a flag that is no boolean raises the conversion error.
InboundChat ParseChatMessage(const CommLine& line);
// Code 13: recipient, colour, audio flag, text.
InboundChat ParsePrivateChatMessage(const CommLine& line);

// The text runs to the end of the line ("$$$" inside it is text) and is cut at every 0xC0. An
// empty piece still counts while something other than blanks follows it; once only blanks and
// control characters remain, they are dropped.
QByteArrayList ChatPieces(QByteArray text);

// Codes 4 (a student, named by the sender fields) and 7 (the teacher): face set, then status.
// A field that is no number ends the report there: what was read before it is kept and
// `error` holds the conversion error, for the handler to raise once it has stored that much.
struct StatusReport {
    std::optional<int> faceSet;
    std::optional<int> status;
    std::optional<ConversionError> error;
};
StatusReport ParseStatusReport(QByteArray rest);

// Code 9: the teacher's status, then first name, last name and status of any number of
// students. The list ends where only blanks and control characters are left; a student whose
// names are followed by no status is a conversion error. As with codes 4 and 7, the report
// ends at a field that is no number: the teacher's status and the students before it are kept
// and `error` holds the error.
struct StudentStatus {
    QByteArray first;
    QByteArray last;
    int status = 0;
};
struct ClassStatus {
    std::optional<int> ownStatus;
    QList<StudentStatus> students;
    std::optional<ConversionError> error;
};
ClassStatus ParseClassStatus(QByteArray rest);

// Code 8: the first field is the notice; the rest is ignored.
QByteArray ParseNotice(QByteArray rest);

// Code 10: the whole rest of the line is the text, separators included. Only the exact text
// "Authentication Failed!" ends the program.
struct AuthenticationResult {
    QByteArray text;
    bool failed = false;
};
AuthenticationResult ParseAuthenticationResult(const QByteArray& rest);

// ---- Outbound ------------------------------------------------------------------------------

// The target that makes a chat message public; compared exactly, letter case included.
inline const QByteArray EveryoneTarget = QByteArrayLiteral("ALL");

// Answer to code 0: "2", the teacher's first and last name, the course.
QByteArray IdentificationBody(const QByteArray& first, const QByteArray& last,
                              const QByteArray& course);
// "1", the three addresses, and a flag that the teacher always sends as false.
QByteArray CoursePushBody(const QByteArray& mainPage, const QByteArray& audio,
                          const QByteArray& video);
// Public (code 2) for the target "ALL", private (code 13, with the target) for anything else.
// `packedText` is the compose box through PackLines.
QByteArray ChatMessageBody(const QByteArray& target, std::int32_t colour, bool audio,
                           const QByteArray& packedText);
// Codes 5 and 19: first name, last name, whether the privilege is granted.
QByteArray PushPermissionBody(const QByteArray& first, const QByteArray& last, bool granted);
QByteArray ImagePermissionBody(const QByteArray& first, const QByteArray& last, bool granted);
// Code 7: the face set (0 icons, 1 own pictures) and the expression 1..6.
QByteArray ExpressionBody(int faceSet, int expression);
// Code 11: purpose, date, agenda, conclusion; the three boxes through PackLines.
QByteArray MeetingInformationBody(const QByteArray& purpose, const QByteArray& date,
                                  const QByteArray& agenda, const QByteArray& conclusion);
// The meeting date as it travels: the locale's short date format, written with the digits 0-9
// and without direction marks, which the 8-bit wire cannot carry; where a letter of the format
// still cannot travel, the ISO form yyyy-MM-dd.
QByteArray MeetingDateText(QDate date, const QLocale& locale = QLocale::system());
// Codes 14 and 15: the state of the check box.
QByteArray OnlyTeacherBody(bool onlyTeacher);
QByteArray PrivateTalkBody(bool disabled);
// Code 16: the line that announces how many upload records follow it on the link.
QByteArray FaceImageUploadBody(int recordCount);
// One record of an upload, written raw after that line: the expression number, the file's
// length, the file's bytes, the numbers as 4-byte signed big-endian values.
QByteArray UploadRecord(int expression, const QByteArray& largeFile);
QByteArray BigEndian32(qint32 value);
// Code 17: the count, then each expression number.
QByteArray DeleteBody(const QList<int>& expressions);
