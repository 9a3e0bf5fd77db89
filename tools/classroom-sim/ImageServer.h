// The image server: answers each list request with every face picture it holds.
#pragma once

#include "Session.h"

namespace sim {

class ImageSession : public Session {
public:
    ImageSession(QTcpSocket* socket, SimContext& ctx, int number, QObject* parent);

    // The answer to a list request: a 4-byte big-endian count, then per picture
    // its name ended by CR LF, a 4-byte big-endian length and the bytes.
    static QByteArray pictureList(const QMap<QByteArray, QByteArray>& pictures);

protected:
    void onLine(const QByteArray& line) override;
};

// Loads the large face pictures of a folder; false with a reason if the
// folder cannot be read.
bool loadPictureFolder(const QString& dir, QMap<QByteArray, QByteArray>& pictures,
                       const Logger& log, QString* error);

} // namespace sim
