#include "session/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QCommandLineOption ConfigOption(
    QStringList{QStringLiteral("c"), QStringLiteral("config")},
    QStringLiteral("Read the name server's address from FILE instead of config_teacher.ini; the "
                   "face pictures are then kept in the folder of FILE."),
    QStringLiteral("FILE"));
const QCommandLineOption TraceOption(
    QStringLiteral("trace"),
    QStringLiteral("Append every line exchanged with the servers and the messenger to FILE, with "
                   "a time stamp; passwords are shown as ***."),
    QStringLiteral("FILE"));

void SetUp(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("The teacher's client of a networked virtual classroom."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(ConfigOption);
    parser.addOption(TraceOption);
}

} // namespace

void AnswerInformationOptions(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    SetUp(parser);
    // The toolkit's own options (-platform, -style, ...) are unknown here; only whether help or
    // the version was asked for matters now.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all")) &&
        !parser.isSet(QStringLiteral("version")))
        return;
    // The parser prints through the application object; a plain one needs no display.
    QCoreApplication core(argc, argv);
    parser.process(core); // prints and exits
}

std::optional<CommandLineOptions> ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    SetUp(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.errorText().isEmpty()
                                    ? QStringLiteral("Unexpected argument: %1")
                                          .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                                    : parser.errorText();
        std::fprintf(stderr, "%s\n%s", qPrintable(problem), qPrintable(parser.helpText()));
        return std::nullopt;
    }
    return CommandLineOptions{parser.value(ConfigOption), parser.value(TraceOption)};
}
