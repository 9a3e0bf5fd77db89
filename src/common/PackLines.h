#pragma once

// Several lines of a text box travel as one field: the lines joined by the byte 0xC0. A line
// that holds a blank, a control character or the joining byte itself is wrapped in spaces with
// its own spaces doubled. Receivers split at every 0xC0 and undo the quoting of each piece with
// UnquotePackedLine.

#include <QByteArray>
#include <QByteArrayList>

inline constexpr char LineJoiner = '\xC0';

// `displayedLines` are the box's lines as it lists them: a line the box wraps counts as
// separate lines, and a final empty line after the last line break is not one of them (see
// DisplayedLines). No lines give an empty field; a single empty line gives two spaces.
QByteArray PackLines(const QByteArrayList& displayedLines);

// One piece of a packed field as it was typed: " My  connection  is  slow " gives "My connection
// is slow". Only a piece quoted the way PackLines quotes (a blank at each end, every blank
// between them doubled) loses its quoting; any other piece comes back as it is, blanks and all,
// since a sender that does not quote may well send two blanks in a row.
QByteArray UnquotePackedLine(const QByteArray& piece);
