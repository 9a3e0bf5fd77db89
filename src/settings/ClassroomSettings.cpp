/*
 * Reads, rewrites and locates config_teacher.ini for the settings tool. Reading goes through the
 * program's own readers from Config.h, so the tool shows the values the program would use; the
 * language is taken from the raw text. Saving rereads the file being read, compares it with the
 * teacher's choices and changes only the keys that differ. The result goes to the file being
 * written through WriteFileSafely. ChooseSettingsFiles picks those two files from --config, a
 * portable copy beside the program, --system or the user's own XDG file.
 */
#include "settings/ClassroomSettings.h"

#include "common/SafeFile.h"
#include "session/Config.h"
#include "session/Locations.h"
#include "settings/IniText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QByteArray FileContents(const QString& path) {
    QFile file(path);
    // An empty path or a file that cannot be opened gives empty contents, so a missing file reads
    // like one with no settings.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray Boolean(bool on) {
    // Written as 1 and 0, which the readers in Config.h take as on and off.
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QString InConfigFolder(const QString& folder) {
    // For example, folder /etc/xdg gives /etc/xdg/quorvane/config_teacher.ini.
    return QDir(folder).filePath(QLatin1String(LocationsSubfolder) + QLatin1Char('/') +
                                 QLatin1String(ConfigFileName));
}

} // namespace

ClassroomSettings ReadClassroomSettings(const QString& iniPath) {
    ClassroomSettings settings;
    const NameServerConfig server = ReadNameServerConfig(iniPath);
    settings.Host = server.Host;
    settings.Port = server.Port;
    settings.CharacterSet = ReadWireCharsetConfig(iniPath).Name;
    settings.ReportAutoSave = ReadReportAutoSave(iniPath);
    const ArchiveConfig archive = ReadArchiveConfig(iniPath);
    settings.ArchiveEnabled = archive.Enabled;
    settings.ArchiveKeepDays = archive.KeepDays;

    const IniText file(FileContents(iniPath));
    // No reader in Config.h covers the language, so it is read here; a missing key gives an empty
    // string, meaning the desktop's language.
    settings.Language = QString::fromUtf8(file.Value(LanguageSection, LanguageKey).value_or(""));
    return settings;
}

QByteArray ApplyClassroomSettings(const QByteArray& contents, const ClassroomSettings& before,
                                  const ClassroomSettings& after) {
    IniText file(contents);
    // Keys are written only where the value changed, so a default the file never named stays
    // unnamed unless the teacher changes it.
    if (after.Host != before.Host)
        file.SetValue("NameServer", "Host", after.Host);
    if (after.Port != before.Port)
        file.SetValue("NameServer", "Port", QByteArray::number(after.Port));
    if (after.CharacterSet != before.CharacterSet)
        file.SetValue("Wire", "CharacterSet", after.CharacterSet);
    if (after.Language != before.Language)
        file.SetValue(LanguageSection, LanguageKey, after.Language.toUtf8());
    if (after.ReportAutoSave != before.ReportAutoSave)
        file.SetValue("Report", "AutoSave", Boolean(after.ReportAutoSave));
    if (after.ArchiveEnabled != before.ArchiveEnabled)
        file.SetValue("Archive", "Enabled", Boolean(after.ArchiveEnabled));
    if (after.ArchiveKeepDays != before.ArchiveKeepDays)
        file.SetValue("Archive", "KeepDays", QByteArray::number(after.ArchiveKeepDays));
    return file.Contents();
}

std::optional<int> ParsePort(const QString& typed) {
    bool number = false;
    // For example, " 8080 " trims to 8080, while "0", "70000" and "abc" all give nullopt.
    const int port = typed.trimmed().toInt(&number);
    if (!number || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

SettingsFiles ChooseSettingsFiles(const QString& configOption, const QString& programDir,
                                  bool systemWide) {
    // A --config value wins over everything: that one file is both read and written, never as the
    // system-wide file.
    if (!configOption.isEmpty()) {
        const QString file = LocationsBeside(configOption).ConfigFile;
        return {file, file, false};
    }
    // A portable copy keeps its one file beside the program, whoever runs the tool.
    const QString beside = QDir(programDir).filePath(QLatin1String(ConfigFileName));
    if (QFileInfo::exists(beside)) {
        const QString file = LocationsBeside(beside).ConfigFile;
        return {file, file, false};
    }
    if (systemWide) {
        // The first folder of the search path after the user's own: /etc/xdg unless
        // XDG_CONFIG_DIRS says otherwise.
        const QString user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QString system = QStringLiteral("/etc/xdg");
        for (const QString& folder :
             QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
            if (folder != user) {
                system = folder;
                break;
            }
        }
        const QString file = InConfigFolder(system);
        return {file, file, true};
    }
    const QString own =
        InConfigFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // A teacher without her own file yet sees what the program would read now, the system-wide
    // file or a missing one, but writes her own.
    return {QFileInfo::exists(own) ? own : FindLocations(programDir).ConfigFile, own, false};
}

QString SaveClassroomSettings(const SettingsFiles& files, const ClassroomSettings& chosen) {
    ClassroomSettings before = ReadClassroomSettings(files.Read);
    // Clearing host and port makes them differ from any accepted choice, since the form rejects an
    // empty host and ParsePort rejects 0. A new file therefore always gets [NameServer] Host and
    // Port.
    if (!QFileInfo::exists(files.Read)) {
        // Whoever opens a file made here should find where the name server is.
        before.Host.clear();
        before.Port = 0;
    }
    const QString folder = QFileInfo(files.Write).absolutePath();
    // mkpath also makes any missing parents, such as the quorvane subfolder, and succeeds when the
    // folder already exists.
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("ClassroomSettings", "the folder %1 cannot be made")
            .arg(QDir::toNativeSeparators(folder));
    return WriteFileSafely(files.Write,
                           ApplyClassroomSettings(FileContents(files.Read), before, chosen));
}

QString ConfiguredLanguage(const QString& configOption, const QString& programDir) {
    // Passes false for systemWide, so the language comes from the same file the program reads,
    // never from the file --system would choose.
    const IniText file(FileContents(ChooseSettingsFiles(configOption, programDir, false).Read));
    return QString::fromUtf8(file.Value(LanguageSection, LanguageKey).value_or(""));
}
