#include "faceimages/JpegCodec.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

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

// Only plain data lives in this function, so the jump skips no destructors.
bool DecodeInto(const unsigned char* data, unsigned long size, QImage* out, char* error) {
    jpeg_decompress_struct info;
    JumpingErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = JumpBack;
    manager.base.emit_message = IgnoreWarning;
    manager.text[0] = '\0';
    if (setjmp(manager.back)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.text);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB; // greyscale and YCbCr alike come out as RGB
    jpeg_start_decompress(&info);
    *out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw JpegError(QStringLiteral("JPEG error: the file is empty"));
    QImage image;
    char error[JMSG_LENGTH_MAX] = {};
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<unsigned long>(bytes.size()), &image, error))
        throw JpegError(QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(error)));
    return image;
}

QImage DecodeJpegFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw JpegError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    return DecodeJpeg(file.readAll());
}
