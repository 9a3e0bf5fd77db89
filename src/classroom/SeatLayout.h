#pragma once

// Where every seat of the classroom map lies. Seat 0 is the teacher, centred at the top; seat
// k >= 1 is roster position k - 1, row by row in cells of 120 x 90 pixels.

#include "faceimages/FaceStore.h"

#include <QPoint>
#include <QRect>

#include <algorithm>

namespace SeatLayout {

constexpr int PictureWidth = 1280; // at least; a wider panel gets a picture as wide as itself
constexpr int PictureMinHeight = 1024;
constexpr int CellWidth = 120;
constexpr int CellHeight = 90;
constexpr int TeacherCenterY = 45;
constexpr int TeacherNameTop = 80;
constexpr int FirstRowCenterY = 180;
constexpr int NameBelowCenter = 35; // a student's name starts 35 pixels below the picture centre
// The seats show the face pictures at the sizes the store keeps.
constexpr int SmallPicture = FaceSize::Small;
constexpr int LargePicture = FaceSize::Large;

// Seats per row for a panel of the given width; never less than one.
constexpr int SeatsPerRow(int panelWidth) {
    const int perRow = panelWidth / CellWidth;
    return perRow > 0 ? perRow : 1;
}

// The map's picture is as wide as its panel, so a wide window's seats, placed by the panel's
// width, all land on it.
constexpr int PictureWidthFor(int panelWidth) {
    return std::max(PictureWidth, panelWidth);
}

constexpr QPoint TeacherCenter(int panelWidth) {
    return {panelWidth / 2, TeacherCenterY};
}

// Centre of the picture of the student at roster position `index`.
constexpr QPoint StudentCenter(int index, int perRow) {
    return {(index % perRow) * CellWidth + CellWidth / 2,
            (index / perRow) * CellHeight + FirstRowCenterY};
}

constexpr int StudentNameTop(int index, int perRow) {
    return StudentCenter(index, perRow).y() + NameBelowCenter;
}

// Centre of seat k: 0 the teacher, k >= 1 roster position k - 1.
constexpr QPoint SeatCenter(int seat, int panelWidth) {
    return seat == 0 ? TeacherCenter(panelWidth) : StudentCenter(seat - 1, SeatsPerRow(panelWidth));
}

// The part of the map that seat k alone draws on: the teacher's band across the top, or a
// student's cell from the top of the seat's flash picture to just above the next row's. The
// seat's picture, flash, focus ring and name lie within it, but for a long name, which runs on
// into the neighbouring cells of its own row.
constexpr QRect SeatArea(int seat, int panelWidth) {
    if (seat == 0)
        return {0, 0, PictureWidthFor(panelWidth), FirstRowCenterY - LargePicture / 2};
    const QPoint center = SeatCenter(seat, panelWidth);
    return {center.x() - CellWidth / 2, center.y() - LargePicture / 2, CellWidth, CellHeight};
}

// The roster positions [first, end) whose seats reach into the map's rows from `top` down to
// `top + height`. A seat's picture, its flash and its name stay within its cell but for the
// name's last pixels, so one row more on either side is taken.
struct PositionRange {
    int first;
    int end;
};
constexpr PositionRange StudentsWithin(int top, int height, int perRow, int students) {
    const int firstCellTop = FirstRowCenterY - CellHeight / 2;
    const int firstRow = std::max(0, (top - firstCellTop) / CellHeight - 1);
    const int lastRow = std::max(0, top + height - firstCellTop) / CellHeight + 1;
    return {std::min(students, firstRow * perRow), std::min(students, (lastRow + 1) * perRow)};
}

// Top-left corner of a square picture of the given size centred on `center`.
constexpr QPoint PictureCorner(QPoint center, int size) {
    return {center.x() - size / 2, center.y() - size / 2};
}

// Left edge of a text of the given width centred under `centerX`.
constexpr int TextLeft(int centerX, int textWidth) {
    return centerX - textWidth / 2;
}

} // namespace SeatLayout
