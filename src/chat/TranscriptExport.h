#pragma once

// The transcript in the three forms it can be saved in. Rich text is written by RtfWriter; a web
// page keeps bold, italic and colours; plain text keeps only the lines.

#include <QByteArray>
#include <QString>

#include <cstdint>

class QTextDocument;

enum class TranscriptFormat { Rtf, Html, Text };

// Appends one line as the transcript shows it: a paragraph of its own, its text in the wire
// colour, bold and italic as given.
void AppendTranscriptLine(QTextDocument& transcript, const QString& text, std::int32_t colour,
                          bool bold, bool italic);

// The form a file of that name is saved in: by its extension, rich text for any other.
TranscriptFormat TranscriptFormatOf(const QString& path);

// A UTF-8 web page with one paragraph per transcript line, every run of text in its colour, bold
// and italic kept, and the text escaped.
QByteArray DocumentToHtml(const QTextDocument& document);

// UTF-8, one line (ended by LF) per transcript line.
QByteArray DocumentToPlainText(const QTextDocument& document);

QByteArray TranscriptFile(const QTextDocument& document, TranscriptFormat format);
