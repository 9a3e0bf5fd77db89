#pragma once

// The small pieces of text the lesson report is made of: times of day, names cut to a chart's
// label column, sentences about a number of things. Plain text unless a function says it gives
// HTML; the page escapes what it puts in with HtmlEscaped.

#include "common/HtmlText.h"

#include <QDateTime>
#include <QString>

#include <cstddef>

namespace ReportHtml {

// A name in a chart's label column, where there is room for about `room` characters.
QString Shortened(const QString& text, qsizetype room = 20);

// A time of day as HH:mm:ss and a day as yyyy-MM-dd, or a dash when there is none.
QString Clock(const QDateTime& time);
QString Day(const QDateTime& time);

// A sentence about a number of things, in the form for exactly one and in the form for any other
// number; both hold the number as %n, so a translation can give each of its plural forms.
struct CountedText {
    const char* one;
    const char* many;
};

// The sentence for `count`, translated in the context "LessonReport".
QString Counted(std::size_t count, const CountedText& text);

// As HTML, the note that the first `dropped` entries of a list were left out, or nothing.
QString DroppedNote(std::size_t dropped, const CountedText& text);

} // namespace ReportHtml
