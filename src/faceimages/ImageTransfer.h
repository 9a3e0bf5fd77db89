#pragma once

// The replacement of the local store by the image server's set. The bytes of the exchange are
// in common/ImageServerStream.h (the answer) and common/CommMessages.h (upload and delete).

#include "common/CommMessages.h"
#include "common/ImageServerStream.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TcpClient;

// Longest file name the store accepts, in bytes as received.
inline constexpr qsizetype MaxStoreNameBytes = 255;

// Whether a received name may become a file directly inside the store: not empty, no folder
// part ('/' or '\'), no control byte, not "." or "..", at most 255 bytes (also once encoded
// for the file system), and with an "L.jpg" so that its small partner has a name of its own.
bool AcceptableStoreName(const QByteArray& name);

// Replaces the store by the pictures the image server sends for the list request, each kept
// together with its 32 x 32 copy; a picture that cannot be decoded is dropped in both sizes,
// and a name the store does not accept has its bytes read and thrown away. The current store
// is set aside as `backup` meanwhile and removed only once the new one is on the disk. If the
// exchange breaks off (closed connection, socket error, silence, a length that cannot be
// trusted, a file that cannot be written or put on the disk) the partial store is removed, the
// backup is put back unchanged, the connection is closed since its stream is out of step, and
// the error is raised again. `progress` hears of every picture (pictures done, pictures
// announced); whatever it raises breaks the exchange off the same way.
using TransferProgress = std::function<void(qint32 done, qint32 total)>;
void ReplaceStoreFromServer(TcpClient& server, const QString& store, const QString& backup,
                            int idleTimeoutMs = ImageServerIdleTimeoutMs,
                            const TransferProgress& progress = {});
