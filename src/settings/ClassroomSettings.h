#pragma once

// What the settings tool shows and changes in config_teacher.ini, and where it reads and writes
// that file. Pure logic: the form only fills its controls from here and hands the teacher's
// choices back.

#include <QByteArray>
#include <QString>

#include <optional>

struct ClassroomSettings {
    QByteArray Host;
    int Port = 0;
    QByteArray CharacterSet; // canonical
    QString Language;        // a translation's code, "en", or empty for the desktop's language
    bool ReportAutoSave = true;
    bool ArchiveEnabled = true;
    int ArchiveKeepDays = 0; // 0 keeps every lesson

    bool operator==(const ClassroomSettings&) const = default;
};

// Where the tool keeps the language the program shows itself in.
inline constexpr char LanguageSection[] = "Window";
inline constexpr char LanguageKey[] = "Language";

// The settings as the program reads them from the file at `iniPath`, the defaults where the
// file says nothing (or nothing usable) or is missing.
ClassroomSettings ReadClassroomSettings(const QString& iniPath);

// `contents` with every setting that differs between `before` and `after` changed in place;
// everything else (other keys and sections, comments, blank lines) stays as it was.
QByteArray ApplyClassroomSettings(const QByteArray& contents, const ClassroomSettings& before,
                                  const ClassroomSettings& after);

// The port the teacher typed, if it is one a name server can listen on (1 to 65535).
std::optional<int> ParsePort(const QString& typed);

// The file the tool shows and the file it writes. They differ only for a teacher who has no
// file of her own yet: she starts from the system-wide one, whose every setting her own file
// must then hold, since the program reads only the first file it finds.
struct SettingsFiles {
    QString Read;
    QString Write;
    bool SystemWide = false;
};

// `configOption` is --config's value (empty: not given), `programDir` the program's folder,
// `systemWide` whether --system asks for the file of everybody on this computer. A file named
// on the command line or standing beside the program (a portable copy) is both read and written.
SettingsFiles ChooseSettingsFiles(const QString& configOption, const QString& programDir,
                                  bool systemWide);

// Writes `chosen` into files.Write, starting from what files.Read holds, so that only what the
// teacher changed differs; a file made new names at least the name server. Made through a
// temporary file, so a failure leaves the old file whole. Returns what went wrong, empty on
// success.
QString SaveClassroomSettings(const SettingsFiles& files, const ClassroomSettings& chosen);

// The language config_teacher.ini names, for the program to show itself in when --lang does not
// say: the file the program reads given --config's value and the program's folder.
QString ConfiguredLanguage(const QString& configOption, const QString& programDir);
