// The seat map: the teacher centred at the top, the class row by row below, each seat with its
// picture and a name in red (online) or black (offline). It follows the status reports of the
// communication server and flashes a seat whose face changed, without holding up anything else.

#include "classroom/SeatFlashes.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatText.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"
#include "widgets/ImageList.h"
#include "widgets/ListBoxItems.h"
#include "widgets/PictureBox.h"
#include "ui/TForm_Main.h"

#include <QFile>
#include <QFrame>
#include <QListWidget>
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

QImage TForm_Main::LoadFaceBitmap(const QByteArray& first, const QByteArray& last, char letter,
                                  int faceSet, int status, const StoreListing* store) {
    // A store being replaced is half built: icons until the synchronisation is over.
    if (faceSet == 1 && !storeBusy_) {
        const QString name = FaceFileName(first, last, status, letter);
        const QString path = store ? store->Find(name) : StoreListing(ImageStorePath).Find(name);
        if (!path.isEmpty()) {
            try {
                return DecodeJpegFile(path);
            } catch (const JpegError&) {
                // A damaged picture shows the icon instead: the map is redrawn on every status
                // change, and an error there would repeat at each one.
            }
        }
    }
    const TImageList& icons = (letter == 's' || letter == 'S') ? *ImageList : *ImageList_Large;
    return icons.Image(status >= 0 && status < icons.Count() ? status : 0);
}

void TForm_Main::DrawClassroom() {
    const int panelWidth = Panel_Class->width();
    const int perRow = SeatsPerRow(panelWidth);
    const int top = FitClassroomPicture(perRow);

    QImage& picture = imgClassroom->Picture();
    QPainter painter(&picture);
    // Everything is placed in map coordinates; the picture holds the rows from `top` down.
    painter.translate(0, -top);
    painter.fillRect(QRect(QPoint(0, top), picture.size()), Qt::white);
    painter.setFont(NameFont(painter.font()));
    const StoreListing store(ImageStorePath);

    const QPoint teacher = TeacherCenter(panelWidth);
    painter.drawImage(PictureCorner(teacher, SmallPicture),
                      LoadFaceBitmap(OwnRecord.FirstName, OwnRecord.LastName, 's',
                                     OwnRecord.FaceImageMode, OwnRecord.Status, &store));
    const QString teacherText = WireToText(OwnRecord.FullName()) + QLatin1Char('(') +
                                WireToText(CourseName) + QLatin1Char(')');
    DrawName(painter, TextLeft(teacher.x(), painter.fontMetrics().horizontalAdvance(teacherText)),
             TeacherNameTop, teacherText, OnlineColor);

    const PositionRange shown = StudentsWithin(top, picture.height(), perRow, Roster.Count());
    for (int i = shown.first; i < shown.end; ++i) {
        const TStudent& student = Roster.Item(i);
        const QPoint center = StudentCenter(i, perRow);
        painter.drawImage(PictureCorner(center, SmallPicture),
                          LoadFaceBitmap(student.FirstName, student.LastName, 's',
                                         student.FaceImageMode, student.Status, &store));
        const QString name = WireToText(student.FullName());
        DrawName(painter, TextLeft(center.x(), painter.fontMetrics().horizontalAdvance(name)),
                 StudentNameTop(i, perRow), name, student.Online() ? OnlineColor : OfflineColor);
    }
    DrawSeatFocusRing(painter);
    painter.end();
    // Seats still blinking keep their step over the fresh map.
    SeatFlashes->PaintAll();
    // What a screen reader says for the map: the seat its keyboard focus is on.
    if (imgClassroom->accessibleDescription() != FocusedSeatDescription())
        imgClassroom->setAccessibleDescription(FocusedSeatDescription());
    imgClassroom->Changed();
}

int TForm_Main::FitClassroomPicture(int perRow) {
    // The map is as tall as its rows (never less than 1024), so the page scrolls exactly as far
    // as there are seats. Its picture holds only a screen's height of it from the scroll
    // position down, the most the panel can show: a picture of a whole large class would take
    // longer to allocate and clear than the seats take to draw, and scrolling draws the rest.
    const int rows = (Roster.Count() + perRow - 1) / perRow;
    const int needed = rows * CellHeight + FirstRowCenterY + CellHeight / 2;
    const QScreen* screen = imgClassroom->screen();
    const int height = std::max(PictureMinHeight, screen ? screen->size().height() : 0);
    if (imgClassroom->PictureSize() != QSize(PictureWidth, height)) {
        // Not filled here: every redraw paints the whole picture white first.
        imgClassroom->SetPicture(QImage(PictureWidth, height, QImage::Format_RGB32));
    }
    imgClassroom->setFixedHeight(needed);
    const int top = ScrollBox_Class->verticalScrollBar()->value();
    imgClassroom->SetPictureTop(top);
    return top;
}

QString TForm_Main::SeatToolTip(QPoint position) const {
    const int panelWidth = Panel_Class->width();
    auto within = [&](int seat) {
        const QPoint corner = PictureCorner(SeatCenter(seat, panelWidth), SmallPicture);
        return QRect(corner, QSize(SmallPicture, SmallPicture))
            .adjusted(-8, -8, 8, 24)
            .contains(position);
    };
    if (within(0))
        return SeatDescription(OwnRecord, true);
    for (int i = 0; i < Roster.Count(); ++i)
        if (within(i + 1))
            return SeatDescription(Roster.Item(i), false);
    return {};
}

void TForm_Main::FlashSeat(int seat) {
    const TStudent& person = seat == 0 ? OwnRecord : Roster.Item(seat - 1);
    SeatFlashes->Start(seat, LoadFaceBitmap(person.FirstName, person.LastName, 'L',
                                            person.FaceImageMode, person.Status));
}

void TForm_Main::BlinkPicture(int x, int y, const QImage& bitmap, bool shown) {
    // The picture holds the part of the map in view: paint in map coordinates.
    QPainter painter(&imgClassroom->Picture());
    painter.translate(0, -imgClassroom->PictureTop());
    if (shown)
        painter.drawImage(x, y, bitmap);
    else
        painter.fillRect(x, y, ImageList_Large->Width(), ImageList_Large->Height(), Qt::white);
    painter.end();
    imgClassroom->Changed();
}

void TForm_Main::CreateSeatFlashes() {
    SeatFlashes = std::make_unique<TSeatFlashes>();
    SeatFlashes->Paint = [this](int seat, const QImage& bitmap, bool shown) {
        // A seat of a class that has shrunk meanwhile is no longer on the map.
        if (seat > Roster.Count())
            return;
        const QPoint corner = PictureCorner(SeatCenter(seat, Panel_Class->width()), LargePicture);
        BlinkPicture(corner.x(), corner.y(), bitmap, shown);
    };
    SeatFlashes->Done = [this](int) { Guarded([this] { DrawClassroom(); }); };
}

void TForm_Main::DropOfflineFromPushList(const TStudent& student) {
    if (student.Online())
        return;
    const QString name = WireToText(student.FullName());
    for (int row = 0; row < ListBox_Push->count(); ++row)
        if (ListBox_Push->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
            RemoveListBoxItem(*ListBox_Push, row);
            return;
        }
}

void TForm_Main::Panel_ClassResize() {
    DrawClassroom();
}

void TForm_Main::HandleStudentStatus(const QByteArray& first, const QByteArray& last,
                                     QByteArray rest) {
    TStudent* student = Roster.FindByName(first, last);
    if (!student)
        return;
    const StatusReport report = ParseStatusReport(rest);
    student->FaceImageMode = report.faceSet;
    student->SetStatusCode(report.status);
    NoteAttendance();
    DropOfflineFromPushList(*student);
    FlashSeat(Roster.IndexOf(student) + 1);
    DrawClassroom();
}

void TForm_Main::HandleOwnStatus(QByteArray rest) {
    const StatusReport report = ParseStatusReport(rest);
    OwnRecord.FaceImageMode = report.faceSet;
    OwnRecord.SetStatusCode(report.status);
    FlashSeat(0);
    DrawClassroom();
}

void TForm_Main::HandleClassStatus(QByteArray rest) {
    const ClassStatus report = ParseClassStatus(rest);
    SetOwnStatus(report.ownStatus);
    for (const StudentStatus& entry : report.students)
        if (TStudent* student = Roster.FindByName(entry.first, entry.last))
            student->SetStatusCode(entry.status);
    NoteAttendance();
    DrawClassroom();
}
