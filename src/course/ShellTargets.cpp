#include "course/ShellTargets.h"

#include <QFileInfo>
#include <QUrl>

namespace {

bool IsHarmlessLocalFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.exists() || !file.isFile() || file.isExecutable())
        return false;
    // A desktop launcher runs the program it names when the shell opens it.
    return file.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) != 0;
}

} // namespace

bool IsSafePushedTarget(const QString& target) {
    static const QStringList networkSchemes = {"http", "https", "ftp", "rtsp", "mms", "mmsh"};
    // Addresses often carry a blank or another character a strict reading refuses ("Lesson
    // 1.mp3"); a network address only needs its scheme and host to be sure. The shell still gets
    // the whole text unchanged.
    const QUrl address(target, QUrl::TolerantMode);
    if (address.isValid() && !address.host().isEmpty() &&
        networkSchemes.contains(address.scheme().toLower()))
        return true;
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile())
        return IsHarmlessLocalFile(url.toLocalFile());
    return IsHarmlessLocalFile(target);
}
