/*
 * Paints a cartoon face for each student and expression on a 64 × 64 image with QPainter, and
 * encodes each one as JPEG in memory. The student's position in the roster picks the background
 * hue, skin, hair colour and hair length. The expression number decides the right eye, the mouth
 * and the tears. The same roster order therefore gives the same pictures on every run.
 */
#include "Faces.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace sim {

namespace {

constexpr int kSize = 64;

const QColor kSkins[] = {QColor(255, 219, 172), QColor(241, 194, 125), QColor(224, 172, 105),
                         QColor(198, 134, 66),  QColor(141, 85, 36),   QColor(255, 205, 180)};
const QColor kHair[] = {QColor(40, 30, 20),  QColor(110, 70, 30), QColor(220, 180, 90),
                        QColor(160, 60, 30), QColor(20, 20, 20),  QColor(150, 150, 150),
                        QColor(90, 50, 110)};

void drawEye(QPainter& p, QPointF centre, bool closed) {
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    if (closed) {
        p.drawLine(centre + QPointF(-4, 0), centre + QPointF(4, 0));
        return;
    }
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 4, 3.5);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 1.8, 1.8);
}

QImage drawFace(int student, int expression) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    // The hue advances 47 degrees per student: student 2 gets 94 and student 8 gets 376 % 360 =
    // 16.
    image.fill(QColor::fromHsv((student * 47) % 360, 70, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin = kSkins[student % 6];
    // Skin repeats every 6 students; hair changes every second student and repeats every 14.
    // Student 5, for example, gets skin 5 and hair 2.
    const QColor hair = kHair[(student / 2) % 7];

    // Hair behind the head, longer for every third student.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawEllipse(QRectF(10, 6, 44, student % 3 == 0 ? 52 : 36));
    // Head.
    p.setBrush(skin);
    p.setPen(QPen(skin.darker(130), 1));
    p.drawEllipse(QRectF(14, 12, 36, 44));
    // Fringe.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(14, 28);
    fringe.cubicTo(16, 8, 48, 8, 50, 28);
    // The fringe's lower edge dips by student % 4 pixels, so neighbours differ even when they
    // share a hair colour.
    fringe.cubicTo(40, 20 + student % 4, 26, 20, 14, 28);
    p.drawPath(fringe);

    // Eyes: winking closes the right one.
    drawEye(p, QPointF(25, 33), false);
    drawEye(p, QPointF(39, 33), expression == 3);
    // Mouth: a smile for happy and winking, a frown for sad and crying.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    const bool smiling = expression == 1 || expression == 3;
    const QRectF mouth(24, smiling ? 38 : 45, 16, 10);
    // Qt arc angles are in sixteenths of a degree. The smile spans 200° to 340°, the lower half of
    // a box set higher at y = 38; the frown spans 20° to 160°, the upper half of a box set lower
    // at y = 45.
    p.drawArc(mouth, smiling ? 200 * 16 : 20 * 16, 140 * 16);
    // Expression 4 (crying) adds a blue tear under each eye.
    if (expression == 4) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 255));
        p.drawEllipse(QRectF(22, 38, 4, 7));
        p.drawEllipse(QRectF(38, 38, 4, 7));
    }
    p.end();
    return image;
}

} // namespace

QMap<QByteArray, QByteArray> drawStudentFaces(const QList<StudentName>& roster) {
    QMap<QByteArray, QByteArray> pictures;
    for (int i = 0; i < roster.size(); ++i) {
        // Expressions 1 to 4 each get their own picture, keyed first + last + n + "L.jpg".
        for (int n = 1; n <= 4; ++n) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // One failed encoding empties the whole result, rather than leaving some students
            // without pictures.
            if (!drawFace(i, n).save(&buffer, "JPG", 90))
                return {};
            // Two students with the same full name produce the same key, and the later student's
            // picture replaces the earlier one.
            pictures.insert(roster[i].first + roster[i].last + QByteArray::number(n) + "L.jpg",
                            bytes);
        }
    }
    return pictures;
}

} // namespace sim
