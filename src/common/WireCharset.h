#pragma once

// The character set of the classroom's 8-bit wire text. Students read a chat line as the teacher
// wrote it only when both ends read its bytes with the same set; the teacher's configuration
// names it, windows-1252 unless it says otherwise.
//
// Every byte stands for exactly one character and that character for the byte again, so text
// read from the wire and sent back (a roster name chosen as a chat target, a pushed address)
// goes out as the bytes it came in as, even bytes the set itself leaves undefined: those stand
// for the C1 control of the same value (0x80-0x9F) when the set has no other use for it, else
// for U+F700 plus the byte, in the private use area.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

inline constexpr char DefaultWireCharacterSet[] = "windows-1252";

// The canonical names of the sets the classroom can use: single-byte sets, each byte one
// character, so that a byte count on the wire stays a character count.
QList<QByteArray> WireCharacterSets();

// The canonical name of the set `name` stands for ("cp1250" and "CP1250" give "windows-1250",
// "latin2" gives "ISO-8859-2"), if it is one of WireCharacterSets(); empty otherwise.
QByteArray CanonicalWireCharacterSet(const QByteArray& name);
// Whether the conversion library knows `name` at all, usable on the wire or not: tells a set
// the classroom cannot use ("UTF-8") from a misspelt one.
bool IsKnownCharacterSet(const QByteArray& name);

// Makes the set `name` stands for the one of all wire text from now on. False, with the set
// unchanged, for a name CanonicalWireCharacterSet refuses. Safe while other threads convert.
bool SetWireCharacterSet(const QByteArray& name);
// The canonical name of the set in use.
QByteArray WireCharacterSetName();

// The characters of `text` the set in use has no byte for, each once, in the order they first
// appear; a surrogate pair is one character. TextToWire sends each of them as '?'.
QStringList UnsendableCharacters(const QString& text);
// What the teacher is told before text with such characters would go out, naming them and the
// set; empty when all of `text` can be sent.
QString UnsendableCharactersMessage(const QString& text);

// Where the characters of a set come from: Qt's converters where Qt reaches the set (through
// ICU), else the C library's iconv.
enum class CharsetLibrary { Qt, Iconv };
// The character each byte value stands for under the canonical set `name`, undefined bytes
// already given their stand-ins: 256 characters, or empty when no library knows the set. Qt is
// asked first and iconv only when Qt cannot read the set; the wire and every file written in a
// code page read their sets here, so they all agree on what a byte means.
QString CharacterSetTable(const QByteArray& name);
// The same table as `library` alone reads it, so that the tests can hold one library against
// the other.
QString WireCharacterSetTable(const QByteArray& name, CharsetLibrary library);
