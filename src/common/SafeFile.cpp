#include "common/SafeFile.h"

#include "common/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString WriteFileSafely(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that the disk takes only in part (full, or over a size
    // limit) is lost on the way to commit, which then puts the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A part taken is no error of its own; the next try gives the reason. An uncommitted file
    // is dropped, and the old one stays.
    for (qsizetype written = 0; written < contents.size();) {
        const qint64 part = file.write(contents.constData() + written, contents.size() - written);
        if (part <= 0)
            return file.errorString();
        written += part;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

namespace {

QString SystemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Whether `path` is a plain file (not a link to one) with exactly these bytes.
bool HoldsExactly(const QByteArray& path, const QByteArray& contents) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool same =
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size == contents.size();
    QByteArray held(same ? contents.size() : 0, Qt::Uninitialized);
    for (qsizetype at = 0; same && at < held.size();) {
        const ssize_t n = ::read(fd, held.data() + at, std::size_t(held.size() - at));
        if (n <= 0)
            same = n < 0 && errno == EINTR;
        else
            at += n;
    }
    ::close(fd);
    return same && held == contents;
}

} // namespace

FolderWriteBatch::FolderWriteBatch(const QString& folder) {
    folder_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        error_ = SystemError(errno);
}

FolderWriteBatch::~FolderWriteBatch() {
    if (folder_ >= 0)
        ::close(folder_);
}

QString FolderWriteBatch::Write(const QString& path, const QByteArray& contents,
                                const QString& previous) {
    // A file of that name may be a link to a previous file, which must stay as it is.
    const QByteArray target = QFile::encodeName(path);
    if (::unlink(target.constData()) != 0 && errno != ENOENT)
        return SystemError(errno);
    if (!previous.isEmpty()) {
        const QByteArray source = QFile::encodeName(previous);
        if (HoldsExactly(source, contents) && ::link(source.constData(), target.constData()) == 0)
            return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file.write(contents) != contents.size() || !file.flush())
        return file.errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

QString FolderWriteBatch::Commit() {
    if (folder_ < 0)
        return error_;
    // One pass over the file system instead of one flush per file. The kernel reports through
    // this descriptor every write-back failure since it was opened, so a picture the disk lost
    // fails the batch here.
    if (::syncfs(folder_) != 0)
        return SystemError(errno);
    return {};
}

QString WriteWholeFileError(const QString& path, const QByteArray& contents) {
    // Never written in place: a save that fails half-way leaves the old file whole.
    const QString error = WriteFileSafely(path, contents);
    if (error.isEmpty())
        return {};
    return QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2")
        .arg(path, error);
}

void WriteWholeFile(const QString& path, const QByteArray& contents) {
    const QString error = WriteWholeFileError(path, contents);
    if (!error.isEmpty())
        throw AppError(error);
}

void WriteWholeFileIn(const QString& folder, const QString& name, const QByteArray& contents) {
    if (!QDir().mkpath(folder))
        throw AppError(
            QCoreApplication::translate("SafeFile", "Cannot create the folder %1").arg(folder));
    WriteWholeFile(QDir(folder).filePath(name), contents);
}
