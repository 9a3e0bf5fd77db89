#pragma once

// Several lines of a text box travel as one field: the lines joined by the byte 0xC0. A line
// that holds a blank, a control character or the joining byte itself is wrapped in spaces with
// its own spaces doubled. Receivers split at every 0xC0 and show the pieces as they arrive, so
// the quoting is never undone on the other side.

#include <QByteArray>
#include <QByteArrayList>

inline constexpr char LineJoiner = '\xC0';

// `displayedLines` are the box's lines as it lists them: a line the box wraps counts as
// separate lines, and a final empty line after the last line break is not one of them (see
// DisplayedLines). No lines give an empty field; a single empty line gives two spaces.
QByteArray PackLines(const QByteArrayList& displayedLines);
