#pragma once

// Names of the face pictures in the local store: first name + last name + expression digit +
// size letter + ".jpg", the names taken byte for byte as the servers send them.

#include <QByteArray>
#include <QHash>
#include <QString>

QString FaceFileName(const QByteArray& first, const QByteArray& last, int status, char sizeLetter);

// One reading of a store folder, for finding files by name without regard to letter case
// (pictures arrive from the server with "L"/"S" while the map asks for "s").
class StoreListing {
public:
    explicit StoreListing(const QString& folder);
    // Full path of the file whose name equals `fileName` in any letter case; empty if none.
    QString Find(const QString& fileName) const;

private:
    QString folder_;
    QHash<QString, QString> byFoldedName_;
};
