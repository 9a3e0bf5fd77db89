#include "faceimages/ImageTransfer.h"

#include "common/Codec.h"
#include "common/ImageServerStream.h"
#include "common/SafeFile.h"
#include "common/TcpClient.h"
#include "faceimages/FacePicture.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QString FolderPath(const QString& folder) {
    return QDir::cleanPath(folder); // without the trailing '/', as rename wants it
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    const QString error = WriteFileSafely(path, bytes);
    if (!error.isEmpty())
        throw PictureError(QStringLiteral("Cannot write %1: %2").arg(path, error));
}

void ReceiveAll(TcpClient& server, const QString& store, int idleTimeoutMs,
                const TransferProgress& progress) {
    server.WriteLine(ImageListRequestLine());
    const qint32 count = ReadImageCount(server, idleTimeoutMs);
    for (qint32 i = 0; i < count; ++i) {
        if (progress)
            progress(i, count);
        const ImageEntryHeader entry = ReadImageEntryHeader(server, idleTimeoutMs);
        ReceiveFaceImage(server, store, entry.name, entry.length, idleTimeoutMs);
    }
    if (progress)
        progress(count, count);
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

void ReceiveFaceImage(TcpClient& server, const QString& store, const QByteArray& name,
                      qint32 length, int idleTimeoutMs) {
    const QByteArray bytes = server.ReadExact(length, idleTimeoutMs);
    if (!AcceptableStoreName(name))
        return; // read past, so the rest of the answer stays in step
    const QString target = store + WireToText(name);
    const QString small = store + WireToText(SmallFaceName(name));
    QFile::remove(target);
    WriteFile(target, bytes);
    QFile::remove(small);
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
    SaveJpeg(small, bitmap);
}

void ReplaceStoreFromServer(TcpClient& server, const QString& store, const QString& backup,
                            int idleTimeoutMs, const TransferProgress& progress) {
    if (!server.Connected())
        throw ConnectionError(QStringLiteral("Connection Closed Gracefully."));
    RemoveFolder(backup); // left over from a run that ended in the middle
    const bool hadStore = QDir(store).exists();
    if (hadStore && !QDir().rename(FolderPath(store), FolderPath(backup)))
        throw PictureError(QStringLiteral("Cannot move %1 aside to %2").arg(store, backup));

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
            throw PictureError(QStringLiteral("Cannot create %1").arg(store));
        ReceiveAll(server, store, idleTimeoutMs, progress);
    } catch (const ConnectionTimeout&) {
        restore();
        throw ConnectionError(QStringLiteral(
            "The image server stopped answering. The local face images were left as they were."));
    } catch (...) {
        restore();
        throw;
    }
    RemoveFolder(backup);
}
