#pragma once

// The lesson archive's file: where it lives, how a connection to it is made and set up, and the
// tables it holds, upgraded step by step from whatever version the file was written in.
//
// Times are stored as milliseconds since 1970 (UTC); protocol names as the bytes the servers
// sent; what the window showed (transcript lines, senders) as text.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

inline constexpr char ArchiveFileName[] = "lessons.sqlite";
// The newest layout of the tables this program knows. A file of a later one is neither read
// nor written.
inline constexpr int ArchiveSchemaVersion = 1;

// The archive file in the data folder (Locations::DataPath).
QString ArchiveFile(const QString& dataPath);

// The lock a lesson holds while it is being recorded, beside the archive file.
QString LessonLockFile(const QString& archiveFile, qint64 lessonId);

// How a lesson ended, as the archive writes it.
namespace LessonEnd {
inline constexpr char Running[] = "running";
inline constexpr char Closed[] = "closed";
inline constexpr char LinkLost[] = "link-lost";
inline constexpr char EndedByServer[] = "ended-by-server";
inline constexpr char Interrupted[] = "interrupted";
} // namespace LessonEnd

// One connection of the calling thread, removed with this object; use it on that thread only.
class ArchiveConnection {
public:
    ArchiveConnection();
    ~ArchiveConnection();
    ArchiveConnection(const ArchiveConnection&) = delete;
    ArchiveConnection& operator=(const ArchiveConnection&) = delete;

    QSqlDatabase& Db() { return db_; }
    bool IsOpen() const { return db_.isOpen(); }
    void Close();

private:
    QString name_;
    QSqlDatabase db_;
};

enum class ArchiveOpenState {
    Ready,   // open, at the current version
    Missing, // no archive there yet (only when opening an existing one)
    TooNew,  // written by a newer program: left untouched
    Failed,  // cannot be opened or is damaged; `error` says why
};

struct ArchiveOpening {
    ArchiveOpenState state = ArchiveOpenState::Failed;
    QString error; // in words, for the teacher
    // Where a damaged file was moved before a new archive was made; empty when none was.
    QString damagedKeptAs;
};

// Opens the archive for recording: makes the file (readable by its owner only) when there is
// none, moves a damaged file (one that is no database, or fails the database's own check) aside
// as "lessons.sqlite.damaged-<yyyyMMdd-HHmmss>" with its -wal and -shm and makes a new one, and
// upgrades an older layout. Checking a large file takes a while: call it off the window's
// thread.
ArchiveOpening OpenArchiveForRecording(ArchiveConnection& connection, const QString& file,
                                       const QDateTime& now);

// Opens an archive that is there for reading and editing; never makes, moves or upgrades the
// file beyond what this program wrote itself.
ArchiveOpening OpenExistingArchive(ArchiveConnection& connection, const QString& file);

// The file's layout version (0: a new, empty file); -1, with the reason in `error`, when it
// cannot be read.
int ArchiveVersion(QSqlDatabase& db, QString* error = nullptr);

// Upgrades the tables one version at a time up to ArchiveSchemaVersion, each step in its own
// transaction. False, with the reason in `error`, when a step fails or the file is newer.
bool UpgradeArchive(QSqlDatabase& db, QString* error);

// Milliseconds since 1970 for a time, NULL for an invalid one, and back (local time).
QVariant StoredTime(const QDateTime& at);
QDateTime TimeFromStore(const QVariant& value);
