// Picture files as the teacher picks them: JPEG or BMP bytes loaded at full size, scaled, and
// turned into the stored pair. A file either fails with a picture error or gives a 64 x 64 and a
// 32 x 32 JPEG that read back at those sizes.
//
// Files whose header claims more than a million pixels are left out: a few bytes can claim
// 100 million, which takes seconds to decode and scale and would leave the headers and scanlines
// of every other input unexplored. Refusing pictures beyond the decoder's own bound has tests
// of its own.

#include "FuzzSupport.h"
#include "faceimages/FacePicture.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
namespace {
QTemporaryDir* folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication<QGuiApplication>();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // First byte: the ending, and a size to scale the loaded picture to besides the stored ones.
    const QString source =
        folder->filePath(data[0] & 1 ? QStringLiteral("in.bmp") : QStringLiteral("in.jpg"));
    const int side = 1 + (data[0] >> 1) % 80;
    {
        QFile file(source);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) ==
                   qint64(size - 1));
    }
    const QString store = folder->path() + QLatin1Char('/');
    constexpr qint64 MaxFuzzedPixels = 1'000'000;
    const QSize claimed = QImageReader(source, data[0] & 1 ? "bmp" : "jpeg").size();
    if (qint64(claimed.width()) * claimed.height() > MaxFuzzedPixels)
        return 0;
    QImage bitmap;
    try {
        FUZZ_CHECK(LoadPictureFile(source, bitmap));
    } catch (const PictureError&) {
        return 0;
    }
    FUZZ_CHECK(bitmap.format() == QImage::Format_RGB888 && !bitmap.isNull());
    ScaleBitmap(bitmap, side, side + 1);
    FUZZ_CHECK(bitmap.size() == QSize(side, side + 1));

    FUZZ_CHECK(PrepareFacePair(source, store, 1));
    const QImage large = DecodeJpegFile(store + TmpFaceFileName(1, 'L'));
    const QImage small = DecodeJpegFile(store + TmpFaceFileName(1, 'S'));
    FUZZ_CHECK(large.size() == QSize(FaceSize::Large, FaceSize::Large));
    FUZZ_CHECK(small.size() == QSize(FaceSize::Small, FaceSize::Small));
    return 0;
}
