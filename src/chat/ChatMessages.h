#pragma once

// Chat messages on the wire, without widgets: the bodies the teacher sends, and the parts of an
// inbound message (colour, audio flag, header, text pieces, the text handed to the speech
// engine).

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>

// The target that makes a message public; compared exactly, letter case included.
inline const QByteArray EveryoneTarget = QByteArrayLiteral("ALL");
// Only private messages whose sender's first name (trimmed) is exactly this are shown.
inline const QByteArray TeacherFirstName = QByteArrayLiteral("Teacher");

// The body of an outgoing chat message: public (code 2) for the target "ALL", private (code 13,
// with the target) for anything else. `packedText` is the compose box through PackLines.
QByteArray ChatMessageBody(const QByteArray& target, std::int32_t colour, bool audio,
                           const QByteArray& packedText);

// What follows the code of an inbound chat message, taken apart.
struct InboundChat {
    QByteArray recipient; // private chat messages only
    std::int32_t colour = 0;
    bool audio = false;
    QByteArrayList pieces; // the transcript lines of the text
};

// Codes 2 and 12: colour, audio flag, text. A colour that is no integer or a flag that is no
// boolean raises the conversion error.
InboundChat ParseChatMessage(QByteArray rest);
// Code 13: recipient, colour, audio flag, text.
InboundChat ParsePrivateChatMessage(QByteArray rest);
// Whether a private chat message is shown at all: only those the teacher's side sent are.
bool FromTeacher(const QByteArray& senderFirst);

// The text runs to the end of the line ("$$$" inside it is text) and is cut at every 0xC0. An
// empty piece still counts while something other than blanks follows it; once only blanks and
// control characters remain, they are dropped.
QByteArrayList ChatPieces(QByteArray text);

// "[F L]", "[Audio from F L]"; for a private message to the teacher (code 12) the last name is
// followed by " in private".
QByteArray ChatHeader(int code, bool audio, const QByteArray& first, const QByteArray& last);
// "[F L to R in private]", "[Audio F L to R in private]".
QByteArray PrivateChatHeader(bool audio, const QByteArray& first, const QByteArray& last,
                             const QByteArray& recipient);

// What the speech engine reads: public messages and those to the teacher give each piece after
// one space (" good morning"), private chat messages the pieces run together ("goodmorning").
QByteArray ChatSpeechText(const QByteArrayList& pieces);
QByteArray PrivateChatSpeechText(const QByteArrayList& pieces);
