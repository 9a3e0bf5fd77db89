// The "Classroom" page: the seat map in its scrolling panel and the six expression buttons.

#include "classroom/SeatLayout.h"
#include "classroom/SeatMapControls.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "widgets/PictureBox.h"
#include "widgets/WidgetStyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
using namespace LayoutKit;

namespace {
// The picture sits this far in from the panel's outer edge.
constexpr int ClassroomPictureOffset = 6;
} // namespace

void BuildClassroom(SeatMapControls& f, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // Leaves the seat-map panel 780 pixels wide in the fixed window: six seats per row.
    layout->setContentsMargins(3, 3, 3, 3);

    f.Panel_Class = Named(new QFrame, "Panel_Class");
    f.Panel_Class->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f.Panel_Class->setLineWidth(3);
    f.Panel_Class->setAutoFillBackground(true);
    QPalette palette = f.Panel_Class->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    f.Panel_Class->setPalette(palette);
    layout->addWidget(f.Panel_Class);

    // The picture sits 6 pixels in from the panel's outer edge (3 of bevel, 3 of margin) and
    // scrolls up and down when a large class needs more rows than the panel shows.
    auto* panelLayout = new QVBoxLayout(f.Panel_Class);
    panelLayout->setContentsMargins(ClassroomPictureOffset - 3, ClassroomPictureOffset - 3, 0, 0);
    f.ScrollBox_Class = Named(new QScrollArea, "ScrollBox_Class");
    f.ScrollBox_Class->setFrameShape(QFrame::NoFrame);
    f.ScrollBox_Class->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.ScrollBox_Class->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f.ScrollBox_Class->setBackgroundRole(QPalette::Base);
    panelLayout->addWidget(f.ScrollBox_Class);
    f.imgClassroom = Named(new PictureBox, "imgClassroom");
    f.imgClassroom->SetWhitePicture(QSize(SeatLayout::PictureWidth, SeatLayout::PictureMinHeight));
    f.ScrollBox_Class->setWidget(f.imgClassroom);

    f.grbExpression = Named(new QGroupBox(f.Panel_Class), "grbExpression");
    f.grbExpression->setGeometry(8, 10, 194, 41);
    ApplyRoundedPanelStyle(f.grbExpression, QColor(0xF3, 0xF5, 0xF8), QColor(0xB9, 0xC0, 0xCA));
    f.ExpressionGroup = Named(new QButtonGroup(f.grbExpression), "ExpressionGroup");
    f.ExpressionGroup->setExclusive(true);
    const struct {
        QToolButton* SeatMapControls::*member;
        const char* name;
        const char* hint;
    } expressions[] = {
        {&SeatMapControls::changeStatus, "changeStatus",
         QT_TRANSLATE_NOOP("ClassroomPage", "Happy")},
        {&SeatMapControls::SpeedButton7, "SpeedButton7", QT_TRANSLATE_NOOP("ClassroomPage", "Sad")},
        {&SeatMapControls::SpeedButton8, "SpeedButton8",
         QT_TRANSLATE_NOOP("ClassroomPage", "Winking")},
        {&SeatMapControls::SpeedButton9, "SpeedButton9",
         QT_TRANSLATE_NOOP("ClassroomPage", "Crying")},
        {&SeatMapControls::SpeedButton10, "SpeedButton10",
         QT_TRANSLATE_NOOP("ClassroomPage", "Yes")},
        {&SeatMapControls::SpeedButton11, "SpeedButton11",
         QT_TRANSLATE_NOOP("ClassroomPage", "No")},
    };
    int tag = 1; // the status value the button shows: 1 happy .. 6 no
    for (const auto& entry : expressions) {
        auto* button = Named(new QToolButton(f.grbExpression), entry.name);
        button->setIcon(f.ImageList->Icon(tag));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QCoreApplication::translate("ClassroomPage", entry.hint));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setGeometry(1 + (tag - 1) * 32, 5, 32, 32);
        SetTag(button, tag);
        f.ExpressionGroup->addButton(button, tag);
        f.*entry.member = button;
        ++tag;
    }
    f.changeStatus->setChecked(true);
    f.grbExpression->raise();
}
