#pragma once

#include "widgets/ApplicationTitle.h"

#include <QApplication>

#include <functional>

// The application object. An error that escapes any event handler ends up in notify(), which
// hands its text to the general error handler; the program then goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    std::function<void(const QString&)> ShowError;
};

// Environment the embedded browser needs before the application object exists.
void PrepareBrowserEnvironment();
