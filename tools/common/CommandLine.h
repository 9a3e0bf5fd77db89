// Option handling the local stand-in tools share: a wrong option ends the tool with a message.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace tools {

struct OptionError {
    QString text;
};

// The option's value as a whole number within [min, max]; anything else is an OptionError.
inline int intOption(const QCommandLineParser& parser, const QString& name, int min, int max) {
    const QString value = parser.value(name).trimmed();
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < min || n > max)
        throw OptionError{QStringLiteral("--%1 must be a whole number from %2 to %3, not '%4'")
                              .arg(name)
                              .arg(min)
                              .arg(max)
                              .arg(value)};
    return n;
}

// Parses the arguments; --help prints the options and exits, and a wrong or unexpected
// argument is an OptionError.
inline void parseOptions(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments))
        throw OptionError{parser.errorText()};
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        throw OptionError{
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front())};
}

} // namespace tools
