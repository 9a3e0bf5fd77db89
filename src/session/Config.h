#pragma once

#include <QByteArray>
#include <QString>

// Where the name server is, from config_teacher.ini beside the program. A missing file, section
// or key gives the defaults; a port that is no integer gives the default port.
struct NameServerConfig {
    QByteArray Host;
    int Port;
};

inline constexpr char DefaultNameServerHost[] = "127.0.0.1";
inline constexpr int DefaultNameServerPort = 22;
inline constexpr char ConfigFileName[] = "config_teacher.ini";

NameServerConfig ReadNameServerConfig(const QString& iniPath);
