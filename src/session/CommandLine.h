#pragma once

// The program's command line: --help, --version, --config FILE, --trace FILE, --lang CODE and
// --settings [--system].

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct CommandLineOptions {
    QString ConfigFile;      // empty: found as session/Locations.h describes
    QString TraceFile;       // empty: no trace file
    bool Settings = false;   // the settings tool instead of the lesson
    bool SystemWide = false; // the tool edits the file of everybody on this computer
};

// The lesson archive's verbs, answered before the window is made (archive/ArchiveCommands.h);
// --help lists them with the program's other options.
struct ArchiveVerbOptions {
    ArchiveVerbOptions();
    QList<QCommandLineOption> All() const;

    QCommandLineOption lessons;
    QCommandLineOption exportLesson;
    QCommandLineOption search;
    QCommandLineOption attendance;
    QCommandLineOption forget;
    QCommandLineOption to;
    QCommandLineOption from;
    QCommandLineOption until;
};

// Sets up the language the program speaks in, given the --lang value (empty: not given).
using LanguageSetter = std::function<void(const QString& option)>;

// Answers --help and --version on standard output and ends the process; needs no display, so it
// runs before the application object exists. The help reads in the language `useLanguage` sets up.
void AnswerInformationOptions(int argc, char** argv, const LanguageSetter& useLanguage = {});

// The --lang value of the arguments (empty: not given), read before the other options so that
// whatever is said about them is said in that language.
QString LanguageOption(const QStringList& arguments);

// The --config value of the arguments (empty: not given), for finding the configured language
// before the other options are read.
QString ConfigOption(const QStringList& arguments);

// The options of the arguments left after the toolkit took its own. A wrong option or a stray
// argument is reported on standard error, with the usage, and gives nullopt.
std::optional<CommandLineOptions> ReadCommandLine(const QStringList& arguments);
