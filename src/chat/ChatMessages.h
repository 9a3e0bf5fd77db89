#pragma once

// How chat messages are shown and read aloud, without widgets: the header line of each
// message, which private messages are shown, and the text handed to the speech engine. The
// messages themselves are parsed and composed in common/CommMessages.h.

#include "common/CommMessages.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstdint>

// A server may send a chat line of megabytes. Of one inbound message only this many bytes of the
// fields after its code are read: the transcript, the lesson record, the notices and the voice
// all get that part, and a line of its own says how much was left off. A name in a header is
// cut as ShownName cuts it.
inline constexpr qsizetype MaxChatMessageBytes = 4096;

// Cuts `rest`, the fields after the code, to MaxChatMessageBytes; returns how many bytes it left
// off (0 when the message is whole).
qsizetype CutLongChatMessage(QByteArray& rest);
// The transcript line after a message that was cut, saying how much of it is not shown.
QString CutMessageNote(qsizetype leftOff);

// Only private messages whose sender's first name (trimmed) is exactly this are shown.
inline const QByteArray TeacherFirstName = QByteArrayLiteral("Teacher");

// Whether a private chat message is shown at all: only those the teacher's side sent are.
bool FromTeacher(const QByteArray& senderFirst);

// The headers the transcript shows, in the teacher's language (here as in English):
// "[F L]", "[Audio from F L]"; for a private message to the teacher the last name is followed
// by " in private".
QString ChatHeader(bool toTeacher, const InboundChat& chat);
// "[F L to R in private]", "[Audio F L to R in private]".
QString PrivateChatHeader(const InboundChat& chat);

// True when `text` holds `name` as a word of its own, compared as text without letter case in
// any script: a message that speaks to "ann" or "ÉMILE" calls for Ann or Émile, one about the
// "annual" exam does not. A public message that names the teacher so is worth a notice.
bool MentionsName(const QString& text, const QString& name);

// What the speech engine reads: public messages and those to the teacher give each piece after
// one space (" good morning"), private chat messages the pieces run together ("goodmorning").
QString ChatSpeechText(const QStringList& pieces);
QString PrivateChatSpeechText(const QStringList& pieces);
