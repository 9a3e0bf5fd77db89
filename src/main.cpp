#include "archive/ArchiveCommands.h"
#include "common/DesktopEntry.h"
#include "common/Trace.h"
#include "session/CommandLine.h"
#include "settings/ClassroomSettings.h"
#include "settings/Form_Settings.h"
#include "ui/Application.h"
#include "ui/Language.h"
#include "ui/TForm_Main.h"

#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    AnswerInformationOptions(argc, argv, UseLanguage);
    // The archive's verbs need no window either.
    if (const std::optional<int> status = RunArchiveCommand(argc, argv, UseLanguage))
        return *status;
    UseTimeStampedMessages();
    PrepareBrowserEnvironment();
    Application app(argc, argv);
    // Before anything is shown or printed, a complaint about the command line included.
    QString language = LanguageOption(app.arguments());
    if (language.isEmpty())
        language = ConfiguredLanguage(ConfigOption(app.arguments()),
                                      QCoreApplication::applicationDirPath());
    UseLanguage(language);
    const std::optional<CommandLineOptions> options = ReadCommandLine(app.arguments());
    if (!options)
        return EXIT_FAILURE;
    if (!options->TraceFile.isEmpty()) {
        if (const QString error = TraceToFile(options->TraceFile); !error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return EXIT_FAILURE;
        }
    }
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Task bars match the window to the installed desktop entry and show its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopEntryName));
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(DesktopEntryName),
                                                 QIcon(QStringLiteral(":/artwork/quorvane.svg"))));
    QApplication::setStyle(QStringLiteral("Fusion"));

    if (options->Settings)
        return RunSettingsTool(ChooseSettingsFiles(options->ConfigFile,
                                                   QCoreApplication::applicationDirPath(),
                                                   options->SystemWide),
                               AvailableTranslations());

    Services services;
    services.configFile = options->ConfigFile;
    // The login dialog shows before the pages are built; they follow while the teacher types.
    TForm_Main form(services, nullptr, TForm_Main::Build::LoginFirst);
    app.ShowError = [&form](const QString& text) { form.ShowException(text); };
    form.show();
    const int result = QApplication::exec();
    app.ShowError = nullptr;
    return result;
}
