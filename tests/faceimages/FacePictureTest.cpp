#include "faceimages/FacePicture.h"
#include "faceimages/JpegCodec.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 24-bit picture of random bytes: every channel differs, so a mixed-up channel or a wrong
// weight shows.
QImage Noise(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < 3 * width; ++x)
            line[x] = static_cast<uchar>(random.bounded(256));
    }
    return image;
}

uchar Byte(const QImage& image, int x, int y, int channel) {
    return image.constScanLine(y)[3 * x + channel];
}

TEST(ScaleBitmap, SixtyFourSquareStaysAndHalvesByTruncatedTwoByTwoAverages) {
    const QImage source = Noise(64, 64, 1);
    QImage large = source;
    ScaleBitmap(large, 64, 64);
    EXPECT_EQ(large, source);

    QImage small = source;
    ScaleBitmap(small, 32, 32);
    ASSERT_EQ(small.size(), QSize(32, 32));
    ASSERT_EQ(small.format(), QImage::Format_RGB888);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c) {
                const int sum = Byte(source, 2 * x, 2 * y, c) + Byte(source, 2 * x + 1, 2 * y, c) +
                                Byte(source, 2 * x, 2 * y + 1, c) +
                                Byte(source, 2 * x + 1, 2 * y + 1, c);
                ASSERT_EQ(Byte(small, x, y, c), sum / 4) << x << "," << y << "," << c;
            }
}

// The exact area average of one target pixel, worked out in double precision from the covered
// rectangle of the source; the scaler's single-precision sum may only differ from it where the
// true value lies within a hair of a whole number.
double AreaAverage(const QImage& source, int width, int height, int x, int y, int c) {
    const double sx = double(source.width()) / width, sy = double(source.height()) / height;
    const double left = x * sx, right = left + sx, top = y * sy, bottom = top + sy;
    double sum = 0;
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i) {
            const double wx = std::max(0.0, std::min(right, i + 1.0) - std::max(left, double(i)));
            const double wy = std::max(0.0, std::min(bottom, j + 1.0) - std::max(top, double(j)));
            sum += Byte(source, i, j, c) * wx * wy;
        }
    return sum / (sx * sy);
}

TEST(ScaleBitmap, UnevenRatiosMixEdgePixelsByTheirCoveredArea) {
    // 100 x 50 to 64 x 64: sx = 1.5625, sy = 0.78125, up to 3 x 2 source pixels per target.
    const QImage source = Noise(100, 50, 2);
    QImage scaled = source;
    ScaleBitmap(scaled, 64, 64);
    ASSERT_EQ(scaled.size(), QSize(64, 64));
    int roundedDown = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) {
                const double exact = AreaAverage(source, 64, 64, x, y, c);
                const int got = Byte(scaled, x, y, c);
                ASSERT_GE(got, std::floor(exact - 1e-3)) << x << "," << y << "," << c;
                ASSERT_LE(got, std::floor(exact + 1e-3)) << x << "," << y << "," << c;
                roundedDown += exact - std::floor(exact) > 0.5;
            }
    EXPECT_GT(roundedDown, 1000); // truncation, not rounding, was really put to the test

    // Target (0, 0) covers source (0, 0) fully and (1, 0) by 0.5625 of its width, both by
    // 0.78125 of their height: weights 0.64 and 0.36.
    QImage two(100, 50, QImage::Format_RGB888);
    two.fill(Qt::black);
    two.setPixelColor(0, 0, QColor(100, 10, 255));
    two.setPixelColor(1, 0, QColor(200, 20, 0));
    ScaleBitmap(two, 64, 64);
    const QColor mixed = two.pixelColor(0, 0);
    EXPECT_NEAR(mixed.red(), 136, 1); // 64 + 72
    EXPECT_EQ(mixed.green(), 13);     // 6.4 + 7.2
    EXPECT_EQ(mixed.blue(), 163);     // 163.2
}

TEST(ScaleBitmap, EnlargesIntoBlocksAndBlendsStraddlingPixels) {
    const QImage source = Noise(32, 32, 3);
    QImage large = source;
    ScaleBitmap(large, 64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(Byte(large, x, y, c), Byte(source, x / 2, y / 2, c));

    // 2 x 1 to 3 x 1: the middle target pixel straddles both source pixels half and half.
    QImage pair(2, 1, QImage::Format_RGB888);
    pair.setPixelColor(0, 0, QColor(0, 100, 201));
    pair.setPixelColor(1, 0, QColor(255, 201, 0));
    ScaleBitmap(pair, 3, 1);
    EXPECT_EQ(pair.pixelColor(1, 0), QColor(127, 150, 100)); // 127.5, 150.5, 100.5 truncated
}

class LoadPictureFileTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QImage& image, const char* format) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format, 100)) << name.toStdString();
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(LoadPictureFileTest, AcceptsJpgAndBmpInAnyCaseAsTwentyFourBitPictures) {
    QImage colour(20, 10, QImage::Format_RGB32);
    colour.fill(QColor(200, 40, 90));
    QImage grey(12, 12, QImage::Format_Grayscale8);
    grey.fill(77);
    QImage palette(9, 7, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(10, 220, 30), qRgb(250, 250, 0)});
    palette.fill(0);
    palette.setPixel(8, 6, 1);

    struct Case {
        QString path;
        QSize size;
        QColor at00;
    };
    const Case cases[] = {
        {Write("face.JPG", colour, "JPG"), {20, 10}, QColor(200, 40, 90)},
        {Write("grey.jpg", grey, "JPG"), {12, 12}, QColor(77, 77, 77)},
        {Write("face.Bmp", colour, "BMP"), {20, 10}, QColor(200, 40, 90)},
        {Write("eight.bmp", palette, "BMP"), {9, 7}, QColor(10, 220, 30)},
    };
    for (const Case& c : cases) {
        QImage bitmap;
        ASSERT_TRUE(LoadPictureFile(c.path, bitmap)) << c.path.toStdString();
        EXPECT_EQ(bitmap.format(), QImage::Format_RGB888) << c.path.toStdString();
        EXPECT_EQ(bitmap.size(), c.size);
        const QColor got = bitmap.pixelColor(0, 0);
        EXPECT_NEAR(got.red(), c.at00.red(), 3) << c.path.toStdString();
        EXPECT_NEAR(got.green(), c.at00.green(), 3);
        EXPECT_NEAR(got.blue(), c.at00.blue(), 3);
    }
    QImage bitmap;
    LoadPictureFile(folder.filePath("eight.bmp"), bitmap);
    EXPECT_EQ(bitmap.pixelColor(8, 6), QColor(250, 250, 0));
}

TEST_F(LoadPictureFileTest, RefusesOtherEndingsAndRaisesOnBrokenFiles) {
    QImage colour(8, 8, QImage::Format_RGB32);
    colour.fill(Qt::red);
    const QImage untouched = Noise(3, 3, 4);
    for (const QString& path : {Write("face.jpeg", colour, "JPG"), Write("face.png", colour, "PNG"),
                                Write("face.jpg.png", colour, "PNG")}) {
        QImage bitmap = untouched;
        EXPECT_FALSE(LoadPictureFile(path, bitmap)) << path.toStdString();
        EXPECT_EQ(bitmap, untouched);
    }
    // A bitmap header claiming 12000 x 12000 one-bit pixels (432 MB at 24 bits), and no pixels.
    {
        QByteArray header("BM");
        const auto le = [&](quint32 v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                header.append(char((v >> (8 * i)) & 0xFF));
        };
        le(62, 4), le(0, 4), le(62, 4);               // file size, reserved, pixel offset
        le(40, 4), le(12000, 4), le(12000, 4);        // info header, width, height
        le(1, 2), le(1, 2), le(0, 4), le(0, 4);       // planes, bits, no compression, size
        le(3780, 4), le(3780, 4), le(2, 4), le(2, 4); // resolution, colours
        le(0, 4), le(0xFFFFFF, 4);                    // black and white
        QFile file(folder.filePath("huge.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header);
        file.close();
        QImage bitmap;
        try {
            LoadPictureFile(file.fileName(), bitmap);
            ADD_FAILURE() << "loaded";
        } catch (const PictureError& error) {
            EXPECT_TRUE(error.Text().contains("too large")) << error.Text().toStdString();
        }
    }
    // A right ending on the wrong content is an error, not a silent refusal.
    for (const char* name : {"png-inside.bmp", "png-inside.jpg"}) {
        const QString path = Write(name, colour, "PNG");
        QImage bitmap;
        EXPECT_THROW(LoadPictureFile(path, bitmap), PictureError) << name;
    }
}

} // namespace
