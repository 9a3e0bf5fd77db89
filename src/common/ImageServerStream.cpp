/*
 * Reads the image server's answer through a TcpClient. The caller sends ImageListRequestLine,
 * reads the count with ReadImageCount, and then for each picture calls ReadImageEntryHeader and
 * reads the length bytes itself. Every read passes idleTimeoutMs on to the TcpClient. A count or
 * length that cannot belong to a sound stream raises ConnectionError before the caller acts on it.
 */
#include "common/ImageServerStream.h"

#include "common/Codec.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"
#include "common/TcpClient.h"

#include <QCoreApplication>
#include <QString>
#include <QtEndian>

QByteArray ImageListRequestLine() {
    return FrameMessage(QByteArray::number(ImageServerCode::ListRequest));
}

qint32 ReadBigEndian32(TcpClient& server, int idleTimeoutMs) {
    const QByteArray bytes = server.ReadExact(4, idleTimeoutMs);
    // The value is decoded as signed, so wire values of 0x80000000 and above read as negative,
    // which the callers reject.
    return qFromBigEndian<qint32>(bytes.constData());
}

qint32 ReadImageCount(TcpClient& server, int idleTimeoutMs) {
    const qint32 count = ReadBigEndian32(server, idleTimeoutMs);
    if (count < 0)
        throw ConnectionError(QCoreApplication::translate(
                                  "ImageServerStream", "The image server announced %1 face images")
                                  .arg(count));
    return count;
}

ImageEntryHeader ReadImageEntryHeader(TcpClient& server, int idleTimeoutMs) {
    const std::optional<QByteArray> name = server.ReadLineWithin(MaxNameLineBytes, idleTimeoutMs);
    // A null result from ReadLineWithin means no line ended within the limit, so nothing after it
    // can be trusted as a picture boundary.
    if (!name)
        throw ConnectionError(
            QCoreApplication::translate("ImageServerStream",
                                        "The image server sent a file name of more than %1 bytes")
                .arg(MaxNameLineBytes));
    const qint32 length = ReadBigEndian32(server, idleTimeoutMs);
    // The length sets the size of the caller's next raw read, so it is bounded before it is
    // returned; zero is accepted.
    if (length < 0 || length > MaxFacePictureBytes)
        throw ConnectionError(
            QCoreApplication::translate("ImageServerStream",
                                        "The image server sent a face image of %1 bytes")
                .arg(length));
    return {*name, length};
}
