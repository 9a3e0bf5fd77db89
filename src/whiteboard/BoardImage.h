#pragma once

#include "widgets/PictureBox.h"

// The size of a fresh board before its column has been laid out.
inline constexpr int BoardWidth = 264;
inline constexpr int BoardHeight = 265;

// The whiteboard's drawing surface. It reports the mouse in picture pixels; moves are reported
// with or without a button held, since the status bar follows the pointer all the time.
// Every mouse button draws, so the board's menu opens on a right click with Ctrl held or from
// the keyboard's menu key; that press draws nothing.
class BoardImage : public PictureBox {
    Q_OBJECT

public:
    explicit BoardImage(QWidget* parent = nullptr);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MenuRequested(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
