// Option handling the local stand-in tools share: a wrong option ends the tool with a message.
#pragma once

#include <QCommandLineParser>
#include <QString>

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

} // namespace tools
