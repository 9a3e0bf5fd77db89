#include "session/Config.h"

#include "common/Codec.h"
#include "common/Errors.h"

#include <INIReader.h>

NameServerConfig ReadNameServerConfig(const QString& iniPath) {
    // INIReader matches sections and keys without regard to case and trims values.
    const INIReader reader(iniPath.toLocal8Bit().toStdString());
    NameServerConfig config{DefaultNameServerHost, DefaultNameServerPort};
    if (reader.ParseError() < 0)
        return config;
    config.Host =
        QByteArray::fromStdString(reader.Get("NameServer", "Host", DefaultNameServerHost));
    const std::string port = reader.Get("NameServer", "Port", "");
    try {
        config.Port = WireToInt(QByteArray::fromStdString(port));
    } catch (const ConversionError&) {
        // A port that is no number falls back to the default without a word.
    }
    return config;
}
