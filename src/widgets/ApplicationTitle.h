#pragma once

#include <QString>

// The application title: the caption of plain boxes and of the error handler's box. It is kept
// apart from Qt's application display name on purpose: on X11 and Wayland Qt appends that name to
// every window title, and the captions must read exactly as the program gives them.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
