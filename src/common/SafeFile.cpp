#include "common/SafeFile.h"

#include <QSaveFile>

QString WriteFileSafely(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        return file.errorString();
    return {};
}
