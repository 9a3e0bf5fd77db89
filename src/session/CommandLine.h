#pragma once

// The program's command line: --help, --version, --config FILE and --trace FILE.

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLineOptions {
    QString ConfigFile; // empty: found as session/Locations.h describes
    QString TraceFile;  // empty: no trace file
};

// Answers --help and --version on standard output and ends the process; needs no display, so it
// runs before the application object exists.
void AnswerInformationOptions(int argc, char** argv);

// The options of the arguments left after the toolkit took its own. A wrong option or a stray
// argument is reported on standard error, with the usage, and gives nullopt.
std::optional<CommandLineOptions> ReadCommandLine(const QStringList& arguments);
