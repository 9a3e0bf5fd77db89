#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole file through a temporary file beside it, renamed over the target once
// complete, so a crash or a full disk never leaves a file cut short: the old file stays whole.
// Where no temporary file can be made beside the target, nothing is written. Returns the error
// text, empty on success; the caller raises its own error with it.
QString WriteFileSafely(const QString& path, const QByteArray& contents);
