#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// The character set of the classroom's wire text, from [Wire] CharacterSet= in the same file,
// for the start-up to select with SetWireCharacterSet. A missing file, section, key or value
// gives the default without a word; a set the classroom cannot use gives the default and, in
// Error, what to tell the teacher.
struct WireCharsetConfig {
    QByteArray Name; // canonical
    QString Error;
};

WireCharsetConfig ReadWireCharsetConfig(const QString& iniPath);

// Whether the lesson's reports (attendance and lesson report) are saved without asking when the
// teacher closes the window: [Report] AutoSave=, on unless it is 0 (or false, no, off).
bool ReadReportAutoSave(const QString& iniPath);

// The lesson archive: [Archive] Enabled= (on unless it is 0, false, no or off) and KeepDays=, the
// number of days a lesson is kept (0, the default, or anything that is no positive number: every
// lesson is kept).
struct ArchiveConfig {
    bool Enabled = true;
    int KeepDays = 0;
};

ArchiveConfig ReadArchiveConfig(const QString& iniPath);

// The folders whose files another participant may push onto the teacher's screen: [Course]
// LocalFolders=, absolute paths separated by ':' as in PATH (';' would begin a comment), "~"
// standing for the home folder. None when
// the file, section or key is missing; an entry that is no absolute path is left out.
QStringList ReadCourseLocalFolders(const QString& iniPath);

// The queue of students waiting for the teacher: which faces ask for help ([Questions]
// HelpFaces=, status values separated by commas or blanks, crying unless it says otherwise; an
// empty value means no face does), after how many minutes of waiting the teacher is alerted
// (AlertMinutes=, 2) and after how many minutes without a word or a new face a student counts
// as quiet (QuietMinutes=, 10). A value that is no number, or out of range, gives its default;
// a face that is no status value of an online student (1 to 7) is left out.
struct QuestionsConfig {
    QList<int> helpFaces{4};
    int alertMinutes = 2;
    int quietMinutes = 10;
};

QuestionsConfig ReadQuestionsConfig(const QString& iniPath);
