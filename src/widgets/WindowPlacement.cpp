/*
 * Stores the main window's placement in an INI file through QSettings and puts a window back on a
 * screen. ReadWindowPlacement gives nothing unless a valid geometry was stored. PlaceWindow then
 * takes either that saved inside rectangle grown by the window's frame margins, fitted to the
 * screen holding most of it, or the window's present frame centred on its own screen. FitIntoArea
 * does the final shrinking and moving. CurrentPlacement gives the unmaximised geometry to write
 * back.
 */
#include "widgets/WindowPlacement.h"

#include "widgets/CenterForm.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace {

constexpr char GeometryKey[] = "MainWindow/Geometry";
constexpr char MaximizedKey[] = "MainWindow/Maximized";

// Only a strictly larger overlap replaces `best`, so on a tie the screen listed first wins. A
// saved rectangle that overlaps no screen gives nullptr, which falls through to the window's own
// screen or the primary one.
QScreen* ScreenFor(const QWidget& window, const std::optional<WindowPlacement>& saved) {
    if (saved) {
        // The screen that holds the largest part of where the window was; none when that
        // screen is gone (it then opens on its own screen).
        QScreen* best = nullptr;
        int bestArea = 0;
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect common = screen->availableGeometry() & saved->Geometry;
            const int area = common.isEmpty() ? 0 : common.width() * common.height();
            if (area > bestArea) {
                best = screen;
                bestArea = area;
            }
        }
        if (best)
            return best;
    }
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

QRect FitIntoArea(const QRect& outer, const QRect& area) {
    const QSize size = outer.size().boundedTo(area.size());
    // QRect::right() is left + width - 1, hence the + 1. Example: outer at (100,0) sized 500x400
    // in an area at (0,0) sized 300x300 is bounded to 300x300, and both clamps then have the range
    // 0..0, giving (0,0) 300x300. The bounded size keeps the upper bound at or above the lower
    // one.
    const int left = std::clamp(outer.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(outer.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QString WindowPlacementFile() {
    const QString named = qEnvironmentVariable("QUORVANE_WINDOW_STATE");
    if (!named.isEmpty())
        return named;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("window.ini"));
}

std::optional<WindowPlacement> ReadWindowPlacement(const QString& file) {
    const QSettings settings(file, QSettings::IniFormat);
    // A missing key converts to a null QRect, which is invalid, so a first start or an unreadable
    // file gives no placement and the window is centred.
    const QRect geometry = settings.value(QLatin1String(GeometryKey)).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlacement{geometry, settings.value(QLatin1String(MaximizedKey)).toBool()};
}

void WriteWindowPlacement(const QString& file, const WindowPlacement& placement) {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(GeometryKey), placement.Geometry);
    settings.setValue(QLatin1String(MaximizedKey), placement.Maximized);
}

void PlaceWindow(QWidget& window, const std::optional<WindowPlacement>& saved) {
    const QScreen* screen = ScreenFor(window, saved);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window system's frame, once it has one, must fit on the screen as well.
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    // Each margin is the frame's extra on that side. They are all zero while the window has no
    // frame yet, and then the inside and the frame are treated alike.
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    QRect wanted;
    if (saved) {
        wanted = saved->Geometry.marginsAdded(margins);
    } else {
        const QSize outer = inside.size().grownBy(margins).boundedTo(area.size());
        const CenteredOrigin at =
            CenteredPosition(area.width(), area.height(), outer.width(), outer.height());
        wanted = QRect(area.topLeft() + QPoint(at.left, at.top), outer);
    }
    // The whole frame is fitted to the screen and the margins are then taken off again, because
    // setGeometry takes the inside rectangle.
    window.setGeometry(FitIntoArea(wanted, area).marginsRemoved(margins));
    // Maximising comes after the normal geometry is set, so that leaving the maximised state
    // returns to the fitted rectangle.
    if (saved && saved->Maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement CurrentPlacement(const QWidget& window) {
    // While maximised, geometry() is the screen-sized one, so normalGeometry() is saved instead,
    // giving the size to restore at the next start.
    return {window.isMaximized() ? window.normalGeometry() : window.geometry(),
            window.isMaximized()};
}
