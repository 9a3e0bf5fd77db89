// Keyboard and screen-reader use of the seat map: a list of seats for screen readers, and a
// focus ring that the arrow keys move from seat to seat.

#include "classroom/SeatFocus.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatMapController.h"
#include "classroom/SeatText.h"
#include "session/ClassLink.h"
#include "widgets/FormPort.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <map>
namespace {

// The seat map as screen readers present it: a list with one item per seat, the teacher first,
// each named by its description; the item with the keyboard focus ring is the focused one.
class SeatMapAccessible : public QAccessibleWidget {
public:
    SeatMapAccessible(QWidget* map, const SeatMapController& seats)
        : QAccessibleWidget(map, QAccessible::List), seats_(seats) {}
    ~SeatMapAccessible() override {
        for (const auto& [seat, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return seats_.SeatCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [seat, id] : items_)
            if (QAccessible::accessibleInterface(id) == child)
                return seat < childCount() ? seat : -1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(seats_.FocusedSeat) : nullptr;
    }

    const SeatMapController& Seats() const { return seats_; }

private:
    const SeatMapController& seats_;
    mutable std::map<int, QAccessible::Id> items_;
};

class SeatAccessible : public QAccessibleInterface {
public:
    SeatAccessible(SeatMapAccessible& map, int seat) : map_(map), seat_(seat) {}

    bool isValid() const override { return seat_ < map_.childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map_.window(); }
    QAccessibleInterface* parent() const override { return &map_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return map_.Seats().SeatDescriptionAt(seat_);
    }
    QRect rect() const override { return map_.Seats().SeatScreenRect(seat_); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = map_.Seats().SeatHasFocus(seat_);
        state.invisible = !isValid();
        return state;
    }

private:
    SeatMapAccessible& map_;
    int seat_;
};

QAccessibleInterface* SeatMapAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // One interface per seat for as long as the map lives, as screen readers expect.
    if (const auto found = items_.find(index); found != items_.end())
        if (QAccessibleInterface* seat = QAccessible::accessibleInterface(found->second))
            return seat;
    auto* seat = new SeatAccessible(const_cast<SeatMapAccessible&>(*this), index);
    items_[index] = QAccessible::registerAccessibleInterface(seat);
    return seat;
}

QAccessibleInterface* SeatMapFactory(const QString& className, QObject* object) {
    // Asked about every object that gets an interface, the browser engine's included, some of
    // them half made: the class's name, which Qt has read already, comes first, so nothing else
    // is called on an object that is not a picture box.
    if (className != QLatin1String("PictureBox") ||
        object->objectName() != QLatin1String("imgClassroom"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const auto* seats = qobject_cast<const SeatMapController*>(
        widget->property(SeatMapController::OwnerProperty).value<QObject*>());
    return seats ? new SeatMapAccessible(widget, *seats) : nullptr;
}

} // namespace

void SeatMapController::MakeAccessible() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&SeatMapFactory);
        return true;
    }();
    (void)factoryInstalled;
    ui.imgClassroom->setProperty(OwnerProperty, QVariant::fromValue<QObject*>(this));
}

int SeatMapController::SeatCount() const {
    return session.ClassRoster().Count() + 1;
}

QString SeatMapController::SeatDescriptionAt(int seat) const {
    if (seat > session.ClassRoster().Count())
        return {};
    return seat == 0 ? SeatDescription(session.TeacherRecord(), true)
                     : SeatDescription(session.ClassRoster().Item(seat - 1), false);
}

QRect SeatMapController::SeatScreenRect(int seat) const {
    const QPoint center = SeatLayout::SeatCenter(seat, ui.Panel_Class->width());
    const QRect cell(center.x() - SeatLayout::CellWidth / 2,
                     center.y() - SeatLayout::CellHeight / 2, SeatLayout::CellWidth,
                     SeatLayout::CellHeight);
    return QRect(ui.imgClassroom->mapToGlobal(cell.topLeft()), cell.size());
}

bool SeatMapController::SeatHasFocus(int seat) const {
    return ui.imgClassroom->hasFocus() && FocusedSeat == seat;
}

bool SeatMapController::SeatMapKey(QKeyEvent* event) {
    SeatStep step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = SeatStep::Left;
        break;
    case Qt::Key_Right:
        step = SeatStep::Right;
        break;
    case Qt::Key_Up:
        step = SeatStep::Up;
        break;
    case Qt::Key_Down:
        step = SeatStep::Down;
        break;
    case Qt::Key_Home:
        step = SeatStep::First;
        break;
    case Qt::Key_End:
        step = SeatStep::Last;
        break;
    default:
        return false;
    }
    const int seat = NextSeat(FocusedSeat, step, session.ClassRoster().Count(),
                              SeatLayout::SeatsPerRow(ui.Panel_Class->width()));
    if (seat != FocusedSeat) {
        FocusedSeat = seat;
        // In a class larger than the panel the focused seat is scrolled into view, whole; a
        // scroll redraws the map by itself.
        const QPoint center = SeatLayout::SeatCenter(seat, ui.Panel_Class->width());
        const int scrolledFrom = ui.ScrollBox_Class->verticalScrollBar()->value();
        ui.ScrollBox_Class->ensureVisible(center.x(), center.y(), SeatLayout::CellWidth / 2,
                                          SeatLayout::CellHeight / 2);
        if (ui.ScrollBox_Class->verticalScrollBar()->value() == scrolledFrom)
            DrawClassroom();
        AnnounceFocusedSeat();
    }
    return true;
}

QString SeatMapController::FocusedSeatDescription() const {
    return SeatDescriptionAt(FocusedSeat);
}

void SeatMapController::AnnounceFocusedSeat() {
    const QString description = FocusedSeatDescription();
    if (ui.imgClassroom->accessibleDescription() != description)
        ui.imgClassroom->setAccessibleDescription(description); // sends DescriptionChanged
    // Screen readers read out the control the focus is on, with its description, and the seat
    // item the focus ring is on.
    QAccessibleEvent focus(ui.imgClassroom, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    if (FocusedSeat <= session.ClassRoster().Count()) {
        QAccessibleEvent seat(ui.imgClassroom, QAccessible::Focus);
        seat.setChild(FocusedSeat);
        QAccessible::updateAccessibility(&seat);
    }
}

void SeatMapController::DrawSeatFocusRing(QPainter& painter) {
    if (!ui.imgClassroom->hasFocus() || FocusedSeat > session.ClassRoster().Count())
        return;
    using namespace SeatLayout;
    const QPoint center = SeatCenter(FocusedSeat, ui.Panel_Class->width());
    const int halfWidth = (FocusedSeat == 0 ? 3 * CellWidth : CellWidth) / 2 - 3;
    QPen pen(QColor(0, 90, 200), 2, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(center.x() - halfWidth, center.y() - SmallPicture / 2 - 4,
                                  2 * halfWidth, CellHeight - 14),
                            6, 6);
}
