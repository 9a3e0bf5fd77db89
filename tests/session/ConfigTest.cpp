/*
 * Checks how settings are read from config_teacher.ini: the [NameServer] host and port, and the
 * [Wire] character set. Each case is written into a fresh temporary directory. The expected values
 * show that section and key names are compared without case and that blanks around keys and values
 * are dropped. They also show that the first of repeated keys is used and that defaults apply when
 * the file, the section or a usable value is missing. Reading the character set is expected to
 * leave the process-wide wire set unchanged.
 */
#include "session/Config.h"

#include "common/WireCharset.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The path of config_teacher.ini in `dir`, the file written with `content` unless that is null.
QString ConfigFile(const QTemporaryDir& dir, const char* content) {
    const QString path = dir.filePath(u"config_teacher.ini"_s);
    // A null content writes no file, so the missing-file case stays distinct from an empty file.
    if (content) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    return path;
}

TEST(ReadNameServerConfig, ReadsHostAndPortWithDefaults) {
    struct Case {
        const char* content; // nullptr: no file at all
        QByteArray host;
        int port;
    };
    // A Port that is empty or no number falls back to 22, while an empty Host stays empty; only a
    // missing Host gives 127.0.0.1.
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
        const NameServerConfig config = ReadNameServerConfig(ConfigFile(dir, c.content));
        EXPECT_EQ(config.Host, c.host) << (c.content ? c.content : "(none)");
        EXPECT_EQ(config.Port, c.port) << (c.content ? c.content : "(none)");
    }
}

TEST(ReadWireCharsetConfig, NamesAUsableSetOrTellsWhyTheDefaultIsUsed) {
    const QString unknown = u"The character set \"klingon-1\" in the setting CharacterSet of "
                            u"section [Wire] of config_teacher.ini is not known; windows-1252 is "
                            u"used."_s;
    // UTF-8 is a known set, unlike klingon-1, but it is not among the listed single-byte sets, so
    // it gets its own message.
    const QString unusable =
        u"The character set \"UTF-8\" in the setting CharacterSet of section [Wire] of "
        u"config_teacher.ini cannot be used: the classroom needs one of windows-1250, "
        u"windows-1251, windows-1252, windows-1253, windows-1254, windows-1255, windows-1256, "
        u"windows-1257, windows-1258, ISO-8859-1, ISO-8859-2, ISO-8859-5, ISO-8859-7, ISO-8859-9, "
        u"ISO-8859-15; windows-1252 is used."_s;
    struct Case {
        const char* content; // nullptr: no file at all
        QByteArray name;
        QString error;
    };
    // Aliases resolve to one name: cp1251 gives windows-1251, and latin2, the first of two keys,
    // gives ISO-8859-2. An empty value gives the default with no error.
    const Case cases[] = {
        {nullptr, "windows-1252", {}},
        {"[NameServer]\nHost=school.example\n", "windows-1252", {}},
        {"[Wire]\nCharacterSet=windows-1250\n", "windows-1250", {}},
        {"[wire]\n  characterset =  cp1251 \n", "windows-1251", {}},
        {"[Wire]\nCharacterSet=latin2\nCharacterSet=cp1250\n", "ISO-8859-2", {}},
        {"[Wire]\nCharacterSet=\n", "windows-1252", {}},
        {"[Other]\nCharacterSet=cp1250\n", "windows-1252", {}},
        {"[Wire]\nCharacterSet=klingon-1\n", "windows-1252", unknown},
        {"[Wire]\nCharacterSet=UTF-8\n", "windows-1252", unusable},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const WireCharsetConfig config = ReadWireCharsetConfig(ConfigFile(dir, c.content));
        EXPECT_EQ(config.Name, c.name) << (c.content ? c.content : "(none)");
        EXPECT_EQ(config.Error, c.error) << (c.content ? c.content : "(none)");
        // Reading only names the set; the start-up selects it.
        EXPECT_EQ(WireCharacterSetName(), DefaultWireCharacterSet);
    }
}

} // namespace
