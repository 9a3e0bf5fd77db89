#include "ui/Application.h"
#include "ui/TForm_Main.h"

int main(int argc, char** argv) {
    PrepareBrowserEnvironment();
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    TForm_Main form;
    app.ShowError = [&form](const QString& text) { form.ShowException(text); };
    form.show();
    const int result = QApplication::exec();
    app.ShowError = nullptr;
    return result;
}
