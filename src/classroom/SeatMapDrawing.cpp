// Drawing the seat map: the teacher centred at the top, the class row by row below, each seat
// with its picture (the student's own face from the store, or the icon of the face) and a name
// in red (online) or black (offline). The picture holds a screen's height from the scroll
// position down; a report marks its seat and the drawing happens just before the next paint.

#include "classroom/SeatFlashes.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatMapController.h"
#include "common/Codec.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "widgets/ImageList.h"
#include "widgets/PictureBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace SeatLayout;

namespace {

constexpr int NameFontPoints = 8;
const QColor OnlineColor(255, 0, 0);
const QColor OfflineColor(0, 0, 0);

QFont NameFont(const QFont& base) {
    QFont font = base;
    font.setPointSize(NameFontPoints);
    return font;
}

// Writes a name with the top-left corner of its text at (left, top).
void DrawName(QPainter& painter, int left, int top, const QString& text, const QColor& color) {
    painter.setPen(color);
    painter.drawText(left, top + painter.fontMetrics().ascent(), text);
}

} // namespace

QImage SeatMapController::LoadFaceBitmap(const QByteArray& first, const QByteArray& last,
                                         char letter, int faceSet, int status,
                                         const StoreListing* store, qreal density) {
    // A store being replaced is half built: icons until the synchronisation is over.
    if (faceSet == 1 && !storeBusy_) {
        const QString name = FaceFileName(first, last, status, letter);
        const QString path = (store ? store : &CurrentListing())->Find(name);
        if (!path.isEmpty()) {
            try {
                return DecodeJpegFile(path);
            } catch (const JpegError&) {
                // A damaged picture shows the icon instead: the map is redrawn on every status
                // change, and an error there would repeat at each one.
            }
        }
    }
    const IconList& icons = (letter == 's' || letter == 'S') ? *ui.ImageList : *ui.ImageList_Large;
    return icons.Image(status >= 0 && status < icons.Count() ? status : 0, density);
}

void SeatMapController::DrawClassroom() {
    const int panelWidth = ui.Panel_Class->width();
    const int perRow = SeatsPerRow(panelWidth);
    const int top = FitClassroomPicture(perRow);
    wholeMapStale_ = false;
    staleSeats_.clear();
    heldBackSeats_.clear();
    drawnPanelWidth_ = panelWidth;
    drawnTop_ = top;

    QImage& picture = ui.imgClassroom->Picture();
    QPainter painter(&picture);
    // Everything is placed in map coordinates; the picture holds the rows from `top` down.
    painter.translate(0, -top);
    // The picture has the screen's pixel density; everything here is in the map's own units.
    const qreal density = picture.devicePixelRatio();
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a face photo on a dense screen
    painter.fillRect(QRect(QPoint(0, top), pictureSize), Qt::white);
    painter.setFont(NameFont(painter.font()));

    const PositionRange shown =
        StudentsWithin(top, pictureSize.height(), perRow, session.ClassRoster().Count());
    const StoreListing* listing = ListingFor({0}, shown.first, shown.end);
    DrawTeacher(painter, panelWidth, listing, density);
    for (int i = shown.first; i < shown.end; ++i)
        DrawStudent(painter, i, perRow, listing, density, true);
    DrawSeatFocusRing(painter);
    FinishDrawing(painter);
    KeepDescription();
    RepaintPicture();
}

void SeatMapController::DrawSeats(const std::set<int>& seats) {
    const int panelWidth = ui.Panel_Class->width();
    const int perRow = SeatsPerRow(panelWidth);
    bool fresh = false;
    const int top = FitClassroomPicture(perRow, &fresh);
    // A picture made anew, or one that holds another part of the map, is drawn whole.
    if (fresh || top != drawnTop_ || panelWidth != drawnPanelWidth_) {
        DrawClassroom();
        return;
    }
    QImage& picture = ui.imgClassroom->Picture();
    const qreal density = picture.devicePixelRatio();
    const QRect held(QPoint(0, top), picture.deviceIndependentSize().toSize());
    const int count = session.ClassRoster().Count();
    std::set<int> drawn;
    for (int seat : seats)
        if (seat <= count && SeatArea(seat, panelWidth).intersects(held))
            drawn.insert(seat);
    if (drawn.empty())
        return;
    const StoreListing* listing = ListingFor(drawn, 0, 0);

    QPainter painter(&picture);
    painter.translate(0, -top);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(NameFont(painter.font()));
    for (int seat : drawn) {
        // The seat's own area afresh; a neighbour's long name reaches into it, so the names of
        // its whole row are written again, cut to the area.
        const QRect area = SeatArea(seat, panelWidth) & held;
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
        if (seat == 0) {
            DrawTeacher(painter, panelWidth, listing, density);
        } else {
            const int index = seat - 1;
            const int rowStart = index / perRow * perRow;
            for (int i = rowStart; i < std::min(count, rowStart + perRow); ++i)
                DrawStudent(painter, i, perRow, listing, density, i == index);
        }
        DrawSeatFocusRing(painter);
    }
    FinishDrawing(painter);
    if (!inPaint_)
        for (int seat : drawn)
            ui.imgClassroom->update(SeatArea(seat, panelWidth));
}

void SeatMapController::FinishDrawing(QPainter& painter) {
    painter.end();
    // Seats still blinking keep their step over the fresh map.
    drawing_ = true;
    SeatFlashes->PaintAll();
    drawing_ = false;
    ++Draws;
}

void SeatMapController::DrawTeacher(QPainter& painter, int panelWidth, const StoreListing* store,
                                    qreal density) {
    const TStudent& teacher = session.TeacherRecord();
    const QPoint center = TeacherCenter(panelWidth);
    painter.drawImage(PictureCorner(center, SmallPicture),
                      LoadFaceBitmap(teacher.FirstName, teacher.LastName, 's',
                                     teacher.FaceImageMode, teacher.Status, store, density));
    const QString text = WireToText(teacher.FullName()) + QLatin1Char('(') +
                         WireToText(session.CurrentCourse()) + QLatin1Char(')');
    DrawName(painter, TextLeft(center.x(), painter.fontMetrics().horizontalAdvance(text)),
             TeacherNameTop, text, OnlineColor);
}

void SeatMapController::DrawStudent(QPainter& painter, int index, int perRow,
                                    const StoreListing* store, qreal density, bool withPicture) {
    const TStudent& student = session.ClassRoster().Item(index);
    const QPoint center = StudentCenter(index, perRow);
    if (withPicture)
        painter.drawImage(PictureCorner(center, SmallPicture),
                          LoadFaceBitmap(student.FirstName, student.LastName, 's',
                                         student.FaceImageMode, student.Status, store, density));
    const QString name = WireToText(student.FullName());
    DrawName(painter, TextLeft(center.x(), painter.fontMetrics().horizontalAdvance(name)),
             StudentNameTop(index, perRow), name, student.Online() ? OnlineColor : OfflineColor);
}

const StoreListing* SeatMapController::ListingFor(const std::set<int>& seats, int firstShown,
                                                  int endShown) {
    // Listing the store costs a walk of its folder, which in a large class holds thousands of
    // pictures: it is taken only when some seat to be drawn shows its own faces.
    const auto ownFaces = [this](int seat) {
        const TStudent& person =
            seat == 0 ? session.TeacherRecord() : session.ClassRoster().Item(seat - 1);
        return person.FaceImageMode == 1;
    };
    bool needed = !storeBusy_ && std::any_of(seats.begin(), seats.end(), ownFaces);
    for (int i = firstShown; !needed && !storeBusy_ && i < endShown; ++i)
        needed = ownFaces(i + 1);
    return needed ? &CurrentListing() : nullptr;
}

const StoreListing& SeatMapController::CurrentListing() {
    // A walk of a store of thousands of pictures at every flash and redraw would cost more than
    // the drawing: the listing is kept until the store's folder changes (a picture written,
    // renamed or removed there changes its time).
    // The folder's time moves in steps of a few milliseconds, so a listing taken just after a
    // change may have missed another in the same step: it is kept only once the folder had
    // been still for a while when it was taken.
    constexpr qint64 StillMs = 1000;
    const QString path = session.FaceStorePath();
    const QDateTime changed = QFileInfo(path).lastModified();
    if (!listing_ || listingPath_ != path || listingTime_ != changed || !changed.isValid() ||
        changed.msecsTo(listedAt_) < StillMs) {
        listedAt_ = QDateTime::currentDateTime();
        listing_.emplace(path);
        listingPath_ = path;
        listingTime_ = changed;
    }
    return *listing_;
}

int SeatMapController::FitClassroomPicture(int perRow, bool* fresh) {
    // The map is as tall as its rows (never less than 1024), so the page scrolls exactly as far
    // as there are seats. Its picture holds only a screen's height of it from the scroll
    // position down, the most the panel can show: a picture of a whole large class would take
    // longer to allocate and clear than the seats take to draw, and scrolling draws the rest.
    const int rows = (session.ClassRoster().Count() + perRow - 1) / perRow;
    const int needed = rows * CellHeight + FirstRowCenterY + CellHeight / 2;
    const QScreen* screen = ui.imgClassroom->screen();
    const int height = std::max(PictureMinHeight, screen ? screen->size().height() : 0);
    // Drawn at the screen's pixel density, so names and faces are as sharp as the controls.
    const qreal density = ui.imgClassroom->devicePixelRatioF();
    const QSize size(PictureWidthFor(ui.Panel_Class->width()), height);
    if (ui.imgClassroom->PictureSize() != size ||
        ui.imgClassroom->Picture().devicePixelRatio() != density) {
        // Not filled here: every redraw paints the whole picture white first.
        QImage picture(size * density, QImage::Format_RGB32);
        picture.setDevicePixelRatio(density);
        ui.imgClassroom->SetPicture(picture);
        if (fresh)
            *fresh = true;
    }
    ui.imgClassroom->setFixedHeight(needed);
    const int top = ui.ScrollBox_Class->verticalScrollBar()->value();
    ui.imgClassroom->SetPictureTop(top);
    return top;
}
