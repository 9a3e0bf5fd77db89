#pragma once

#include "ui/PictureBox.h"

// The whiteboard's drawing surface. It reports the mouse in picture pixels; moves are reported
// with or without a button held, since the status bar follows the pointer all the time.
class TBoardImage : public TPictureBox {
    Q_OBJECT

public:
    explicit TBoardImage(QWidget* parent = nullptr);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
