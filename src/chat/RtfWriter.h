#pragma once

// The transcript as a rich-text (RTF) file: one paragraph per line, with the fonts, colours,
// bold and italic of the text. A character beyond ASCII is written as its byte in the file's code
// page, windows-1252, which every reader takes; one the page has no byte for is written as its
// code point with a question mark for readers that cannot take that.

#include <QByteArray>
#include <QString>

class QTextDocument;

QByteArray DocumentToRtf(const QTextDocument& document);
