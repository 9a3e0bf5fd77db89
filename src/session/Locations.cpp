/*
 * Decides where the configuration file and the face-image stores live. A config file named
 * explicitly or standing beside the program puts the stores in that file's own folder. Otherwise
 * the XDG search path supplies the config, and the user's data folder holds the stores. Both come
 * back as a Locations pair whose DataPath always ends in '/'.
 */
#include "session/Locations.h"

#include "session/Config.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

Locations LocationsBeside(const QString& configFile) {
    // Resolving against the current folder and cleaning makes a relative value absolute, so run
    // from /home/t, "conf/./x.ini" gives ConfigFile /home/t/conf/x.ini and DataPath /home/t/conf/.
    const QFileInfo file(QDir::cleanPath(QDir::current().absoluteFilePath(configFile)));
    return {file.filePath(), WithSlash(file.path())};
}

Locations FindLocations(const QString& programDir) {
    const QString beside = QDir(programDir).filePath(QLatin1String(ConfigFileName));
    if (QFileInfo::exists(beside))
        return LocationsBeside(beside);

    const QString relative =
        QLatin1String(LocationsSubfolder) + QLatin1Char('/') + QLatin1String(ConfigFileName);
    // The user's own file first, then the system-wide ones; without any, the user's file is the
    // one named (and missing), so the defaults apply.
    QString config = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, relative);
    if (config.isEmpty())
        config = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                     .filePath(relative);
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QLatin1String(LocationsSubfolder));
    return {config, WithSlash(data)};
}
