/*
 * Sets the window title the program shows and turns an exception that escapes any event handler
 * into an error message, so the program runs on. It also prepares the environment the embedded
 * browser reads when it starts.
 */
#include "ui/Application.h"

#include "common/Errors.h"

#include <QMessageBox>

#include <unistd.h>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    SetApplicationTitle(QStringLiteral("Quorvane"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        text = ErrorText(error);
    }
    // The program's own error handler is used when one is set, else a bare message box; the event
    // then counts as not handled.
    if (ShowError)
        ShowError(text);
    else
        QMessageBox::critical(nullptr, ApplicationTitle(), text);
    return false;
}

void PrepareBrowserEnvironment() {
    // The browser engine refuses to start as root with its sandbox on.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
