#include "widgets/DisplayedLines.h"

#include "common/Codec.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QByteArrayList DisplayedLines(const QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    auto* plainLayout = qobject_cast<QPlainTextDocumentLayout*>(layout);
    // The rich-text layout works lazily; asking for its size finishes it.
    if (!plainLayout)
        layout->documentSize();

    QByteArrayList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (plainLayout)
            plainLayout->ensureBlockLayout(block);
        const QString text = block.text();
        const QTextLayout* rows = block.layout();
        if (!rows || rows->lineCount() == 0) {
            lines << TextToWire(text);
            continue;
        }
        for (int i = 0; i < rows->lineCount(); ++i) {
            const QTextLine row = rows->lineAt(i);
            QString rowText = text.mid(row.textStart(), row.textLength());
            // A soft line break (Shift+Enter) ends its row; it is no character of the line.
            rowText.remove(QChar::LineSeparator);
            lines << TextToWire(rowText);
        }
    }
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
