// The "Classroom" page: the seat map in its scrolling panel and the six expression buttons.

#include "classroom/ClassroomPage.h"

#include "classroom/SeatLayout.h"
#include "faceimages/FaceStore.h"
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

ClassroomPage::ClassroomPage() {
    setObjectName(QStringLiteral("ts_Classroom"));
    ImageList = Named(CreateFaceImageList(FaceSize::Small, this), "ImageList");
    ImageList_Large = Named(CreateFaceImageList(FaceSize::Large, this), "ImageList_Large");
    auto* layout = new QVBoxLayout(this);
    // Leaves the seat-map panel 780 pixels wide in the fixed window: six seats per row.
    layout->setContentsMargins(3, 3, 3, 3);

    Panel_Class = Named(new QFrame, "Panel_Class");
    Panel_Class->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel_Class->setLineWidth(3);
    Panel_Class->setAutoFillBackground(true);
    QPalette palette = Panel_Class->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    Panel_Class->setPalette(palette);
    layout->addWidget(Panel_Class);

    // The picture sits 6 pixels in from the panel's outer edge (3 of bevel, 3 of margin) and
    // scrolls up and down when a large class needs more rows than the panel shows.
    auto* panelLayout = new QVBoxLayout(Panel_Class);
    panelLayout->setContentsMargins(ClassroomPictureOffset - 3, ClassroomPictureOffset - 3, 0, 0);
    ScrollBox_Class = Named(new QScrollArea, "ScrollBox_Class");
    ScrollBox_Class->setFrameShape(QFrame::NoFrame);
    ScrollBox_Class->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox_Class->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox_Class->setBackgroundRole(QPalette::Base);
    panelLayout->addWidget(ScrollBox_Class);
    imgClassroom = Named(new PictureBox, "imgClassroom");
    imgClassroom->SetWhitePicture(QSize(SeatLayout::PictureWidth, SeatLayout::PictureMinHeight));
    ScrollBox_Class->setWidget(imgClassroom);

    grbExpression = Named(new QGroupBox(Panel_Class), "grbExpression");
    grbExpression->setGeometry(8, 10, 194, 41);
    ApplyRoundedPanelStyle(grbExpression, QColor(0xF3, 0xF5, 0xF8), QColor(0xB9, 0xC0, 0xCA));
    ExpressionGroup = Named(new QButtonGroup(grbExpression), "ExpressionGroup");
    ExpressionGroup->setExclusive(true);
    const struct {
        QToolButton* ClassroomPage::*member;
        const char* name;
        const char* hint;
    } expressions[] = {
        {&ClassroomPage::changeStatus, "changeStatus", QT_TRANSLATE_NOOP("ClassroomPage", "Happy")},
        {&ClassroomPage::SpeedButton7, "SpeedButton7", QT_TRANSLATE_NOOP("ClassroomPage", "Sad")},
        {&ClassroomPage::SpeedButton8, "SpeedButton8",
         QT_TRANSLATE_NOOP("ClassroomPage", "Winking")},
        {&ClassroomPage::SpeedButton9, "SpeedButton9",
         QT_TRANSLATE_NOOP("ClassroomPage", "Crying")},
        {&ClassroomPage::SpeedButton10, "SpeedButton10", QT_TRANSLATE_NOOP("ClassroomPage", "Yes")},
        {&ClassroomPage::SpeedButton11, "SpeedButton11", QT_TRANSLATE_NOOP("ClassroomPage", "No")},
    };
    int tag = 1; // the status value the button shows: 1 happy .. 6 no
    for (const auto& entry : expressions) {
        auto* button = Named(new QToolButton(grbExpression), entry.name);
        button->setIcon(ImageList->Icon(tag));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QCoreApplication::translate("ClassroomPage", entry.hint));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setGeometry(1 + (tag - 1) * 32, 5, 32, 32);
        SetTag(button, tag);
        ExpressionGroup->addButton(button, tag);
        this->*entry.member = button;
        ++tag;
    }
    changeStatus->setChecked(true);
    grbExpression->raise();
}
