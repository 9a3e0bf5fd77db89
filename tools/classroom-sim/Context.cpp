#include "Context.h"

#include <QTime>
#include <cstdio>

namespace sim {

void Logger::info(const QString& who, const QString& what) const {
    if (quiet_)
        return;
    const QString line =
        QStringLiteral("%1 %2: %3\n")
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")), who, what);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

void Logger::warn(const QString& what) const {
    std::fputs(QStringLiteral("classroom-sim: %1\n").arg(what).toLocal8Bit().constData(), stderr);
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
        failed_ = true;
        Logger(false).warn(QStringLiteral("cannot write the record file %1: %2; recording stops")
                               .arg(file_.fileName(), file_.errorString()));
    }
}

} // namespace sim
