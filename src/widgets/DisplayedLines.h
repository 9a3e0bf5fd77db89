#pragma once

// The lines of a multi-line text box as the box shows them, as wire bytes: what PackLines packs.

#include <QByteArrayList>

class QTextDocument;

// Every line the box's layout shows counts on its own, so a paragraph the box wraps gives one
// line per screen row (the break keeps its blank at the end of the upper row). A final empty
// line after the last line break is not counted, and an empty box has no lines. Works for the
// documents of QTextEdit and QPlainTextEdit alike; the rows follow the width the box has now.
QByteArrayList DisplayedLines(const QTextDocument& document);
