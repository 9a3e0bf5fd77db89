#pragma once

// JPEG face pictures through libjpeg. Decoding gives a 24-bit colour picture at full size;
// greyscale files are brought to colour. Every libjpeg failure becomes a JpegError instead of
// the library's default of ending the process.

#include "common/Errors.h"

#include <QImage>
#include <QString>

class JpegError : public AppError {
public:
    using AppError::AppError;
};

// Decodes a JPEG file into a QImage::Format_RGB888 picture.
QImage DecodeJpegFile(const QString& path);
// Decodes JPEG bytes already in memory.
QImage DecodeJpeg(const QByteArray& bytes);
