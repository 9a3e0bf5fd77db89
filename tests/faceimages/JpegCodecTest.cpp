/*
 * Tests the JPEG codec. Colour and greyscale files must decode to 24-bit RGB. Broken, missing or
 * oversized input must raise JpegError. Saving must replace any older file with a baseline colour
 * file at quality 90, which is checked by walking its marker segments, comparing its quantisation
 * tables with tables scaled here, and decoding it back.
 */
#include "faceimages/JpegCodec.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Writes the picture as a JPEG into memory at quality 100, so decoded colours stay close to the
// source.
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
        // The greyscale source must also come back as three channels.
        EXPECT_EQ(decoded.format(), QImage::Format_RGB888);
        EXPECT_EQ(decoded.size(), source.size());
        const QColor expected = source.pixelColor(5, 5);
        const QColor got = decoded.pixelColor(5, 5);
        // A few levels of difference are allowed for the lossy round trip.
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
    // On failure, the input's size shows which case it was.
    for (const QByteArray& bytes : broken)
        EXPECT_THROW(DecodeJpeg(bytes), JpegError) << bytes.size();
    QTemporaryDir dir;
    // A missing file is reported through the same error type.
    EXPECT_THROW(DecodeJpegFile(dir.filePath("missing.jpg")), JpegError);
}

// The markers of a JPEG file up to the start of the scan, each with its segment's bytes.
std::multimap<int, QByteArray> Markers(const QByteArray& jpeg) {
    std::multimap<int, QByteArray> markers;
    qsizetype at = 2; // after SOI
    // Walking stops when fewer than four bytes remain or the next byte is not a marker, so a
    // cut-short file yields only the segments read so far.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const int marker = uchar(jpeg[at + 1]);
        // The two-byte length counts itself but not the marker, so the payload is length - 2 bytes
        // and the next marker starts at at + 2 + length.
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        markers.emplace(marker, jpeg.mid(at + 4, length - 2));
        // Entropy-coded data follows the scan header, so walking stops there.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return markers;
}

// Annex K's example tables, in natural order, and the zigzag order the file stores them in.
constexpr int Luminance[64] = {16,  11,  10,  16,  24, 40, 51,  61,  12,  12,  14,  19,  26,
                               58,  60,  55,  14,  13, 16, 24,  40,  57,  69,  56,  14,  17,
                               22,  29,  51,  87,  80, 62, 18,  22,  37,  56,  68,  109, 103,
                               77,  24,  35,  55,  64, 81, 104, 113, 92,  49,  64,  78,  87,
                               103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
constexpr int Chrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Entry i is the natural-order index of the value stored at position i of the file.
constexpr int Zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                            12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                            35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                            58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Quality 90 scales every entry by 20 %, rounded, kept within 1..255.
QByteArray QualityNinety(const int (&natural)[64]) {
    QByteArray table;
    // For example, 16 becomes (320 + 50) / 100 = 3 and 99 becomes 20; a 2 would give 0, which the
    // clamp lifts to 1.
    for (const int index : Zigzag)
        table.append(char(std::clamp((natural[index] * 20 + 50) / 100, 1, 255)));
    return table;
}

TEST(JpegCodec, SavesBaselineColourAtQualityNinetyOverAnyOlderFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("face.jpg");
    {
        // A large older file is written first, so a save that did not truncate would leave its
        // tail behind.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 220));
    SaveJpeg(path, picture);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    EXPECT_LT(jpeg.size(), 5000); // nothing of the older file is left behind
    const auto markers = Markers(jpeg);
    EXPECT_EQ(markers.count(0xC2), 0u); // not progressive
    ASSERT_EQ(markers.count(0xC0), 1u); // baseline frame
    const QByteArray frame = markers.find(0xC0)->second;
    EXPECT_EQ(uchar(frame[0]), 8);                         // bits per sample
    EXPECT_EQ(uchar(frame[1]) << 8 | uchar(frame[2]), 48); // height
    EXPECT_EQ(uchar(frame[3]) << 8 | uchar(frame[4]), 64); // width
    EXPECT_EQ(uchar(frame[5]), 3);                         // colour, not greyscale

    std::map<int, QByteArray> tables;
    const auto [from, to] = markers.equal_range(0xDB);
    // A DQT segment may hold several 65-byte tables: one byte with precision and table id, then 64
    // entries. That byte keys the map.
    for (auto it = from; it != to; ++it)
        for (qsizetype at = 0; at + 65 <= it->second.size(); at += 65)
            tables[uchar(it->second[at])] = it->second.mid(at + 1, 64); // 8-bit tables only
    // Exactly two tables, ids 0 and 1, are expected, for luminance and chrominance.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0], QualityNinety(Luminance));
    EXPECT_EQ(tables[1], QualityNinety(Chrominance));

    // The saved file must decode again with the same size and nearly the fill colour.
    const QImage decoded = DecodeJpegFile(path);
    EXPECT_EQ(decoded.size(), QSize(64, 48));
    const QColor middle = decoded.pixelColor(32, 24);
    EXPECT_NEAR(middle.red(), 30, 3);
    EXPECT_NEAR(middle.green(), 160, 3);
    EXPECT_NEAR(middle.blue(), 220, 3);
}

TEST(JpegCodec, RefusesPicturesTooLargeToHoldBeforeDecoding) {
    // A valid header claiming 60000 x 60000 pixels, followed by nothing.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes = Encode(small);
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    // From the marker, two marker bytes, two length bytes and one precision byte put the height at
    // offset 5 and the width at 7; 0xEA60 is 60000.
    for (const int offset : {5, 7}) { // height, then width
        bytes[sof + offset] = char(0xEA);
        bytes[sof + offset + 1] = char(0x60);
    }
    try {
        DecodeJpeg(bytes);
        FAIL() << "decoded";
    } catch (const JpegError& error) {
        // The error text must name the size, showing the check runs before any pixels are decoded.
        EXPECT_TRUE(error.Text().contains("too large")) << error.Text().toStdString();
    }
}

} // namespace
