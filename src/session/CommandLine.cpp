#include "session/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Made when a parser is, not when the program loads, so that their descriptions read in the
// language set up by then. The value names stay as they are: the descriptions refer to them.
struct Options {
    QCommandLineOption config{
        QStringList{QStringLiteral("c"), QStringLiteral("config")},
        //: FILE is the option's value name: keep it as it is.
        QCoreApplication::translate(
            "CommandLine", "Read the name server's address from FILE instead of "
                           "config_teacher.ini; the face pictures are then kept in the folder of "
                           "FILE."),
        QStringLiteral("FILE")};
    QCommandLineOption trace{
        QStringLiteral("trace"),
        //: FILE is the option's value name: keep it as it is.
        QCoreApplication::translate("CommandLine",
                                    "Append every line exchanged with the servers and the "
                                    "messenger to FILE, with a time stamp; passwords are shown as "
                                    "***."),
        QStringLiteral("FILE")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        //: CODE is the option's value name: keep it as it is.
        QCoreApplication::translate("CommandLine",
                                    "Show the program in the language CODE (de or zh_CN, for "
                                    "example; en for English) instead of the desktop's "
                                    "language."),
        QStringLiteral("CODE")};
    QCommandLineOption settings{
        QStringLiteral("settings"),
        QCoreApplication::translate("CommandLine",
                                    "Open the settings: the name server, the classroom's "
                                    "character set, the language and what is kept of the "
                                    "lessons.")};
    QCommandLineOption system{
        QStringLiteral("system"),
        QCoreApplication::translate("CommandLine",
                                    "With --settings: change the settings of everybody on this "
                                    "computer (needs an administrator).")};
    const ArchiveVerbOptions archive;
};

void SetUp(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "The teacher's client of a networked virtual classroom."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.config);
    parser.addOption(options.trace);
    parser.addOption(options.language);
    parser.addOption(options.settings);
    parser.addOption(options.system);
    parser.addOptions(options.archive.All());
}

} // namespace

ArchiveVerbOptions::ArchiveVerbOptions()
    : lessons(QStringLiteral("lessons"),
              QCoreApplication::translate("CommandLine",
                                          "List the lessons in the archive, newest first.")),
      //: ID is the option's value name: keep it as it is.
      exportLesson(QStringLiteral("export-lesson"),
                   QCoreApplication::translate(
                       "CommandLine",
                       "Write the transcript, attendance and report of lesson ID into the folder "
                       "given with --to."),
                   QStringLiteral("ID")),
      //: TEXT is the option's value name: keep it as it is.
      search(QStringLiteral("search"),
             QCoreApplication::translate(
                 "CommandLine",
                 "List the transcript lines of every archived lesson that hold the words of TEXT."),
             QStringLiteral("TEXT")),
      //: COURSE is the option's value name: keep it as it is.
      attendance(QStringLiteral("attendance"),
                 QCoreApplication::translate(
                     "CommandLine",
                     "Write the attendance of every archived lesson of COURSE, as CSV, to the file "
                     "given with --to."),
                 QStringLiteral("COURSE")),
      //: ID is the option's value name: keep it as it is.
      forget(QStringLiteral("forget-lesson"),
             QCoreApplication::translate("CommandLine",
                                         "Remove lesson ID from the archive completely."),
             QStringLiteral("ID")),
      //: PATH is the option's value name: keep it as it is.
      to(QStringLiteral("to"),
         QCoreApplication::translate("CommandLine",
                                     "Where --export-lesson and --attendance write."),
         QStringLiteral("PATH")),
      //: DATE is the option's value name: keep it as it is.
      from(QStringLiteral("from"),
           QCoreApplication::translate("CommandLine",
                                       "With --attendance: from DATE on (yyyy-MM-dd)."),
           QStringLiteral("DATE")),
      //: DATE is the option's value name: keep it as it is.
      until(
          QStringLiteral("until"),
          QCoreApplication::translate("CommandLine", "With --attendance: up to DATE (yyyy-MM-dd)."),
          QStringLiteral("DATE")) {}

QList<QCommandLineOption> ArchiveVerbOptions::All() const {
    return {lessons, exportLesson, search, attendance, forget, to, from, until};
}

void AnswerInformationOptions(int argc, char** argv, const LanguageSetter& useLanguage) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        QCommandLineParser parser;
        const Options options;
        SetUp(parser, options);
        // The toolkit's own options (-platform, -style, ...) are unknown here; only whether help
        // or the version was asked for matters now.
        parser.parse(arguments);
        if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all")) &&
            !parser.isSet(QStringLiteral("version")))
            return;
    }
    // The parser prints through the application object; a plain one needs no display.
    QCoreApplication core(argc, argv);
    if (useLanguage)
        useLanguage(LanguageOption(arguments));
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    parser.process(core); // prints and exits
}

QString LanguageOption(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    // Whatever else is wrong is reported once the language is set up.
    parser.parse(arguments);
    return parser.value(options.language);
}

QString ConfigOption(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    parser.parse(arguments);
    return parser.value(options.config);
}

std::optional<CommandLineOptions> ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem =
            parser.errorText().isEmpty()
                ? QCoreApplication::translate("CommandLine", "Unexpected argument: %1")
                      .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                : parser.errorText();
        std::fprintf(stderr, "%s\n%s", qPrintable(problem), qPrintable(parser.helpText()));
        return std::nullopt;
    }
    return CommandLineOptions{parser.value(options.config), parser.value(options.trace),
                              parser.isSet(options.settings), parser.isSet(options.system)};
}
