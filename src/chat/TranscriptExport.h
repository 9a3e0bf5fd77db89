#pragma once

// The transcript in the three forms it can be saved in. Rich text is written by RtfWriter; a web
// page keeps bold, italic and colours; plain text keeps only the lines.

#include <QByteArray>
#include <QString>

class QTextDocument;

enum class TranscriptFormat { Rtf, Html, Text };

// The form a file of that name is saved in: by its extension, rich text for any other.
TranscriptFormat TranscriptFormatOf(const QString& path);

// A UTF-8 web page with one paragraph per transcript line, every run of text in its colour, bold
// and italic kept, and the text escaped.
QByteArray DocumentToHtml(const QTextDocument& document);

// UTF-8, one line (ended by LF) per transcript line.
QByteArray DocumentToPlainText(const QTextDocument& document);

QByteArray TranscriptFile(const QTextDocument& document, TranscriptFormat format);
