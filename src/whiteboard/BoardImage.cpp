#include "whiteboard/BoardImage.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

BoardImage::BoardImage(QWidget* parent) : PictureBox(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // A click on the board takes the focus, so that the board's own shortcuts reach it.
    setFocusPolicy(Qt::ClickFocus);
}

namespace {

bool OpensMenu(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return button == Qt::RightButton && modifiers.testFlag(Qt::ControlModifier);
}

} // namespace

// The picture is drawn unscaled from the widget's origin, so widget and picture pixels agree.
void BoardImage::mousePressEvent(QMouseEvent* event) {
    if (OpensMenu(event->button(), event->modifiers()))
        return;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void BoardImage::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->modifiers(), event->position().toPoint());
}

void BoardImage::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void BoardImage::contextMenuEvent(QContextMenuEvent* event) {
    // A plain right click draws; only Ctrl or the keyboard asks for the menu.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse &&
        !OpensMenu(Qt::RightButton, event->modifiers()))
        return;
    emit MenuRequested(event->pos());
}
