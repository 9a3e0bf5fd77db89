// The seat map: the teacher centred at the top, the class row by row below, each seat with its
// picture and a name in red (online) or black (offline). It follows the status reports of the
// communication server and flashes a seat whose face changed, without holding up anything else.
// Beside it: the teacher's expression buttons and the attendance report.

#include "classroom/SeatMapController.h"

#include "classroom/Attendance.h"
#include "classroom/SeatFlashes.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatText.h"
#include "common/Codec.h"
#include "common/CommMessages.h"
#include "common/Errors.h"
#include "common/MessageCodes.h"
#include "faceimages/FaceStore.h"
#include "faceimages/JpegCodec.h"
#include "roster/StudentList.h"
#include "session/ClassLink.h"
#include "session/ClassSession.h"
#include "widgets/FormPort.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "widgets/PictureBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

#include <utility>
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

SeatMapController::SeatMapController(ClassroomPage& controls, ClassLink& session, FormPort& form)
    : ui(controls), session(session), form(form) {
    CreateSeatFlashes();
    CreateClassroomMenu();
    ConnectControls();
    MakeAccessible();
}

SeatMapController::~SeatMapController() = default;

void SeatMapController::ConnectControls() {
    ui.Panel_Class->installEventFilter(this);
    ui.imgClassroom->installEventFilter(this);
    // The map's picture holds only the rows in view: a scroll draws the ones it brings in.
    ConnectGuarded(form, ui.ScrollBox_Class->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   &SeatMapController::DrawClassroom);
}

bool SeatMapController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == ui.imgClassroom) {
            bool handled = false;
            form.Guarded([&] { handled = SeatMapKey(static_cast<QKeyEvent*>(event)); });
            if (handled)
                return true;
        }
        break;
    case QEvent::Resize:
        if (watched == ui.Panel_Class)
            form.Guarded([this] { Panel_ClassResize(); });
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The focus ring shows only while the map has the focus.
        if (watched == ui.imgClassroom) {
            form.Guarded([this] { DrawClassroom(); });
            if (event->type() == QEvent::FocusIn)
                AnnounceFocusedSeat();
        }
        break;
    case QEvent::ToolTip:
        if (watched == ui.imgClassroom) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString tip = SeatToolTip(help->pos());
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), LayoutKit::PlainToolTip(tip),
                                   ui.imgClassroom);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SeatMapController::Register(ClassSession& session) {
    session.Route(
        {CommCode::StudentStatus},
        [this](const CommLine& message) { HandleStudentStatus(message); }, StatusReportMayOpenBox);
    session.Route(
        {CommCode::OwnStatus}, [this](const CommLine& message) { HandleOwnStatus(message); },
        StatusReportMayOpenBox);
    session.Route(
        {CommCode::ClassStatus}, [this](const CommLine& message) { HandleClassStatus(message); },
        ClassStatusMayOpenBox);
}

bool SeatMapController::StatusReportMayOpenBox(const CommLine& message) {
    return ParseStatusReport(message.rest).error.has_value();
}

bool SeatMapController::ClassStatusMayOpenBox(const CommLine& message) {
    return ParseClassStatus(message.rest).error.has_value();
}

QImage SeatMapController::LoadFaceBitmap(const QByteArray& first, const QByteArray& last,
                                         char letter, int faceSet, int status,
                                         const StoreListing* store, qreal density) {
    // A store being replaced is half built: icons until the synchronisation is over.
    if (faceSet == 1 && !storeBusy_) {
        const QString name = FaceFileName(first, last, status, letter);
        const QString path =
            store ? store->Find(name) : StoreListing(session.FaceStorePath()).Find(name);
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
    const StoreListing store(session.FaceStorePath());

    const QPoint teacher = TeacherCenter(panelWidth);
    painter.drawImage(PictureCorner(teacher, SmallPicture),
                      LoadFaceBitmap(session.TeacherRecord().FirstName,
                                     session.TeacherRecord().LastName, 's',
                                     session.TeacherRecord().FaceImageMode,
                                     session.TeacherRecord().Status, &store, density));
    const QString teacherText = WireToText(session.TeacherRecord().FullName()) + QLatin1Char('(') +
                                WireToText(session.CurrentCourse()) + QLatin1Char(')');
    DrawName(painter, TextLeft(teacher.x(), painter.fontMetrics().horizontalAdvance(teacherText)),
             TeacherNameTop, teacherText, OnlineColor);

    const PositionRange shown =
        StudentsWithin(top, pictureSize.height(), perRow, session.ClassRoster().Count());
    for (int i = shown.first; i < shown.end; ++i) {
        const TStudent& student = session.ClassRoster().Item(i);
        const QPoint center = StudentCenter(i, perRow);
        painter.drawImage(PictureCorner(center, SmallPicture),
                          LoadFaceBitmap(student.FirstName, student.LastName, 's',
                                         student.FaceImageMode, student.Status, &store, density));
        const QString name = WireToText(student.FullName());
        DrawName(painter, TextLeft(center.x(), painter.fontMetrics().horizontalAdvance(name)),
                 StudentNameTop(i, perRow), name, student.Online() ? OnlineColor : OfflineColor);
    }
    DrawSeatFocusRing(painter);
    painter.end();
    // Seats still blinking keep their step over the fresh map.
    SeatFlashes->PaintAll();
    // What a screen reader says for the map: the seat its keyboard focus is on.
    if (ui.imgClassroom->accessibleDescription() != FocusedSeatDescription())
        ui.imgClassroom->setAccessibleDescription(FocusedSeatDescription());
    ui.imgClassroom->Changed();
}

int SeatMapController::FitClassroomPicture(int perRow) {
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
    if (ui.imgClassroom->PictureSize() != QSize(PictureWidth, height) ||
        ui.imgClassroom->Picture().devicePixelRatio() != density) {
        // Not filled here: every redraw paints the whole picture white first.
        QImage fresh(QSize(PictureWidth, height) * density, QImage::Format_RGB32);
        fresh.setDevicePixelRatio(density);
        ui.imgClassroom->SetPicture(fresh);
    }
    ui.imgClassroom->setFixedHeight(needed);
    const int top = ui.ScrollBox_Class->verticalScrollBar()->value();
    ui.imgClassroom->SetPictureTop(top);
    return top;
}

QString SeatMapController::SeatToolTip(QPoint position) const {
    const int panelWidth = ui.Panel_Class->width();
    auto within = [&](int seat) {
        const QPoint corner = PictureCorner(SeatCenter(seat, panelWidth), SmallPicture);
        return QRect(corner, QSize(SmallPicture, SmallPicture))
            .adjusted(-8, -8, 8, 24)
            .contains(position);
    };
    if (within(0))
        return SeatDescription(session.TeacherRecord(), true);
    for (int i = 0; i < session.ClassRoster().Count(); ++i)
        if (within(i + 1))
            return SeatDescription(session.ClassRoster().Item(i), false);
    return {};
}

void SeatMapController::FlashSeat(int seat) {
    const TStudent& person =
        seat == 0 ? session.TeacherRecord() : session.ClassRoster().Item(seat - 1);
    SeatFlashes->Start(seat, LoadFaceBitmap(person.FirstName, person.LastName, 'L',
                                            person.FaceImageMode, person.Status, nullptr,
                                            ui.imgClassroom->Picture().devicePixelRatio()));
}

void SeatMapController::BlinkPicture(int x, int y, const QImage& bitmap, bool shown) {
    // The picture holds the part of the map in view: paint in map coordinates.
    QPainter painter(&ui.imgClassroom->Picture());
    painter.translate(0, -ui.imgClassroom->PictureTop());
    if (shown)
        painter.drawImage(x, y, bitmap);
    else
        painter.fillRect(x, y, ui.ImageList_Large->Width(), ui.ImageList_Large->Height(),
                         Qt::white);
    painter.end();
    ui.imgClassroom->Changed();
}

void SeatMapController::CreateSeatFlashes() {
    SeatFlashes = std::make_unique<SeatFlasher>();
    SeatFlashes->Paint = [this](int seat, const QImage& bitmap, bool shown) {
        // A seat of a class that has shrunk meanwhile is no longer on the map.
        if (seat > session.ClassRoster().Count())
            return;
        const QPoint corner =
            PictureCorner(SeatCenter(seat, ui.Panel_Class->width()), LargePicture);
        BlinkPicture(corner.x(), corner.y(), bitmap, shown);
    };
    SeatFlashes->Done = [this](int) { form.Guarded([this] { DrawClassroom(); }); };
}

void SeatMapController::Panel_ClassResize() {
    DrawClassroom();
}

void SeatMapController::HandleStudentStatus(const CommLine& message) {
    TStudent* student = session.ClassRoster().FindByName(message.senderFirst, message.senderLast);
    if (!student)
        return;
    // Field by field: a bad status still leaves the face set stored, but nothing flashes and the
    // map waits for the next report.
    const StatusReport report = ParseStatusReport(message.rest);
    if (report.faceSet)
        student->FaceImageMode = *report.faceSet;
    if (!report.status)
        throw *report.error;
    student->SetStatusCode(*report.status);
    // The value as sent, not as kept: one the map ignores is no answer to a poll.
    emit StudentReported(message.senderFirst, message.senderLast, *report.status);
    if (!student->Online())
        emit StudentWentOffline(*student);
    FlashSeat(session.ClassRoster().IndexOf(student) + 1);
    DrawClassroom();
    emit StatusesChanged();
}

void SeatMapController::HandleOwnStatus(const CommLine& message) {
    const StatusReport report = ParseStatusReport(message.rest);
    if (report.faceSet)
        session.TeacherRecord().FaceImageMode = *report.faceSet;
    if (!report.status)
        throw *report.error;
    session.TeacherRecord().SetStatusCode(*report.status);
    FlashSeat(0);
    DrawClassroom();
    emit StatusesChanged();
}

void SeatMapController::HandleClassStatus(const CommLine& message) {
    const ClassStatus report = ParseClassStatus(message.rest);
    if (report.ownStatus)
        SetOwnStatus(*report.ownStatus);
    for (const StudentStatus& entry : report.students)
        if (TStudent* student = session.ClassRoster().FindByName(entry.first, entry.last)) {
            const int before = student->Status;
            student->SetStatusCode(entry.status);
            if (student->Status != before)
                emit StudentReported(student->FirstName, student->LastName, student->Status);
        }
    if (report.error) {
        // The statuses before the bad field stay, and the counts and the attendance follow
        // them; the map is redrawn by the next report.
        emit StatusesChanged();
        throw *report.error;
    }
    DrawClassroom();
    emit StatusesChanged();
}

void SeatMapController::SetOwnStatus(int status) {
    session.TeacherRecord().SetStatusCode(status);
}

void SeatMapController::MarkOnline(TStudent& student) {
    student.SetStatusCode(1);
    emit StudentReported(student.FirstName, student.LastName, student.Status);
    DrawClassroom();
    emit StatusesChanged();
}

void SeatMapController::SetStoreBusy(bool busy) {
    storeBusy_ = busy;
    if (!busy)
        DrawClassroom();
}

void SeatMapController::StopFlashes() {
    SeatFlashes->StopAll();
}

void SeatMapController::CreateClassroomMenu() {
    ui.ClassroomMenu = new QMenu(ui.imgClassroom);
    ui.ClassroomMenu->setObjectName(QStringLiteral("ClassroomMenu"));
    // A right click, or the menu key while the map has the focus.
    ui.imgClassroom->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.imgClassroom, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { ui.ClassroomMenu->popup(ui.imgClassroom->mapToGlobal(at)); });
}
