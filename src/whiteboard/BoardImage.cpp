#include "whiteboard/BoardImage.h"

#include <QMouseEvent>

TBoardImage::TBoardImage(QWidget* parent) : TPictureBox(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

// The picture is drawn unscaled from the widget's origin, so widget and picture pixels agree.
void TBoardImage::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->modifiers(), event->position().toPoint());
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}
