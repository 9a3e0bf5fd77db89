#include "session/Config.h"

#include "common/Codec.h"
#include "common/Errors.h"

#include <QFile>

#include <INIReader.h>

namespace {

// inih takes an indented line for the continuation of the value above it, so an indented
// "Port=5400" under "Host=..." would end up inside the host. Such files are usually written
// with blanks before a key meaning nothing; the lines lose them before parsing.
QByteArray WithoutLeadingBlanks(const QByteArray& contents) {
    QByteArray result;
    result.reserve(contents.size());
    for (const QByteArray& line : contents.split('\n')) {
        qsizetype start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        result += QByteArrayView(line).sliced(start);
        result += '\n';
    }
    return result;
}

// inih joins a repeated key's values with line breaks; the first one counts.
std::string FirstValue(const std::string& value) {
    return value.substr(0, value.find('\n'));
}

} // namespace

NameServerConfig ReadNameServerConfig(const QString& iniPath) {
    NameServerConfig config{DefaultNameServerHost, DefaultNameServerPort};
    QFile file(iniPath);
    if (iniPath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return config;
    const QByteArray contents = WithoutLeadingBlanks(file.readAll());
    // INIReader matches sections and keys without regard to case and trims values.
    const INIReader reader(contents.constData(), static_cast<size_t>(contents.size()));
    if (reader.ParseError() < 0)
        return config;
    config.Host = QByteArray::fromStdString(
        FirstValue(reader.Get("NameServer", "Host", DefaultNameServerHost)));
    const std::string port = FirstValue(reader.Get("NameServer", "Port", ""));
    try {
        config.Port = WireToInt(QByteArray::fromStdString(port));
    } catch (const ConversionError&) {
        // A port that is no number falls back to the default without a word.
    }
    return config;
}
