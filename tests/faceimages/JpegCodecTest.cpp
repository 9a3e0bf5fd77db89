#include "faceimages/JpegCodec.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Encode(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 100);
    return bytes;
}

TEST(JpegCodec, DecodesColourAndGreyscaleToTwentyFourBits) {
    QImage colour(40, 30, QImage::Format_RGB32);
    colour.fill(QColor(200, 30, 60));
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    for (const QImage& source : {colour, grey}) {
        const QImage decoded = DecodeJpeg(Encode(source));
        EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
        EXPECT_EQ(decoded.size(), source.size());
        const QColor expected = source.pixelColor(5, 5);
        const QColor got = decoded.pixelColor(5, 5);
        EXPECT_NEAR(got.red(), expected.red(), 4);
        EXPECT_NEAR(got.green(), expected.green(), 4);
        EXPECT_NEAR(got.blue(), expected.blue(), 4);
    }
}

TEST(JpegCodec, BrokenInputRaisesAnErrorInsteadOfEndingTheProgram) {
    QImage colour(64, 64, QImage::Format_RGB32);
    colour.fill(Qt::darkCyan);
    const QByteArray valid = Encode(colour);
    const QByteArray broken[] = {
        "",
        "not a picture at all",
        valid.left(20), // header cut short
        QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(500, '\x00'),
    };
    for (const QByteArray& bytes : broken)
        EXPECT_THROW(DecodeJpeg(bytes), JpegError) << bytes.size();
    QTemporaryDir dir;
    EXPECT_THROW(DecodeJpegFile(dir.filePath("missing.jpg")), JpegError);
}

} // namespace
