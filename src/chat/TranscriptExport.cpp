/*
 * Turns the transcript document into the bytes of a saved file, and builds the document's lines in
 * the first place. AppendTranscriptBlock adds each line as a block formatted by
 * TranscriptLineFormat and tags it with its TranscriptNotes number. The web page and plain text
 * writers walk the blocks in order and ask the notes for each block's time through that tag.
 * TranscriptFile picks the writer by the TranscriptFormat that TranscriptFormatOf reads from a
 * file name, and passes rich text to DocumentToRtf, which gets no notes.
 */
#include "chat/TranscriptExport.h"

#include "chat/RtfWriter.h"
#include "chat/TranscriptNotes.h"
#include "common/HtmlText.h"
#include "common/WireColor.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QTextCharFormat TranscriptLineFormat(std::int32_t colour, bool bold, bool italic) {
    QTextCharFormat format;
    format.setForeground(WireToColor(colour));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

void AppendTranscriptBlock(QTextDocument& transcript, int number, const QString& text,
                           std::int32_t colour, bool bold, bool italic) {
    const QTextCharFormat format = TranscriptLineFormat(colour, bold, italic);
    QTextCursor cursor(&transcript);
    cursor.movePosition(QTextCursor::End);
    // Every message starts with a header, so an empty document means no line yet.
    if (transcript.isEmpty())
        cursor.setBlockCharFormat(format);
    else
        cursor.insertBlock(QTextBlockFormat(), format);
    // The number is set before the text goes in: a line break in the text makes further blocks,
    // which keep the default user state -1 and so lead TranscriptNotes::NumberOf back to this
    // block.
    cursor.block().setUserState(number);
    cursor.insertText(text, format);
}

TranscriptFormat TranscriptFormatOf(const QString& path) {
    // The extension is compared lower-cased, so "Log.HTM" gives Html, while "log", "a.rtf" and
    // "a.txt.bak" (suffix "bak") all give Rtf.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return TranscriptFormat::Html;
    if (suffix == QLatin1String("txt"))
        return TranscriptFormat::Text;
    return TranscriptFormat::Rtf;
}

namespace {

QString HtmlRun(const QString& text, const QTextCharFormat& format) {
    QString run = HtmlEscaped(text);
    // The italic tag goes inside the bold one, both inside the coloured span. Any weight above
    // Medium, DemiBold included, counts as bold; TranscriptLineFormat itself sets only Bold or
    // Normal.
    if (format.fontItalic())
        run = QStringLiteral("<i>") + run + QStringLiteral("</i>");
    if (format.fontWeight() > QFont::Medium)
        run = QStringLiteral("<b>") + run + QStringLiteral("</b>");
    return QStringLiteral("<span style=\"color:%1\">%2</span>")
        .arg(format.foreground().color().name(), run);
}

// The line's time, set apart from its text in a colour of its own and never bold or italic.
QString HtmlTime(const QTextBlock& block, const TranscriptNotes* notes) {
    // Empty both with no notes and for a block the notes hold no time for, so the caller needs
    // only one test.
    const QString time = notes ? TranscriptClock(notes->TimeOf(block)) : QString();
    if (time.isEmpty())
        return {};
    return QStringLiteral("<span class=\"time\" style=\"color:#808080\">%1</span>").arg(time);
}

} // namespace

QByteArray DocumentToHtml(const QTextDocument& document, const TranscriptNotes* notes) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Transcript</title>\n</head>\n<body>\n");
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString time = HtmlTime(block, notes);
        if (block.text().isEmpty() && time.isEmpty()) {
            // A browser needs the break to give the line its height; the marker tells Qt's own
            // reader that the line is empty all the same.
            paragraphs << QStringLiteral("<p style=\"-qt-paragraph-type:empty;margin:0\"><br></p>");
            continue;
        }
        QString paragraph = QStringLiteral("<p style=\"margin:0\">") + time;
        if (!time.isEmpty() && !block.text().isEmpty())
            paragraph += QLatin1Char(' ');
        // Each fragment is a run of one format, so a line with a bold name and plain text after it
        // gives two spans.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            paragraph += HtmlRun(it.fragment().text(), it.fragment().charFormat());
        paragraphs << paragraph + QStringLiteral("</p>");
    }
    // Nothing after the end, not even a line break: Qt's reader would add it to the last line.
    html += paragraphs.join(QLatin1Char('\n')) + QStringLiteral("\n</body>\n</html>");
    return html.toUtf8();
}

QByteArray DocumentToPlainText(const QTextDocument& document, const TranscriptNotes* notes) {
    QByteArray text;
    // An empty document still has one block, so without this it would be saved as a single LF.
    if (document.isEmpty())
        return text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString time = notes ? TranscriptClock(notes->TimeOf(block)) : QString();
        if (!time.isEmpty())
            text += time.toUtf8() + (block.text().isEmpty() ? "" : " ");
        text += block.text().toUtf8() + '\n';
    }
    return text;
}

QByteArray TranscriptFile(const QTextDocument& document, TranscriptFormat format,
                          const TranscriptNotes* notes) {
    switch (format) {
    case TranscriptFormat::Html:
        return DocumentToHtml(document, notes);
    case TranscriptFormat::Text:
        return DocumentToPlainText(document, notes);
    case TranscriptFormat::Rtf:
        break;
    }
    // The return after the switch also serves a value outside the three the enum names.
    return DocumentToRtf(document);
}
