#pragma once

// The transcript as a rich-text (RTF) file: one paragraph per line, with the fonts, colours,
// bold and italic of the text. Every character that is not plain ASCII is written as its code
// point with the 8-bit byte as the fallback, so the 8-bit text comes back unchanged.

#include <QByteArray>
#include <QString>

class QTextDocument;

QByteArray DocumentToRtf(const QTextDocument& document);

// Writes `contents` to `path`, replacing a file that is there. The old file stays untouched
// until the new one is complete; a failure raises an AppError naming the file.
void WriteWholeFile(const QString& path, const QByteArray& contents);
