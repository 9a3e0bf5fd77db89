#pragma once

// Where the program reads its configuration and keeps its face-image stores.
//
// A copy run from a folder that holds config_teacher.ini (a build folder, a school's network
// share) keeps everything in that folder. An installed copy never writes beside its executable:
// it reads the first config_teacher.ini of the XDG configuration search path and keeps its
// stores in the user's data folder.

#include <QString>

struct Locations {
    // The configuration file to read; it need not exist (then the defaults apply).
    QString ConfigFile;
    // The folder that holds imagestore/ and tmpimagestore/, ending with '/'.
    QString DataPath;
};

// Subfolder of the XDG configuration and data folders that belongs to this program.
inline constexpr char LocationsSubfolder[] = "quorvane";

// A configuration file named on the command line: the stores live beside it.
Locations LocationsBeside(const QString& configFile);

// Portable when config_teacher.ini stands in programDir, installed otherwise.
Locations FindLocations(const QString& programDir);
