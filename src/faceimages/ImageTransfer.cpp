#include "faceimages/ImageTransfer.h"

#include "common/Codec.h"
#include "common/ImageServerStream.h"
#include "common/SafeFile.h"
#include "common/TcpClient.h"
#include "faceimages/FacePicture.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QString FolderPath(const QString& folder) {
    return QDir::cleanPath(folder); // without the trailing '/', as rename wants it
}

// The file `name` of the store; where the previous store (set aside as `backup`) has a file of
// that name with the same bytes, that file is kept instead of writing a copy.
void WriteFile(FolderWriteBatch& batch, const QString& store, const QString& backup,
               const QString& name, const QByteArray& bytes) {
    const QString path = store + name;
    const QString error = batch.Write(path, bytes, backup.isEmpty() ? QString() : backup + name);
    if (!error.isEmpty())
        throw PictureError(
            QCoreApplication::translate("ImageTransfer", "Cannot write %1: %2").arg(path, error));
}

// Reads the `length` bytes of one picture and stores it under `name` together with its
// 32 x 32 copy. A picture that cannot be decoded is dropped in both sizes; a name the store
// does not accept has its bytes read and thrown away.
void ReceiveFaceImage(TcpClient& server, FolderWriteBatch& batch, const QString& store,
                      const QString& backup, const QByteArray& name, qint32 length,
                      int idleTimeoutMs) {
    const QByteArray bytes = server.ReadExact(length, idleTimeoutMs);
    if (!AcceptableStoreName(name))
        return; // read past, so the rest of the answer stays in step
    const QString target = store + WireToText(name);
    const QString smallName = WireToText(SmallFaceName(name));
    WriteFile(batch, store, backup, WireToText(name), bytes);
    QFile::remove(store + smallName);
    QImage bitmap;
    bool decoded = false;
    try {
        decoded = LoadPictureFile(target, bitmap);
    } catch (const PictureError&) {
    }
    if (!decoded) {
        // A picture is kept in both sizes or not at all: the map shows the icon instead.
        QFile::remove(target);
        return;
    }
    ScaleBitmap(bitmap, FaceSize::Small, FaceSize::Small);
    WriteFile(batch, store, backup, smallName, EncodeJpeg(bitmap));
}

// `backup` is the previous store, or empty when there was none.
void ReceiveAll(TcpClient& server, const QString& store, const QString& backup, int idleTimeoutMs,
                const TransferProgress& progress) {
    // The new store is only a store once complete, and the old one stays aside until then, so
    // its files are not made durable one by one but all at once at the end.
    FolderWriteBatch batch(store);
    if (!batch.Error().isEmpty())
        throw PictureError(QCoreApplication::translate("ImageTransfer", "Cannot open %1: %2")
                               .arg(store, batch.Error()));
    server.WriteLine(ImageListRequestLine());
    const qint32 count = ReadImageCount(server, idleTimeoutMs);
    for (qint32 i = 0; i < count; ++i) {
        if (progress)
            progress(i, count);
        const ImageEntryHeader entry = ReadImageEntryHeader(server, idleTimeoutMs);
        ReceiveFaceImage(server, batch, store, backup, entry.name, entry.length, idleTimeoutMs);
    }
    if (progress)
        progress(count, count);
    // On the disk before the old store goes, so that it is always one or the other.
    const QString error = batch.Commit();
    if (!error.isEmpty())
        throw PictureError(
            QCoreApplication::translate("ImageTransfer", "Cannot write %1: %2").arg(store, error));
}

} // namespace

bool AcceptableStoreName(const QByteArray& name) {
    if (name.isEmpty() || name == "." || name == ".." || name.size() > MaxStoreNameBytes)
        return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<uchar>(c) < 0x20)
            return false;
    // Bytes above 127 take two bytes each in the file system's encoding.
    if (QFile::encodeName(WireToText(name)).size() > MaxStoreNameBytes)
        return false;
    return !SmallFaceName(name).isEmpty();
}

void ReplaceStoreFromServer(TcpClient& server, const QString& store, const QString& backup,
                            int idleTimeoutMs, const TransferProgress& progress) {
    if (!server.Connected())
        throw ConnectionError(
            QCoreApplication::translate("ImageTransfer", "Connection Closed Gracefully."));
    RemoveFolder(backup); // left over from a run that ended in the middle
    const bool hadStore = QDir(store).exists();
    if (hadStore && !QDir().rename(FolderPath(store), FolderPath(backup)))
        throw PictureError(
            QCoreApplication::translate("ImageTransfer", "Cannot move %1 aside to %2")
                .arg(store, backup));

    const auto restore = [&] {
        server.Disconnect();
        RemoveFolder(store);
        if (hadStore)
            QDir().rename(FolderPath(backup), FolderPath(store));
        else
            QDir().mkdir(FolderPath(store));
    };
    try {
        if (!QDir().mkdir(FolderPath(store)))
            throw PictureError(
                QCoreApplication::translate("ImageTransfer", "Cannot create %1").arg(store));
        ReceiveAll(server, store, hadStore ? backup : QString(), idleTimeoutMs, progress);
    } catch (const ConnectionTimeout&) {
        restore();
        throw ConnectionError(QCoreApplication::translate(
            "ImageTransfer",
            "The image server stopped answering. The local face images were left as they were."));
    } catch (...) {
        restore();
        throw;
    }
    RemoveFolder(backup);
}
