// config_teacher.ini as the settings tool edits it: only the lines of the settings that change,
// everything else kept byte for byte; where the tool reads and writes the file; and the command
// line that opens it.

#include "QtPrinters.h"
#include "session/CommandLine.h"
#include "settings/ClassroomSettings.h"
#include "settings/IniText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file compares equal to empty contents.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are made first, since the quorvane folders of the XDG test do not exist
// yet. ASSERT_TRUE in a void helper only returns from the helper, so the calling test goes on
// after a failed open.
void WriteAll(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(IniText, ValuesAreFoundAsTheProgramReadsThem) {
    // Section names match without regard to case or the spaces inside the brackets, lines starting
    // with ; are skipped even when they look like a section or key, keys and values are trimmed, a
    // trailing ; comment is cut off, and a colon also separates a key from its value. The Port=1
    // above every section is not taken for [NameServer].
    const IniText file("Port=1\n"
                       "; [NameServer]\n"
                       "[ nameserver ]\n"
                       ";Host=commented.example\n"
                       "  HOST =  first.example   ; the administrator's\n"
                       "Host=second.example\n"
                       "Empty=\n"
                       "[Other]\n"
                       "Port=7\n"
                       "[NameServer]\n"
                       "Port: 5400\n");
    // std::nullopt marks an absent key or section, which differs from a key present with an empty
    // value.
    const struct {
        const char *section, *key;
        std::optional<QByteArray> value;
    } cases[] = {
        {"NameServer", "Host", "first.example"}, // first of repeated keys, comment taken off
        {"NameServer", "Port", "5400"},          // from the second section of the same name
        {"NameServer", "Empty", ""},
        {"Other", "Port", "7"},
        {"Other", "Host", std::nullopt},
        {"Missing", "Host", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.Value(c.section, c.key), c.value) << c.section << ' ' << c.key;
}

// Spacing and a trailing comment around the value survive, the key and section keep the case they
// were written in, and CRLF line ends stay CRLF.
TEST(IniText, SettingAValueChangesOnlyItsLine) {
    const struct {
        QByteArray before;
        const char *section, *key, *value;
        QByteArray after;
    } cases[] = {
        {"[NameServer]\nHost = old ; admin\nPort=22\n", "NameServer", "Host", "new",
         "[NameServer]\nHost = new ; admin\nPort=22\n"},
        {"[nameserver]\r\nport=22\r\n", "NameServer", "Port", "5400",
         "[nameserver]\r\nport=5400\r\n"},
        // A new key goes after the section's last setting, before the comments that follow it.
        {"[Wire]\nA=1\n\n; about the next section\n[Report]\nAutoSave=1", "Wire", "CharacterSet",
         "windows-1250",
         "[Wire]\nA=1\nCharacterSet=windows-1250\n\n; about the next section\n[Report]\n"
         "AutoSave=1"},
        // A commented-out template is no section: the real one is added at the end.
        {";[Report]\n;AutoSave=1\n", "Report", "AutoSave", "0",
         ";[Report]\n;AutoSave=1\n\n[Report]\nAutoSave=0\n"},
        {"", "NameServer", "Host", "h", "[NameServer]\nHost=h\n"},
        {"[Empty]\n", "Empty", "Key", "v", "[Empty]\nKey=v\n"},
    };
    // A missing section is appended after a blank line when the file already has text, and with no
    // blank line when it is empty.
    for (const auto& c : cases) {
        IniText file(c.before);
        file.SetValue(c.section, c.key, c.value);
        EXPECT_EQ(file.Contents(), c.after) << c.before.toStdString();
    }
}

// A file an administrator wrote, with comments, other programs' sections and keys this version
// does not know.
const QByteArray Fixture = "; The school's name server\n"
                           "[NameServer]\n"
                           "Host = old.school.example ; set up by the administrator\n"
                           "Port=5400\n"
                           "Timeout=30\n"
                           "\n"
                           "[Plugins]\n"
                           "; another version's section\n"
                           "Enabled=yes\n"
                           "\n"
                           "[report]\n"
                           "autosave=0\n";

TEST(ClassroomSettings, SavingKeepsEverythingItDoesNotChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config_teacher.ini"));
    // Only changed values are rewritten. [report] in lower case counts as the report section, so
    // autosave=0 reads as ReportAutoSave false and is left alone, while settings whose sections
    // are absent go into new sections at the end, here Wire, Window, Archive.
    WriteAll(path, Fixture);
    ClassroomSettings chosen = ReadClassroomSettings(path);
    EXPECT_EQ(chosen.Host, "old.school.example");
    EXPECT_EQ(chosen.Port, 5400);
    EXPECT_FALSE(chosen.ReportAutoSave);
    chosen.Host = "new.school.example";
    chosen.Port = 6000;
    chosen.CharacterSet = "windows-1250";
    chosen.Language = QStringLiteral("de");
    chosen.ArchiveKeepDays = 30;

    // An empty QString means success; the braces give a read path and write path that are both
    // `path`, not system-wide.
    ASSERT_EQ(SaveClassroomSettings({path, path, false}, chosen), QString());
    EXPECT_EQ(ReadAll(path), "; The school's name server\n"
                             "[NameServer]\n"
                             "Host = new.school.example ; set up by the administrator\n"
                             "Port=6000\n"
                             "Timeout=30\n"
                             "\n"
                             "[Plugins]\n"
                             "; another version's section\n"
                             "Enabled=yes\n"
                             "\n"
                             "[report]\n"
                             "autosave=0\n"
                             "\n"
                             "[Wire]\n"
                             "CharacterSet=windows-1250\n"
                             "\n"
                             "[Window]\n"
                             "Language=de\n"
                             "\n"
                             "[Archive]\n"
                             "KeepDays=30\n");
    // The program reads back what the tool wrote.
    EXPECT_EQ(ReadClassroomSettings(path), chosen);
    // ConfiguredLanguage finds the Language the tool has just written.
    EXPECT_EQ(ConfiguredLanguage(path, QString()), QStringLiteral("de"));
}

// The XDG folders of one test: the user's and the system's configuration in a folder of its own.
struct ConfigFolders {
    QTemporaryDir dir;
    QString user = dir.filePath(QStringLiteral("home-config"));
    QString system = dir.filePath(QStringLiteral("etc-xdg"));
    QString program = dir.filePath(QStringLiteral("bin"));
    // Saved before the constructor changes them, so the destructor can put them back when the test
    // ends.
    QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    // Only the program folder is made; the user and system folders stay missing until a test
    // writes into them, which gives the case where nobody has a file yet.
    ConfigFolders() {
        QDir().mkpath(program);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    }
    ~ConfigFolders() {
        qputenv("XDG_CONFIG_HOME", oldHome);
        qputenv("XDG_CONFIG_DIRS", oldDirs);
    }
    // Both files live in a quorvane subfolder of their XDG folder.
    QString UserFile() const { return user + QStringLiteral("/quorvane/config_teacher.ini"); }
    QString SystemFile() const { return system + QStringLiteral("/quorvane/config_teacher.ini"); }
};

TEST(ClassroomSettings, TheFileIsWrittenWhereTheProgramReadsIt) {
    ConfigFolders folders;
    // Nobody has a file yet: the user's is read (missing) and written.
    SettingsFiles files = ChooseSettingsFiles(QString(), folders.program, false);
    EXPECT_EQ(files.Read, folders.UserFile());
    EXPECT_EQ(files.Write, folders.UserFile());
    EXPECT_FALSE(files.SystemWide);
    // The administrator's file only with --system.
    files = ChooseSettingsFiles(QString(), folders.program, true);
    EXPECT_EQ(files.Read, folders.SystemFile());
    EXPECT_EQ(files.Write, folders.SystemFile());
    EXPECT_TRUE(files.SystemWide);

    // With only the system's file, the teacher starts from it and writes her own, which the
    // program then reads instead: it keeps the administrator's settings and comments.
    WriteAll(folders.SystemFile(), Fixture);
    // Read and Write differ here: the tool starts from the system file but writes the user's.
    files = ChooseSettingsFiles(QString(), folders.program, false);
    EXPECT_EQ(files.Read, folders.SystemFile());
    EXPECT_EQ(files.Write, folders.UserFile());
    ClassroomSettings chosen = ReadClassroomSettings(files.Read);
    chosen.Port = 6000;
    ASSERT_EQ(SaveClassroomSettings(files, chosen), QString());
    // The user's copy equals the administrator's file with only the port line changed, and the
    // system file is untouched.
    QByteArray expected = Fixture;
    expected.replace("Port=5400", "Port=6000");
    EXPECT_EQ(ReadAll(folders.UserFile()), expected);
    EXPECT_EQ(ReadAll(folders.SystemFile()), Fixture);
    // Once the user's file exists it is read in place of the system's.
    files = ChooseSettingsFiles(QString(), folders.program, false);
    EXPECT_EQ(files.Read, folders.UserFile());

    // A file named on the command line, or one beside the program, is the one file.
    const QString named = folders.dir.filePath(QStringLiteral("lab.ini"));
    // A named file is both read and written, even with --system.
    files = ChooseSettingsFiles(named, folders.program, true);
    EXPECT_EQ(files.Read, named);
    EXPECT_EQ(files.Write, named);
    const QString beside = folders.program + QStringLiteral("/config_teacher.ini");
    WriteAll(beside, "[NameServer]\nPort=1\n");
    // A config_teacher.ini beside the program is both read and written, ahead of the user's file
    // that now exists.
    files = ChooseSettingsFiles(QString(), folders.program, false);
    EXPECT_EQ(files.Read, beside);
    EXPECT_EQ(files.Write, beside);
}

TEST(ClassroomSettings, ANewFileNamesTheNameServer) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/config_teacher.ini"));
    // Reading a missing file gives the defaults; saving them makes the missing folder and writes
    // only the [NameServer] Host and Port.
    ClassroomSettings chosen = ReadClassroomSettings(path);
    ASSERT_EQ(SaveClassroomSettings({path, path, false}, chosen), QString());
    EXPECT_EQ(ReadAll(path), "[NameServer]\nHost=127.0.0.1\nPort=22\n");
}

// Surrounding spaces are allowed; 0, 65536, a sign, an empty string, trailing letters and decimals
// all give no port.
TEST(ClassroomSettings, PortsAreWholeNumbersFrom1To65535) {
    const struct {
        const char* typed;
        std::optional<int> port;
    } cases[] = {{"1", 1},
                 {" 5400 ", 5400},
                 {"65535", 65535},
                 {"0", std::nullopt},
                 {"65536", std::nullopt},
                 {"-1", std::nullopt},
                 {"", std::nullopt},
                 {"54x", std::nullopt},
                 {"5.4", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParsePort(QString::fromLatin1(c.typed)), c.port) << c.typed;
}

TEST(SettingsCommandLine, SettingsAndSystemAreRead) {
    // ReadCommandLine takes the first entry as the program's name, so one is put in front of the
    // test's arguments.
    const auto read = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("quorvane"));
        return ReadCommandLine(arguments);
    };
    std::optional<CommandLineOptions> options = read({});
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->Settings);
    EXPECT_FALSE(options->SystemWide);
    options = read({QStringLiteral("--settings")});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->Settings);
    EXPECT_FALSE(options->SystemWide);
    options = read({QStringLiteral("--settings"), QStringLiteral("--system"),
                    QStringLiteral("--config"), QStringLiteral("lab.ini")});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->Settings);
    EXPECT_TRUE(options->SystemWide);
    EXPECT_EQ(options->ConfigFile, QStringLiteral("lab.ini"));
    // ConfigOption picks out the --config value in its = form even with an unknown option after
    // it.
    EXPECT_EQ(ConfigOption({QStringLiteral("quorvane"), QStringLiteral("--config=x.ini"),
                            QStringLiteral("--bogus")}),
              QStringLiteral("x.ini"));
}

} // namespace
