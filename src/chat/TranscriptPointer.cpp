#include "chat/TranscriptPointer.h"

#include "chat/TranscriptNotes.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <utility>

namespace {

// The point of the view in the document's own coordinates.
QPointF InDocument(const QTextEdit& edit, const QPoint& point) {
    return QPointF(point) +
           QPointF(edit.horizontalScrollBar()->value(), edit.verticalScrollBar()->value());
}

// The block whose text lies under `point` of the view: the text itself, not the room beside it.
QTextBlock BlockOnText(const QTextEdit& edit, const QPoint& point) {
    const int position =
        edit.document()->documentLayout()->hitTest(InDocument(edit, point), Qt::ExactHit);
    return position < 0 ? QTextBlock() : edit.document()->findBlock(position);
}

// The block whose line runs across `point` of the view, anywhere from edge to edge.
QTextBlock BlockOnLine(const QTextEdit& edit, const QPoint& point) {
    const QPointF at = InDocument(edit, point);
    QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    const int position = layout->hitTest(at, Qt::FuzzyHit);
    if (position < 0)
        return {};
    const QTextBlock block = edit.document()->findBlock(position);
    const QRectF area = layout->blockBoundingRect(block);
    return at.y() >= area.top() && at.y() < area.bottom() ? block : QTextBlock();
}

} // namespace

TranscriptPointer::TranscriptPointer(QTextEdit& transcript, const TranscriptNotes& notes,
                                     QObject* parent)
    : QObject(parent), transcript_(transcript), notes_(notes) {
    transcript_.viewport()->setMouseTracking(true);
    transcript_.viewport()->installEventFilter(this);
    textCursor_ = transcript_.viewport()->cursor().shape();
}

QByteArray TranscriptPointer::ReplyToAt(const QPoint& point) const {
    return notes_.ReplyTo(BlockOnText(transcript_, point));
}

QDateTime TranscriptPointer::TimeAt(const QPoint& point) const {
    return notes_.TimeOf(BlockOnLine(transcript_, point));
}

bool TranscriptPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != transcript_.viewport())
        return QObject::eventFilter(watched, event);
    QWidget* view = transcript_.viewport();
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString time = TranscriptClock(TimeAt(help->pos()));
        if (time.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), time, view);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // Moved on with the button held: the teacher selects text, and answers nobody.
        if ((at - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
            pressedReplyTo_.clear();
        if (mouse->buttons() == Qt::NoButton)
            view->setCursor(ReplyToAt(at).isEmpty() ? textCursor_ : Qt::PointingHandCursor);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second click of a double click comes as its own event, with no press before it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressedAt_ = mouse->position().toPoint();
        pressedReplyTo_ = mouse->button() == Qt::LeftButton ? ReplyToAt(pressedAt_) : QByteArray();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QByteArray name = std::exchange(pressedReplyTo_, QByteArray());
        // Each click of a double click answers again: the second took the focus to the
        // transcript, and the answer gives it back to the compose box.
        if (mouse->button() == Qt::LeftButton && !name.isEmpty() &&
            ReplyToAt(mouse->position().toPoint()) == name)
            emit Answer(name);
        break;
    }
    default:
        break;
    }
    return false;
}
