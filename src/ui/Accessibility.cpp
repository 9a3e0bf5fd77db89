// Keyboard and screen-reader use of the main window: names for the controls that show no
// caption of their own, a tab order that follows the pages' reading order, Ctrl+1..Ctrl+7 for
// the pages, and the seat map's keyboard focus.

#include "classroom/SeatFocus.h"
#include "classroom/SeatLayout.h"
#include "classroom/SeatText.h"
#include "course/LazyBrowser.h"
#include "ui/TForm_Main.h"
#include "whiteboard/BoardImage.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <map>

namespace {

// The seat map as screen readers present it: a list with one item per seat, the teacher first,
// each named by its description; the item with the keyboard focus ring is the focused one.
class SeatMapAccessible : public QAccessibleWidget {
public:
    SeatMapAccessible(QWidget* map, TForm_Main& form)
        : QAccessibleWidget(map, QAccessible::List), form_(form) {}
    ~SeatMapAccessible() override {
        for (const auto& [seat, id] : seats_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return form_.Roster.Count() + 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [seat, id] : seats_)
            if (QAccessible::accessibleInterface(id) == child)
                return seat < childCount() ? seat : -1;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(form_.FocusedSeat) : nullptr;
    }

    TForm_Main& Form() const { return form_; }

private:
    TForm_Main& form_;
    mutable std::map<int, QAccessible::Id> seats_;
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
        const TForm_Main& form = map_.Form();
        return seat_ == 0 ? SeatDescription(form.OwnRecord, true)
                          : SeatDescription(form.Roster.Item(seat_ - 1), false);
    }
    QRect rect() const override {
        const TForm_Main& form = map_.Form();
        const QPoint center = SeatLayout::SeatCenter(seat_, form.Panel_Class->width());
        const QRect cell(center.x() - SeatLayout::CellWidth / 2,
                         center.y() - SeatLayout::CellHeight / 2, SeatLayout::CellWidth,
                         SeatLayout::CellHeight);
        return QRect(form.imgClassroom->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = map_.Form().imgClassroom->hasFocus() && map_.Form().FocusedSeat == seat_;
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
    if (const auto found = seats_.find(index); found != seats_.end())
        if (QAccessibleInterface* seat = QAccessible::accessibleInterface(found->second))
            return seat;
    auto* seat = new SeatAccessible(const_cast<SeatMapAccessible&>(*this), index);
    seats_[index] = QAccessible::registerAccessibleInterface(seat);
    return seat;
}

QAccessibleInterface* SeatMapFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->objectName() != QLatin1String("imgClassroom"))
        return nullptr;
    auto* form = qobject_cast<TForm_Main*>(widget->window());
    return form && form->imgClassroom == widget ? new SeatMapAccessible(widget, *form) : nullptr;
}

} // namespace

void TForm_Main::SetUpKeyboardAccess() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&SeatMapFactory);
        return true;
    }();
    (void)factoryInstalled;
    // Controls without a caption or a label of their own.
    const std::pair<QWidget*, const char*> names[] = {
        {Memo_msg, "Transcript"},
        {Memo_SendMsg, "Message"},
        {Image, "Whiteboard"},
        {PenSize, "Pen width"},
        {PenWidth, "Pen width"},
        {imgClassroom, "Seat map"},
        {ListBox_img_online, "All students"},
        {ListBox_img_grant, "Students with image management permission"},
        {ListBox_online, "Students online"},
        {ListBox_Push, "Students with push permission"},
        {memMPurpose, "Purpose"},
        {memMAgenda, "Agenda"},
        {memMConclusion, "Conclusion"},
        {dtsDate, "Date"},
        {memo_message, "Message Board"},
        {WebBrowser1, "Web Browser"},
        {URLs, "URL"},
        {edtHappy, "Happy picture file"},
        {edtSad, "Sad picture file"},
        {edtWinking, "Winking picture file"},
        {edtCrying, "Crying picture file"},
        {BitBtn9, "Browse for the happy picture"},
        {BitBtn10, "Browse for the sad picture"},
        {BitBtn11, "Browse for the winking picture"},
        {BitBtn12, "Browse for the crying picture"},
        {BitBtn1, "Preview main page"},
        {Preview_Audio, "Preview audio"},
        {Preview_Video, "Preview video"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromLatin1(name));
    // A control with a label is called what its label says ("TO:" names the target list, whose
    // own text would be the target chosen).
    for (QLabel* label : findChildren<QLabel*>())
        if (QWidget* buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty()) {
            QString text = label->text().remove(QLatin1Char('&')).trimmed();
            if (text.endsWith(QLatin1Char(':')))
                text.chop(1);
            buddy->setAccessibleName(text.trimmed());
        }
    // Buttons that show only a glyph are named by their hint.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->text().isEmpty() && button->accessibleName().isEmpty())
            button->setAccessibleName(button->toolTip());

    // The compose box and the transcript pass Tab on instead of taking it as text.
    Memo_SendMsg->setTabChangesFocus(true);
    Memo_msg->setTabChangesFocus(true);
    for (QPlainTextEdit* memo : {memMPurpose, memMAgenda, memMConclusion, memo_message})
        memo->setTabChangesFocus(true);

    // Chatting Room: course addresses, then the messages, then the whiteboard's buttons and
    // tools, as they read. (Drawing itself needs the mouse.)
    const QList<QWidget*> chatOrder = {Edit_Main,
                                       BitBtn1,
                                       Edit_Audio,
                                       Preview_Audio,
                                       Edit_Video,
                                       Preview_Video,
                                       BitBtn_CourseClear,
                                       BitBtn_CoursePush,
                                       Memo_msg,
                                       ComboBox_Online,
                                       ColorBox,
                                       chb_Audio,
                                       Memo_SendMsg,
                                       SpeedButton2,
                                       SpeedButton3,
                                       SpeedButton5,
                                       BitBtn6,
                                       BitBtn5,
                                       BitBtn7,
                                       LineButton,
                                       EllipseButton,
                                       RectangleButton,
                                       RoundRectButton,
                                       SpeedButton6,
                                       SolidPen,
                                       DotPen,
                                       PenWidth,
                                       PenColor,
                                       SolidBrush,
                                       ClearBrush,
                                       DiagCrossBrush,
                                       BrushColor};
    for (qsizetype i = 0; i + 1 < chatOrder.size(); ++i)
        setTabOrder(chatOrder[i], chatOrder[i + 1]);

    // The map takes the keyboard: arrows move its focus ring, the menu key opens its menu.
    imgClassroom->setFocusPolicy(Qt::StrongFocus);
    ScrollBox_Class->setFocusPolicy(Qt::NoFocus); // the map scrolls along with its focus

    // Ctrl+1 .. Ctrl+7 show the pages in their order, whichever has the focus.
    for (int page = 0; page < PageControl_Main->count(); ++page) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("Action_ShowPage%1").arg(page + 1));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, page] { PageControl_Main->setCurrentIndex(page); });
        PageControl_Main->setTabToolTip(
            page,
            QStringLiteral("%1 (%2)").arg(PageControl_Main->tabText(page),
                                          action->shortcut().toString(QKeySequence::NativeText)));
    }
}

bool TForm_Main::SeatMapKey(QKeyEvent* event) {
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
    const int seat =
        NextSeat(FocusedSeat, step, Roster.Count(), SeatLayout::SeatsPerRow(Panel_Class->width()));
    if (seat != FocusedSeat) {
        FocusedSeat = seat;
        // In a class larger than the panel the focused seat is scrolled into view, whole; a
        // scroll redraws the map by itself.
        const QPoint center = SeatLayout::SeatCenter(seat, Panel_Class->width());
        const int scrolledFrom = ScrollBox_Class->verticalScrollBar()->value();
        ScrollBox_Class->ensureVisible(center.x(), center.y(), SeatLayout::CellWidth / 2,
                                       SeatLayout::CellHeight / 2);
        if (ScrollBox_Class->verticalScrollBar()->value() == scrolledFrom)
            DrawClassroom();
        AnnounceFocusedSeat();
    }
    return true;
}

QString TForm_Main::FocusedSeatDescription() const {
    if (FocusedSeat > Roster.Count())
        return {};
    return FocusedSeat == 0 ? SeatDescription(OwnRecord, true)
                            : SeatDescription(Roster.Item(FocusedSeat - 1), false);
}

void TForm_Main::AnnounceFocusedSeat() {
    const QString description = FocusedSeatDescription();
    if (imgClassroom->accessibleDescription() != description)
        imgClassroom->setAccessibleDescription(description); // sends DescriptionChanged
    // Screen readers read out the control the focus is on, with its description, and the seat
    // item the focus ring is on.
    QAccessibleEvent focus(imgClassroom, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    if (FocusedSeat <= Roster.Count()) {
        QAccessibleEvent seat(imgClassroom, QAccessible::Focus);
        seat.setChild(FocusedSeat);
        QAccessible::updateAccessibility(&seat);
    }
}

void TForm_Main::DrawSeatFocusRing(QPainter& painter) {
    if (!imgClassroom->hasFocus() || FocusedSeat > Roster.Count())
        return;
    using namespace SeatLayout;
    const QPoint center = SeatCenter(FocusedSeat, Panel_Class->width());
    const int halfWidth = (FocusedSeat == 0 ? 3 * CellWidth : CellWidth) / 2 - 3;
    QPen pen(QColor(0, 90, 200), 2, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(center.x() - halfWidth, center.y() - SmallPicture / 2 - 4,
                                  2 * halfWidth, CellHeight - 14),
                            6, 6);
}
