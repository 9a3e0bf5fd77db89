/*
 * Serves the face pictures on the image port and loads them from a folder at start-up. A session
 * ignores any line that lacks the marker or asks for something other than request 18. Each list
 * request is answered with the whole picture map as serialised by pictureList, unless the socket's
 * unsent backlog is already too large. loadPictureFolder fills the same kind of map, keeping only
 * Latin-1 names that end in L.jpg and files of at most 16 MiB.
 */
#include "ImageServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace sim {

namespace {

// Beyond this the client is not reading its answers; stop feeding it.
constexpr qint64 kMaxBacklog = 64 * 1024 * 1024;
// Checked against the size on disk, before the file is read.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// The image protocol's integers are big-endian, unlike the RIFF ones in the course media.
void appendInt32(QByteArray& out, qint32 value) {
    char bytes[4];
    qToBigEndian<qint32>(value, bytes);
    out.append(bytes, 4);
}

} // namespace

ImageSession::ImageSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent)
    : Session(socket, ctx, QStringLiteral("image#%1").arg(number), parent) {}

// Entries go out in QMap key order. One 100-byte picture named "xL.jpg" gives 4 + 6 + 2 + 4 + 100
// = 116 bytes. Names loaded from a folder cannot contain CR or LF, so the terminator stays
// unambiguous.
QByteArray ImageSession::pictureList(const QMap<QByteArray, QByteArray>& pictures) {
    QByteArray out;
    appendInt32(out, qint32(pictures.size()));
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        out += it.key();
        out += "\r\n";
        appendInt32(out, qint32(it.value().size()));
        out += it.value();
    }
    return out;
}

void ImageSession::onLine(const QByteArray& line) {
    FieldCursor fields(line);
    if (fields.next() != kMarker) {
        logIgnored(QStringLiteral("ignored a line without the marker: %1").arg(printable(line)));
        return;
    }
    if (parseInt(fields.next()) != 18) {
        logIgnored(QStringLiteral("ignored a request other than the picture list: %1")
                       .arg(printable(line)));
        return;
    }
    // Every request queues the whole list again, so a client that keeps asking without reading
    // grows the backlog by the list's full size each time; past 64 MiB the session is dropped.
    if (socket_->bytesToWrite() > kMaxBacklog) {
        drop(QStringLiteral("the client does not read its answers"));
        return;
    }
    // The list is built from ctx_.pictures at request time, so any change made to the map shows up
    // in the next answer.
    sendRaw(pictureList(ctx_.pictures));
    log(QStringLiteral("sent the list of %1 picture(s)").arg(ctx_.pictures.size()));
}

bool loadPictureFolder(const QString& dir, QMap<QByteArray, QByteArray>& pictures,
                       const Logger& log, QString* error) {
    const QFileInfo info(dir);
    if (!info.isDir() || !info.isReadable()) {
        *error = QStringLiteral("the image folder '%1' does not exist or cannot be read").arg(dir);
        return false;
    }
    const QDir folder(dir);
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        // Names travel as 8-bit text and must match the people's names on the
        // wire, which are Latin-1; "ZoëBrandt1L.jpg" on disk is offered as such.
        const QString fileName = file.fileName();
        // The Latin-1 check comes first, because toLatin1 cannot represent wider characters and
        // the name would no longer match the file.
        const bool latin1 = std::all_of(fileName.cbegin(), fileName.cend(),
                                        [](QChar c) { return c.unicode() <= 0xFF; });
        const QByteArray name = fileName.toLatin1();
        // The client derives the small copy from the "L.jpg" ending; offer
        // nothing else.
        if (!latin1 || !name.toLower().endsWith("l.jpg") || name.contains('\n') ||
            name.contains('\r')) {
            log.info(
                QStringLiteral("images"),
                QStringLiteral("skipped %1: not a large face picture (*L.jpg) with a Latin-1 name")
                    .arg(file.fileName()));
            continue;
        }
        if (file.size() > kMaxPictureBytes) {
            log.info(QStringLiteral("images"),
                     QStringLiteral("skipped %1: larger than 16 MiB").arg(file.fileName()));
            continue;
        }
        QFile f(file.filePath());
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read '%1': %2").arg(file.filePath(), f.errorString());
            // One unreadable file fails the whole load, but the pictures inserted before it stay
            // in the map.
            return false;
        }
        // An entry already in the map under the same name is replaced by the file's bytes.
        pictures.insert(name, f.readAll());
    }
    log.info(QStringLiteral("images"),
             QStringLiteral("offering %1 picture(s) from %2").arg(pictures.size()).arg(dir));
    return true;
}

} // namespace sim
