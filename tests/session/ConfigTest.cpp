#include "session/Config.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReadNameServerConfig, ReadsHostAndPortWithDefaults) {
    struct Case {
        const char* content; // nullptr: no file at all
        QByteArray host;
        int port;
    };
    const Case cases[] = {
        {nullptr, "127.0.0.1", 22},
        {"", "127.0.0.1", 22},
        {"[NameServer]\nHost=school.example\nPort=6000\n", "school.example", 6000},
        {"[nameserver]\n  HOST =  10.1.2.3  \nport= 7001 \n", "10.1.2.3", 7001},
        {"[NameServer]\nHost=server\nPort=abc\n", "server", 22},
        {"[NameServer]\nPort=\n", "127.0.0.1", 22},
        {"[Other]\nHost=elsewhere\nPort=1\n", "127.0.0.1", 22},
        {"[NameServer]\nPort=5400\n", "127.0.0.1", 5400},
        // Blanks before a key mean nothing; the first of repeated keys counts.
        {"[NameServer]\nHost=school.example\n  Port=5400\n", "school.example", 5400},
        {"  [NameServer]\n\tHost=a.example\n\tPort=1\nHost=b.example\nPort=2\n", "a.example", 1},
        {"[NameServer]\nHost=\n  Port=5400\n", "", 5400},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("config_teacher.ini");
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const NameServerConfig config = ReadNameServerConfig(path);
        EXPECT_EQ(config.Host, c.host) << (c.content ? c.content : "(none)");
        EXPECT_EQ(config.Port, c.port) << (c.content ? c.content : "(none)");
    }
}

} // namespace
