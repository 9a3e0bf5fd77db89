#pragma once

// JPEG face pictures through libjpeg. Decoding gives a 24-bit colour picture at full size;
// greyscale files are brought to colour. Encoding writes baseline colour JPEG at quality 90.
// Every libjpeg failure becomes a JpegError instead of the library's default of ending the
// process.

#include "common/Errors.h"

#include <QImage>
#include <QString>

// A picture file that cannot be read or written.
class PictureError : public AppError {
public:
    using AppError::AppError;
};

class JpegError : public PictureError {
public:
    using PictureError::PictureError;
};

// Larger pictures are refused before any memory is taken for them: a damaged or hostile header
// may claim up to 65500 x 65500 pixels, far beyond any photo a face picture is made from.
inline constexpr qint64 MaxJpegPixels = 120'000'000;

// Decodes a JPEG file into a QImage::Format_RGB888 picture.
QImage DecodeJpegFile(const QString& path);
// Decodes JPEG bytes already in memory.
QImage DecodeJpeg(const QByteArray& bytes);

// The stored encoding: three components, baseline, quality 90 on the standard tables,
// floating-point DCT, full size. Any pixel format is taken; it is brought to 24-bit first.
QByteArray EncodeJpeg(const QImage& bitmap);
// Deletes an existing file of that path, then writes the bitmap there with EncodeJpeg.
void SaveJpeg(const QString& path, const QImage& bitmap);
