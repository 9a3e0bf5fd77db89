/*
 * Names, converts and moves face-picture files inside a store folder. PrepareFacePair writes a
 * temporary pair under names that hold only the expression, CommitFacePair then renames that pair
 * onto the person's names, and DeleteFacePair removes the person's pair; both loop over
 * SizeLetters, so the large file is handled before the small one. StoreListing reads a folder once
 * and answers later lookups from a map of case-folded names, so files on the disk change nothing
 * after construction.
 */
#include "faceimages/FaceStore.h"

#include "common/Codec.h"
#include "faceimages/FacePicture.h"
#include "faceimages/JpegCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {
constexpr char SizeLetters[] = {'L', 'S'};
} // namespace

QString FaceFileName(const QByteArray& first, const QByteArray& last, int status, char sizeLetter) {
    // The parts are joined as bytes before conversion: first "Ann", last "Lee", status 2 and 'L'
    // give "AnnLee2L.jpg".
    return WireToText(first + last + QByteArray::number(status) + sizeLetter + ".jpg");
}

QString TmpFaceFileName(int expression, char sizeLetter) {
    // Expression 3 and 'S' give "tmp3S.jpg".
    return QStringLiteral("tmp%1%2.jpg").arg(expression).arg(QLatin1Char(sizeLetter));
}

QByteArray SmallFaceName(const QByteArray& largeName) {
    // The search runs on a lower-cased copy, whose bytes keep the same positions, so the index is
    // valid in the original: "AnnLee2l.jpg" becomes "AnnLee2S.jpg".
    const qsizetype at = largeName.toLower().indexOf("l.jpg");
    if (at < 0)
        return {};
    QByteArray small = largeName;
    small.replace(at, 5, "S.jpg");
    return small;
}

bool PrepareFacePair(const QString& source, const QString& store, int expression) {
    if (!QFile::exists(source))
        return false;
    QImage bitmap;
    if (!LoadPictureFile(source, bitmap))
        return false;
    ScaleBitmap(bitmap, FaceSize::Large, FaceSize::Large);
    SaveJpeg(store + TmpFaceFileName(expression, 'L'), bitmap);
    // The small picture comes from the large one, not from the source.
    ScaleBitmap(bitmap, FaceSize::Small, FaceSize::Small);
    SaveJpeg(store + TmpFaceFileName(expression, 'S'), bitmap);
    return true;
}

void CommitFacePair(const QString& store, const QByteArray& first, const QByteArray& last,
                    int expression) {
    for (const char letter : SizeLetters) {
        const QString final = store + FaceFileName(first, last, expression, letter);
        // QFile::rename does not overwrite an existing file, so the old picture is removed first.
        QFile::remove(final);
        QFile::rename(store + TmpFaceFileName(expression, letter), final);
    }
}

void DeleteFacePair(const QString& store, const QByteArray& first, const QByteArray& last,
                    int expression) {
    for (const char letter : SizeLetters)
        QFile::remove(store + FaceFileName(first, last, expression, letter));
}

void RemoveFolder(const QString& folder) {
    // Links inside are removed, never followed.
    QDir(folder).removeRecursively();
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
    // The asked name is folded the same way as the stored keys, so "annlee2s.jpg" finds
    // "AnnLee2S.jpg".
    const auto found = byFoldedName_.constFind(fileName.toCaseFolded());
    return found == byFoldedName_.constEnd() ? QString() : folder_ + *found;
}
