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
#include <QFileInfo>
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
                   &SeatMapController::RedrawClassroom);
}

bool SeatMapController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // What changed since the last paint is drawn just before this one.
        if (watched == ui.imgClassroom) {
            inPaint_ = true;
            form.Guarded([this] { DrawPending(); });
            inPaint_ = false;
        }
        break;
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

void SeatMapController::RedrawClassroom() {
    wholeMapStale_ = true;
    staleSeats_.clear();
    heldBackSeats_.clear();
    // The map's height follows the class at once, so the page scrolls as far as there are seats
    // even before the map is next painted.
    const int perRow = SeatsPerRow(ui.Panel_Class->width());
    const int rows = (session.ClassRoster().Count() + perRow - 1) / perRow;
    ui.imgClassroom->setFixedHeight(rows * CellHeight + FirstRowCenterY + CellHeight / 2);
    KeepDescription();
    ui.imgClassroom->update();
}

void SeatMapController::RedrawSeat(int seat) {
    if (seat == FocusedSeat)
        KeepDescription();
    if (wholeMapStale_)
        return;
    staleSeats_.insert(seat);
    for (int held : std::exchange(heldBackSeats_, {}))
        RedrawSeat(held);
    // Seat by seat costs more than the whole picture once a good part of it has changed.
    constexpr std::size_t MostSeatsByThemselves = 24;
    if (staleSeats_.size() > MostSeatsByThemselves) {
        RedrawClassroom();
        return;
    }
    // Nothing happens here while the page is hidden: its paint comes when it shows again.
    ui.imgClassroom->update(SeatArea(seat, ui.Panel_Class->width()));
}

void SeatMapController::DrawPending() {
    if (wholeMapStale_)
        DrawClassroom();
    else if (!staleSeats_.empty())
        DrawSeats(std::exchange(staleSeats_, {}));
}

void SeatMapController::KeepDescription() {
    // What a screen reader says for the map: the seat its keyboard focus is on.
    const QString description = FocusedSeatDescription();
    if (ui.imgClassroom->accessibleDescription() != description)
        ui.imgClassroom->setAccessibleDescription(description);
}

void SeatMapController::RepaintPicture() {
    // While the map is being painted what was just drawn shows anyway; asking for another paint
    // would paint it twice.
    if (!inPaint_)
        ui.imgClassroom->Changed();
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
    RepaintPicture();
}

void SeatMapController::CreateSeatFlashes() {
    SeatFlashes = std::make_unique<SeatFlasher>();
    SeatFlashes->Paint = [this](int seat, const QImage& bitmap, bool shown) {
        // A seat of a class that has shrunk meanwhile is no longer on the map.
        if (seat > session.ClassRoster().Count())
            return;
        // A step of its own is painted over the seat drawn afresh, when the map is next
        // painted; one that keeps its step over a freshly drawn map is painted now.
        if (!drawing_) {
            RedrawSeat(seat);
            return;
        }
        const QPoint corner =
            PictureCorner(SeatCenter(seat, ui.Panel_Class->width()), LargePicture);
        BlinkPicture(corner.x(), corner.y(), bitmap, shown);
    };
    SeatFlashes->Done = [this](int seat) { form.Guarded([this, seat] { RedrawSeat(seat); }); };
}

void SeatMapController::Panel_ClassResize() {
    RedrawClassroom();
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
    if (!report.status) {
        heldBackSeats_.insert(session.ClassRoster().IndexOf(student) + 1);
        throw *report.error;
    }
    student->SetStatusCode(*report.status);
    // The value as sent, not as kept: one the map ignores is no answer to a poll.
    emit StudentReported(message.senderFirst, message.senderLast, *report.status);
    if (!student->Online())
        emit StudentWentOffline(*student);
    const int seat = session.ClassRoster().IndexOf(student) + 1;
    FlashSeat(seat);
    RedrawSeat(seat);
    emit StatusesChanged();
}

void SeatMapController::HandleOwnStatus(const CommLine& message) {
    const StatusReport report = ParseStatusReport(message.rest);
    if (report.faceSet)
        session.TeacherRecord().FaceImageMode = *report.faceSet;
    if (!report.status) {
        heldBackSeats_.insert(0);
        throw *report.error;
    }
    session.TeacherRecord().SetStatusCode(*report.status);
    FlashSeat(0);
    RedrawSeat(0);
    emit StatusesChanged();
}

void SeatMapController::HandleClassStatus(const CommLine& message) {
    const ClassStatus report = ParseClassStatus(message.rest);
    // The seats whose status changed, drawn afresh once the whole list is taken.
    std::set<int> changed;
    if (report.ownStatus) {
        const int before = session.TeacherRecord().Status;
        SetOwnStatus(*report.ownStatus);
        if (session.TeacherRecord().Status != before)
            changed.insert(0);
    }
    for (const StudentStatus& entry : report.students)
        if (TStudent* student = session.ClassRoster().FindByName(entry.first, entry.last)) {
            const int before = student->Status;
            student->SetStatusCode(entry.status);
            if (student->Status != before) {
                changed.insert(session.ClassRoster().IndexOf(student) + 1);
                emit StudentReported(student->FirstName, student->LastName, student->Status);
            }
        }
    if (report.error) {
        // The statuses before the bad field stay, and the counts and the attendance follow
        // them; the map shows them with the next report.
        heldBackSeats_.merge(changed);
        emit StatusesChanged();
        throw *report.error;
    }
    for (int seat : changed)
        RedrawSeat(seat);
    emit StatusesChanged();
}

void SeatMapController::SetOwnStatus(int status) {
    session.TeacherRecord().SetStatusCode(status);
}

void SeatMapController::MarkOnline(TStudent& student) {
    student.SetStatusCode(1);
    emit StudentReported(student.FirstName, student.LastName, student.Status);
    RedrawSeat(session.ClassRoster().IndexOf(&student) + 1);
    emit StatusesChanged();
}

void SeatMapController::SetStoreBusy(bool busy) {
    storeBusy_ = busy;
    listing_.reset(); // the store was replaced
    if (!busy)
        RedrawClassroom();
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
