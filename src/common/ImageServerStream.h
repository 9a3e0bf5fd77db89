#pragma once

// The image server's side of the face-image exchange. The client sends the list request
// (code 18) as a framed line; the server answers with a stream: the count of pictures as a
// 4-byte signed big-endian integer, then for each picture its file name as a line (CR LF or
// LF), its length as a 4-byte signed big-endian integer, and that many bytes.

#include <QByteArray>

class TcpClient;

// Waiting longer than this for the next byte of the image server's answer means it has stopped
// answering.
inline constexpr int ImageServerIdleTimeoutMs = 10000;
// No face picture comes near this; a larger (or negative) length means the stream is out of step.
inline constexpr qint32 MaxFacePictureBytes = 16 * 1024 * 1024;
// A name line longer than this is no name at all: the stream is out of step.
inline constexpr qsizetype MaxNameLineBytes = qsizetype{64} * 1024;

// The framed request line, code 18 alone.
QByteArray ImageListRequestLine();

// The next 4 bytes as a signed big-endian integer.
qint32 ReadBigEndian32(TcpClient& server, int idleTimeoutMs);

// The count that opens the answer. A negative count raises the connection error.
qint32 ReadImageCount(TcpClient& server, int idleTimeoutMs);

// The name line and length in front of each picture's bytes, which the caller reads next. A
// name line beyond MaxNameLineBytes and a length below 0 or above MaxFacePictureBytes raise
// the connection error; silence beyond the timeout raises the timeout; a closed connection
// raises the connection error.
struct ImageEntryHeader {
    QByteArray name;
    qint32 length = 0;
};
ImageEntryHeader ReadImageEntryHeader(TcpClient& server, int idleTimeoutMs);
