#pragma once

// The line protocol shared by the name server and the communication server: every line is the
// marker, the separator and the fields joined by the separator; the transport adds CR LF.
// Protocol text stays as bytes here; it becomes a QString only at the widget boundary.

#include <QByteArray>
#include <QString>

inline const QByteArray FieldSeparator = QByteArrayLiteral("$$$");
inline const QByteArray MessageMarker = QByteArrayLiteral("\xC2\xC3\xC4");

// Cuts the first field off `line` at the first `separator`; without a separator the whole line
// is the token and the line becomes empty.
void NextToken(QByteArray& line, const QByteArray& separator, QByteArray& token);
QByteArray NextToken(QByteArray& line, const QByteArray& separator = FieldSeparator);

QByteArray FrameMessage(const QByteArray& body);

// Joins fields with the separator: the body of an outgoing message.
QByteArray JoinFields(std::initializer_list<QByteArray> fields);

// Wire integers are decimal text with an optional sign and must fit 32 bits; anything else
// raises "'%s' is not a valid integer value".
int WireToInt(const QByteArray& text);
// Wire booleans: trimmed of blanks and control characters, a number (zero is false) or the
// words True/False in any letter case; anything else raises "'%s' is not a valid boolean value".
bool WireToBool(const QByteArray& text);
QByteArray BoolToWire(bool value);

// Removes leading and trailing bytes up to and including the space (blanks and control
// characters), the trimming rule the protocol uses for hosts, ports and list ends.
QByteArray TrimBlanks(const QByteArray& text);

// 8-bit protocol text for display and back, in the classroom's character set (WireCharset.h).
// Every byte reads as one character that goes out as the same byte again; a character the set
// has no byte for goes out as '?' (UnsendableCharacters finds them before sending).
QString WireToText(const QByteArray& bytes);
QByteArray TextToWire(const QString& text);

// A sender's name as the window shows it (chat headers, the status bar): a name of a few hundred
// letters tells the teacher no more, so a longer one is cut to MaxShownNameBytes with an
// ellipsis.
inline constexpr qsizetype MaxShownNameBytes = 256;
QString ShownName(const QByteArray& name);
// The same for a name decoded already.
QString ShownName(const QString& name);
