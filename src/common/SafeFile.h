#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole file through a temporary file beside it, renamed over the target once
// complete, so a crash or a full disk never leaves a file cut short: the old file stays whole.
// Where no temporary file can be made beside the target, nothing is written. Returns the error
// text, empty on success; the caller raises its own error with it.
QString WriteFileSafely(const QString& path, const QByteArray& contents);

// Many files written into a fresh folder that is only taken into use once all of them are
// there, made durable together instead of one by one: Write waits for no disk, and Commit
// waits once for the whole file system the folder is on (the files, the folder's entries and
// any rename of folders beside it). Waiting file by file costs a disk flush each, seconds for
// a thousand small files. The caller keeps its previous files until Commit has succeeded and
// drops the new folder when anything fails. Errors are returned as text, empty on success.
class FolderWriteBatch {
public:
    // Opens the folder, which must exist; a failure is reported by Error().
    explicit FolderWriteBatch(const QString& folder);
    ~FolderWriteBatch();
    FolderWriteBatch(const FolderWriteBatch&) = delete;
    FolderWriteBatch& operator=(const FolderWriteBatch&) = delete;

    QString Error() const { return error_; }
    // Writes the whole file as a new file, replacing one of that name without writing through
    // it. Where `previous` is a plain file on the same file system holding exactly these bytes,
    // it is linked under the new name instead: nothing is written, and removing `previous`
    // later frees nothing. Most files of a repeated download are the same as before.
    QString Write(const QString& path, const QByteArray& contents, const QString& previous = {});
    // Puts everything on the disk. Also reports a write the disk refused after Write had
    // returned (space found missing late, an input/output error), since the folder was opened.
    QString Commit();

private:
    int folder_ = -1;
    QString error_;
};

// Writes `contents` to `path`, replacing a file that is there. The old file stays untouched
// until the new one is complete; a failure raises an AppError naming the file.
void WriteWholeFile(const QString& path, const QByteArray& contents);
// The same, for a thread other than the window's: the failure in the same words, empty when the
// file was written.
QString WriteWholeFileError(const QString& path, const QByteArray& contents);
// The same for a file `name` in `folder`, which is made first where it is missing.
void WriteWholeFileIn(const QString& folder, const QString& name, const QByteArray& contents);
