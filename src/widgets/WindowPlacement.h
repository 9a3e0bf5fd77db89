#pragma once

// Where the main window opens: where and how large the teacher last left it, on the screen it
// opens on, and never larger than that screen's free area. Kept per user, in the user's own
// configuration folder, apart from the school's configuration.

#include <QRect>
#include <QString>

#include <optional>

class QWidget;

struct WindowPlacement {
    QRect Geometry; // the window's inside, as it is when not maximised
    bool Maximized = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// `outer` moved, and shrunk where it is larger, as little as needed to lie within `area`.
QRect FitIntoArea(const QRect& outer, const QRect& area);

// The placement file: QUORVANE_WINDOW_STATE names it where set (the tests' own folder),
// otherwise window.ini in the user's configuration folder for the program.
QString WindowPlacementFile();
std::optional<WindowPlacement> ReadWindowPlacement(const QString& file);
// Best effort: a folder that cannot be written costs only the remembered size.
void WriteWindowPlacement(const QString& file, const WindowPlacement& placement);

// Places a window: at `saved`, fitted to the screen that holds most of it (or the window's own
// screen), or at its present size centred on its own screen, fitted likewise.
void PlaceWindow(QWidget& window, const std::optional<WindowPlacement>& saved);
// How the window stands now, for the next start.
WindowPlacement CurrentPlacement(const QWidget& window);
