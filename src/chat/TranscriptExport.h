#pragma once

// The transcript in the three forms it can be saved in. Rich text is written by RtfWriter and
// keeps its fixed form; a web page keeps bold, italic and colours; plain text keeps only the
// lines. The web page and the plain text put each line's time in front of it.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

class QTextCharFormat;
class QTextDocument;
class TranscriptNotes;

enum class TranscriptFormat { Rtf, Html, Text };

// Appends one line as the transcript shows it: a paragraph of its own, its text in the wire
// colour, bold and italic as given, its first block carrying `number` (its user state: the
// line's number in the TranscriptNotes that keep its time and whom it answers).
void AppendTranscriptBlock(QTextDocument& transcript, int number, const QString& text,
                           std::int32_t colour, bool bold, bool italic);
// The characters of a transcript line in the wire colour, bold and italic as given.
QTextCharFormat TranscriptLineFormat(std::int32_t colour, bool bold, bool italic);

// The form a file of that name is saved in: by its extension, rich text for any other.
TranscriptFormat TranscriptFormatOf(const QString& path);

// A UTF-8 web page with one paragraph per transcript line, every run of text in its colour, bold
// and italic kept, and the text escaped; the line's time from `notes` in front, where known.
QByteArray DocumentToHtml(const QTextDocument& document, const TranscriptNotes* notes = nullptr);

// UTF-8, one line (ended by LF) per transcript line, "09:14:05 " in front where `notes` know
// the line's time.
QByteArray DocumentToPlainText(const QTextDocument& document,
                               const TranscriptNotes* notes = nullptr);

QByteArray TranscriptFile(const QTextDocument& document, TranscriptFormat format,
                          const TranscriptNotes* notes = nullptr);
