#pragma once

// Turning a picture file into face pictures: loading it at full size as 24-bit pixels and
// resampling it by area averaging.

#include <QImage>
#include <QString>

// Fills `bitmap` from a ".jpg" or ".bmp" file (letter case ignored) as QImage::Format_RGB888,
// whatever the file's own depth, and answers true. Any other ending answers false and leaves the
// bitmap as it was. A file with a right ending that cannot be read raises PictureError.
bool LoadPictureFile(const QString& path, QImage& bitmap);

// Replaces the bitmap by its area-averaged (box) resampling to width x height, in single-precision
// arithmetic, each channel sum truncated toward zero; enlarging follows the same rule. A bitmap
// that already has that size is left as it is. Other pixel formats are brought to 24-bit first.
void ScaleBitmap(QImage& bitmap, int width, int height);
