/*
 * Implements the logging, the student count and the byte recorder declared with the shared
 * simulator context. Logger lines carry a wall-clock time and a source name, and go to a file once
 * toFile has succeeded, otherwise to stderr. Warnings and summaries reach stderr in either case.
 * Recorder appends raw client bytes and stops for good after its first failed write.
 */
#include "Context.h"

#include <QTime>
#include <cstdio>

namespace sim {

namespace {

// A call with who "comm#1" and what "hello" yields the time, a space, "comm#1: hello" and a
// newline.
QString stamped(const QString& who, const QString& what) {
    return QStringLiteral("%1 %2: %3\n")
        .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), who, what);
}

} // namespace

bool Logger::toFile(const QString& path, QString* error) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        *error = file->errorString();
        return false;
    }
    // The file is swapped in only after it has opened, so a failed call leaves the log where it
    // was; error is written only on failure and must point somewhere.
    file_ = std::move(file);
    return true;
}

void Logger::info(const QString& who, const QString& what) const {
    if (quiet_)
        return;
    const QByteArray line = stamped(who, what).toLocal8Bit();
    if (file_) {
        // Flushed line by line, so the file can be followed while the class runs.
        file_->write(line);
        file_->flush();
        return;
    }
    std::fputs(line.constData(), stderr);
}

void Logger::warn(const QString& what) const {
    std::fputs(QStringLiteral("classroom-sim: %1\n").arg(what).toLocal8Bit().constData(), stderr);
    // Quiet mode keeps a warning out of the file, but the stderr copy above is still written.
    if (file_ && !quiet_) {
        file_->write(stamped(QStringLiteral("sim"), what).toLocal8Bit());
        file_->flush();
    }
}

void Logger::summary(const QString& what) const {
    std::fputs(stamped(QStringLiteral("sim"), what).toLocal8Bit().constData(), stderr);
}

// Sums the per-connection counts; an empty map gives 0.
int SimStats::studentsOnline() const {
    int online = 0;
    for (const int n : onlineByConnection)
        online += n;
    return online;
}

bool Recorder::open(const QString& path, QString* error) {
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = file_.errorString();
        return false;
    }
    return true;
}

void Recorder::write(const QByteArray& bytes) {
    if (!file_.isOpen() || failed_ || bytes.isEmpty())
        return;
    // Flushed at once so a test can read the file while the simulator runs.
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        // Once failed_ is set, every later write returns early, so this warning appears once. The
        // temporary Logger has no file, so the warning goes to stderr only.
        failed_ = true;
        Logger(false).warn(QStringLiteral("cannot write the record file %1: %2; recording stops")
                               .arg(file_.fileName(), file_.errorString()));
    }
}

} // namespace sim
