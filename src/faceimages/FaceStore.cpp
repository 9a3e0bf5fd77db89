#include "faceimages/FaceStore.h"

#include "common/Codec.h"

#include <QDir>

QString FaceFileName(const QByteArray& first, const QByteArray& last, int status, char sizeLetter) {
    return WireToText(first + last + QByteArray::number(status) + sizeLetter + ".jpg");
}

StoreListing::StoreListing(const QString& folder) : folder_(folder) {
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Names that differ only in letter case: the first in name order wins, every time.
    for (const QString& name : names) {
        const QString folded = name.toCaseFolded();
        if (!byFoldedName_.contains(folded))
            byFoldedName_.insert(folded, name);
    }
}

QString StoreListing::Find(const QString& fileName) const {
    const auto found = byFoldedName_.constFind(fileName.toCaseFolded());
    return found == byFoldedName_.constEnd() ? QString() : folder_ + *found;
}
