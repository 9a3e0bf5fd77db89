// The course material the simulator's web server hands out: a course home page, a short tone
// as audio and a short moving picture as video, all made at start-up.
#pragma once

#include <QByteArray>

namespace sim {

QByteArray courseHomePage(const QByteArray& course, const QByteArray& base);
// Two seconds of a 440 Hz tone, 8 kHz 16-bit mono PCM in a RIFF/WAVE file.
QByteArray lessonAudioWav();
// Two seconds of a dot crossing a coloured field, as Motion-JPEG in a RIFF/AVI file.
QByteArray lessonVideoAvi();

} // namespace sim
