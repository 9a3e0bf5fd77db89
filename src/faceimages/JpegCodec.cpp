#include "faceimages/JpegCodec.h"

#include "common/SafeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return. It jumps back to
// the decoding function, which then raises the C++ error outside of libjpeg's own frames.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char text[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info) {
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->text);
    std::longjmp(manager->back, 1);
}

void IgnoreWarning(j_common_ptr, int) {}

// Routes libjpeg's errors to JumpBack and silences its warnings.
jpeg_error_mgr* JumpingErrors(JumpingErrorManager& manager) {
    jpeg_error_mgr* errors = jpeg_std_error(&manager.base);
    manager.base.error_exit = JumpBack;
    manager.base.emit_message = IgnoreWarning;
    manager.text[0] = '\0';
    return errors;
}

// How decoding ended. The texts of our own refusals are made by the caller: text in the
// teacher's language is no plain data.
enum class Decoded { Whole, LibraryError, TooLarge, NoMemory };

// Only plain data lives in this function, so the jump skips no destructors. `error` receives
// libjpeg's own complaint, `width` and `height` the picture's size once it is known.
Decoded DecodeInto(const unsigned char* data, unsigned long size, QImage* out, char* error,
                   JDIMENSION* width, JDIMENSION* height) {
    jpeg_decompress_struct info;
    JumpingErrorManager manager;
    info.err = JumpingErrors(manager);
    if (setjmp(manager.back)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.text);
        return Decoded::LibraryError;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB; // greyscale and YCbCr alike come out as RGB
    jpeg_calc_output_dimensions(&info);
    *width = info.output_width;
    *height = info.output_height;
    if (qint64(info.output_width) * info.output_height > MaxJpegPixels) {
        jpeg_destroy_decompress(&info);
        return Decoded::TooLarge;
    }
    jpeg_start_decompress(&info);
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&info);
        return Decoded::NoMemory;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Decoded::Whole;
}

// Like DecodeInto: plain data only between setjmp and the last libjpeg call.
bool EncodeInto(const QImage& rgb, unsigned char** data, unsigned long* size, char* error) {
    jpeg_compress_struct info;
    JumpingErrorManager manager;
    info.err = JumpingErrors(manager);
    if (setjmp(manager.back)) {
        jpeg_destroy_compress(&info);
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.text);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, data, size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE); // baseline forced: table entries kept within 8 bits
    info.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw JpegError(QCoreApplication::translate("JpegCodec", "JPEG error: the file is empty"));
    QImage image;
    char error[JMSG_LENGTH_MAX] = {};
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    switch (DecodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long>(bytes.size()), &image, error, &width, &height)) {
    case Decoded::Whole:
        return image;
    case Decoded::LibraryError:
        throw JpegError(QCoreApplication::translate("JpegCodec", "JPEG error: %1")
                            .arg(QString::fromLocal8Bit(error)));
    case Decoded::TooLarge:
        throw JpegError(QCoreApplication::translate(
                            "JpegCodec", "JPEG error: the picture is too large (%1 x %2 pixels)")
                            .arg(width)
                            .arg(height));
    case Decoded::NoMemory:
        break;
    }
    throw JpegError(
        QCoreApplication::translate("JpegCodec", "JPEG error: not enough memory for %1 x %2 pixels")
            .arg(width)
            .arg(height));
}

QImage DecodeJpegFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw JpegError(QCoreApplication::translate("JpegCodec", "Cannot open %1: %2")
                            .arg(path, file.errorString()));
    return DecodeJpeg(file.readAll());
}

QByteArray EncodeJpeg(const QImage& bitmap) {
    if (bitmap.isNull())
        throw JpegError(
            QCoreApplication::translate("JpegCodec", "JPEG error: there is no picture to write"));
    const QImage rgb = bitmap.format() == QImage::Format_RGB888
                           ? bitmap
                           : bitmap.convertToFormat(QImage::Format_RGB888);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    char error[JMSG_LENGTH_MAX] = {};
    const bool encoded = EncodeInto(rgb, &data, &size, error);
    QByteArray bytes;
    if (encoded)
        bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::free(data); // jpeg_mem_dest hands its buffer to the caller, also after a failure
    if (!encoded)
        throw JpegError(QCoreApplication::translate("JpegCodec", "JPEG error: %1")
                            .arg(QString::fromLocal8Bit(error)));
    return bytes;
}

void SaveJpeg(const QString& path, const QImage& bitmap) {
    const QByteArray bytes = EncodeJpeg(bitmap);
    const QString error = WriteFileSafely(path, bytes);
    if (!error.isEmpty())
        throw PictureError(
            QCoreApplication::translate("JpegCodec", "Cannot write %1: %2").arg(path, error));
}
