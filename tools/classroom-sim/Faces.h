// Face pictures for the scripted students, drawn at start-up so that the image
// server has something to hand out without any files.
#pragma once

#include "Context.h"

namespace sim {

// A 64 x 64 JPEG per student and expression 1-4 (happy, sad, winking, crying),
// keyed by the large-picture name first + last + n + "L.jpg". Each student has
// a face of their own (skin, hair and background differ); the expression shows
// in the eyes and the mouth. Empty if JPEG writing is not available.
QMap<QByteArray, QByteArray> drawStudentFaces(const QList<StudentName>& roster);

} // namespace sim
