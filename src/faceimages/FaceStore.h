#pragma once

// The local store of face pictures: a folder of JPEG files named first name + last name +
// expression digit + size letter + ".jpg", the names taken byte for byte as the servers send
// them. Every picture is kept in two sizes, large and small; the small one is always made here
// from the large one.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace FaceSize {
constexpr int Large = 64;
constexpr int Small = 32;
} // namespace FaceSize

QString FaceFileName(const QByteArray& first, const QByteArray& last, int status, char sizeLetter);
// Where an upload keeps the converted pair of expression n until it is committed.
QString TmpFaceFileName(int expression, char sizeLetter);
// The small picture's name for a large one: the first "L.jpg", in any letter case, becomes
// "S.jpg". Empty when the name holds no "L.jpg" and so has no small partner.
QByteArray SmallFaceName(const QByteArray& largeName);

// Paths below are folders ending in '/'.

// Loads the source picture and writes the temporary pair of expression n into the store: the
// 64 x 64 picture, then the 32 x 32 one made from it. False, and nothing written, when the
// source does not exist or is neither ".jpg" nor ".bmp"; a source that cannot be decoded
// raises PictureError.
bool PrepareFacePair(const QString& source, const QString& store, int expression);
// Renames the temporary pair of expression n to the person's names, replacing older files.
void CommitFacePair(const QString& store, const QByteArray& first, const QByteArray& last,
                    int expression);
// Deletes the person's two files of expression n where they exist.
void DeleteFacePair(const QString& store, const QByteArray& first, const QByteArray& last,
                    int expression);
// Removes the folder with everything in it; nothing happens when it does not exist.
void RemoveFolder(const QString& folder);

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
