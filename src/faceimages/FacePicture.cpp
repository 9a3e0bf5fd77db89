/*
 * Loads a picture file into a 24-bit RGB image and resamples it to a given size by area averaging.
 * LoadPictureFile chooses the reader by the file's ending alone: JPEG goes to DecodeJpegFile, and
 * a bitmap goes through QImageReader with its format forced and its size checked against
 * MaxJpegPixels. ScaleBitmap then makes each target pixel the weighted mean of the source pixels
 * its rectangle covers, using spans from CoveredSpan. Failures in the bitmap and scaling paths are
 * thrown as PictureError.
 */
#include "faceimages/FacePicture.h"

#include "faceimages/JpegCodec.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Returns false only for an ending it does not know, and leaves bitmap unchanged in that case. The
// bitmap branch reports a bad file by throwing, not by returning false.
bool LoadPictureFile(const QString& path, QImage& bitmap) {
    if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        bitmap = DecodeJpegFile(path);
        return true;
    }
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        // Read as a Windows bitmap whatever the content, as the file's ending promises.
        QImageReader reader(path, "bmp");
        reader.setAutoDetectImageFormat(false);
        // The bound JPEG pictures have: a one-bit bitmap grows 24 times on the way to 24 bits.
        const QSize size = reader.size();
        // The size comes from the header before any decoding. The qint64 product keeps a header
        // such as 50000 x 50000 (2.5e9 pixels) from overflowing int. An unreadable header gives an
        // invalid size of -1 x -1, whose product of 1 passes here, and read() below then reports
        // the failure.
        if (qint64(size.width()) * size.height() > MaxJpegPixels)
            throw PictureError(
                QCoreApplication::translate(
                    "FacePicture",
                    "Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)")
                    .arg(path)
                    .arg(size.width())
                    .arg(size.height()));
        const QImage loaded = reader.read();
        if (loaded.isNull())
            throw PictureError(
                QCoreApplication::translate("FacePicture", "Cannot read the bitmap %1: %2")
                    .arg(path, reader.errorString()));
        // Every result leaves here as 3 bytes per pixel, the layout ScaleBitmap walks.
        bitmap = loaded.convertToFormat(QImage::Format_RGB888);
        return true;
    }
    return false;
}

namespace {

// The source pixels one target column or row covers, with the weight of each: 1 inside, less at
// a partly covered edge.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// For a ratio of 2.5 and index 1 the span runs from 2.5 to 5.0, so first is 2 and the weights are
// 0.5, 1 and 1. Upscaling works the same way: a ratio of 0.5 and index 3 give first 1 and the
// single weight 0.5. In every case the weights sum to ratio, which the factor k in ScaleBitmap
// relies on.
Span CoveredSpan(int index, float ratio, int sourceSize) {
    const float from = static_cast<float>(index) * ratio;
    const float to = from + ratio;
    Span span;
    span.first = static_cast<int>(std::floor(from));
    // Rounding may put the end of the last span a hair beyond the source's edge.
    const int end = std::min(static_cast<int>(std::ceil(to)), sourceSize);
    for (int i = span.first; i < end; ++i) {
        float w = 1;
        if (static_cast<float>(i) < from)
            w = w - (from - static_cast<float>(i));
        if (static_cast<float>(i + 1) > to)
            w = w - (static_cast<float>(i + 1) - to);
        span.weights.push_back(w);
    }
    return span;
}

// Truncates rather than rounds, so 254.9 becomes 254. The clamp absorbs float drift just past 255
// or below 0.
uchar TruncatedByte(float sum) {
    return static_cast<uchar>(std::clamp(static_cast<int>(sum), 0, 255));
}

} // namespace

void ScaleBitmap(QImage& bitmap, int width, int height) {
    // This check comes before the validity check, so a request for the current size returns
    // untouched. That includes a null image asked for 0 x 0, and it also skips the RGB888
    // conversion.
    if (bitmap.width() == width && bitmap.height() == height)
        return;
    if (bitmap.isNull() || width <= 0 || height <= 0)
        throw PictureError(QCoreApplication::translate(
                               "FacePicture", "Cannot scale a picture of %1 x %2 to %3 x %4")
                               .arg(bitmap.width())
                               .arg(bitmap.height())
                               .arg(width)
                               .arg(height));
    const QImage source = bitmap.format() == QImage::Format_RGB888
                              ? bitmap
                              : bitmap.convertToFormat(QImage::Format_RGB888);
    // These are the source pixels per target pixel on each axis: 200 wide down to 80 gives 2.5.
    const float sx = static_cast<float>(source.width()) / static_cast<float>(width);
    const float sy = static_cast<float>(source.height()) / static_cast<float>(height);
    // A target pixel's weights multiply to a total of sx * sy (6.25 for 2.5 on both axes), so k
    // turns the weighted sum into a mean.
    const float k = 1 / (sx * sy);

    // The horizontal weights are the same on every row: work them out once per column.
    std::vector<Span> columns;
    columns.reserve(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns.push_back(CoveredSpan(x, sx, source.width()));

    QImage target(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // The row span depends only on y, so it is worked out once per target row rather than once
        // per pixel.
        const Span rows = CoveredSpan(y, sy, source.height());
        uchar* out = target.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[static_cast<size_t>(x)];
            float sum0 = 0, sum1 = 0, sum2 = 0;
            for (size_t r = 0; r < rows.weights.size(); ++r) {
                const float wy = rows.weights[r];
                // Three bytes per pixel, so the horizontal span starts 3 * first bytes into the
                // source row.
                const uchar* pixel = source.constScanLine(rows.first + static_cast<int>(r)) +
                                     3 * static_cast<std::ptrdiff_t>(span.first);
                for (const float wx : span.weights) {
                    const float w = wx * wy * k;
                    sum0 += static_cast<float>(pixel[0]) * w;
                    sum1 += static_cast<float>(pixel[1]) * w;
                    sum2 += static_cast<float>(pixel[2]) * w;
                    pixel += 3;
                }
            }
            out[0] = TruncatedByte(sum0);
            out[1] = TruncatedByte(sum1);
            out[2] = TruncatedByte(sum2);
            out += 3;
        }
    }
    bitmap = target;
}
