#pragma once

#include <QApplication>

#include <functional>

// The application object. An error that escapes any event handler ends up in notify(), which
// hands its text to the general error handler; the program then goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    std::function<void(const QString&)> ShowError;
};

// The application title: the caption of plain boxes and of the error handler's box. It is kept
// apart from Qt's application display name on purpose: on X11 and Wayland Qt appends that name to
// every window title, and the captions must read exactly as the program gives them.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Environment the embedded browser needs before the application object exists.
void PrepareBrowserEnvironment();
