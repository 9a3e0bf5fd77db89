/*
 * Centres a window on the whole area of its screen, or of the primary screen when it has none,
 * using its outer frame size and the offsets from CenteredPosition; with no screen at all it does
 * nothing.
 */
#include "widgets/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

CenteredOrigin CenteredPosition(int screenWidth, int screenHeight, int windowWidth,
                                int windowHeight) {
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    // A 1920 by 1080 screen and an 800 by 600 window give (560, 240); a window wider than the
    // screen gets a negative left.
    const CenteredOrigin at =
        CenteredPosition(area.width(), area.height(), outer.width(), outer.height());
    window.move(area.left() + at.left, area.top() + at.top);
}
