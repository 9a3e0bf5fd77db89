#pragma once

class QWidget;

// Places the window in the middle of its screen, using the window's outer size.
void CenterForm(QWidget& window);

struct CenteredOrigin {
    int left;
    int top;
};
// (screen - window) / 2 with division truncating toward zero, for both axes.
CenteredOrigin CenteredPosition(int screenWidth, int screenHeight, int windowWidth,
                                int windowHeight);
