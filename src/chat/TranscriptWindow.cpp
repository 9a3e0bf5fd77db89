#include "chat/TranscriptWindow.h"

#include "chat/TranscriptExport.h"
#include "chat/TranscriptStore.h"

#include <QAbstractTextDocumentLayout>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

TranscriptWindow::TranscriptWindow(QTextEdit& view, const TranscriptStore& store, QObject* parent)
    : QObject(parent), view_(view), store_(store) {
    // Nobody edits the transcript: an undo history would keep a second copy of every line, the
    // lines the view lets go of included.
    view_.document()->setUndoRedoEnabled(false);
    QScrollBar* scroll = view_.verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll](int value) {
        if (value == scroll->minimum() && scroll->maximum() > 0 && first_ > 0 && view_.isVisible())
            ShowEarlier(std::max(0, first_ - StepLines));
    });
}

namespace {

// Whole pixels of the view's scroll bar for a distance in the document.
int ShiftOf(qreal distance) {
    return int(std::lround(distance));
}

} // namespace

QString TranscriptWindow::ViewText(int line) const {
    QString text = store_.Text(line);
    // One for one, so a line's offsets are the same in the store and in the view.
    std::replace_if(text.begin(), text.end(), BreaksParagraph, QChar(QChar::LineSeparator));
    return text;
}

void TranscriptWindow::ShowNewLines(bool followsEnd) {
    QTextDocument& document = *view_.document();
    // Whatever emptied the view started it afresh with the lines to come.
    if (document.isEmpty())
        first_ = end_;
    if (end_ == store_.Count())
        return;
    for (; end_ < store_.Count(); ++end_)
        AppendTranscriptBlock(document, end_, ViewText(end_), store_.Colour(end_),
                              store_.Bold(end_), store_.Italic(end_));
    LetTopGo(followsEnd);
    emit LinesShown();
}

void TranscriptWindow::LetTopGo(bool followsEnd) {
    const int leaving = end_ - first_ - KeptLines;
    // In steps, so the view does not change at every line.
    if (leaving < StepLines)
        return;
    QTextDocument& document = *view_.document();
    const QTextBlock kept = document.findBlockByNumber(leaving);
    QScrollBar* scroll = view_.verticalScrollBar();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal keptTop = layout->blockBoundingRect(kept).top();
    // The view's range shrinks with the text and may move the view on its way: where the
    // teacher reads is taken before.
    const int readAt = scroll->value();
    if (!followsEnd && keptTop > readAt - view_.viewport()->height())
        return;
    const QScopedValueRollback moving(moving_, true);
    QTextCursor cut(&document);
    cut.setPosition(kept.position(), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    document.begin().setUserState(first_ + leaving);
    first_ += leaving;
    if (!followsEnd)
        scroll->setValue(readAt -
                         ShiftOf(keptTop - layout->blockBoundingRect(document.begin()).top()));
}

void TranscriptWindow::ShowEarlier(int from) {
    QTextDocument& document = *view_.document();
    if (from >= first_)
        return;
    const QScopedValueRollback moving(moving_, true);
    if (document.isEmpty()) {
        for (int line = from; line < end_; ++line)
            AppendTranscriptBlock(document, line, ViewText(line), store_.Colour(line),
                                  store_.Bold(line), store_.Italic(line));
        first_ = from;
        return;
    }
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal topBefore = layout->blockBoundingRect(document.begin()).top();
    const int readAt = view_.verticalScrollBar()->value();
    QTextCursor front(&document);
    // One change for the whole step: the view lays itself out once, not at every line.
    front.beginEditBlock();
    for (int line = from; line < first_; ++line) {
        const QTextCharFormat format =
            TranscriptLineFormat(store_.Colour(line), store_.Bold(line), store_.Italic(line));
        front.insertText(ViewText(line), format);
        front.insertBlock(QTextBlockFormat(), format);
    }
    front.endEditBlock();
    // The split blocks carry the numbers they were split from; each gets its own.
    QTextBlock block = document.begin();
    for (int line = from; line <= first_ && block.isValid(); ++line, block = block.next())
        block.setUserState(line);
    const int added = first_ - from;
    first_ = from;
    const qreal moved =
        layout->blockBoundingRect(document.findBlockByNumber(added)).top() - topBefore;
    view_.verticalScrollBar()->setValue(readAt + ShiftOf(moved));
}

int TranscriptWindow::PositionOf(int line, int offset) {
    if (line < first_)
        ShowEarlier(std::max(0, line - StepLines / 10));
    const QTextBlock block = view_.document()->findBlockByNumber(line - first_);
    return block.isValid() ? block.position() + offset : 0;
}
