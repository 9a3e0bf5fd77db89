// The "Classroom" page: the seat map in its scrolling panel and the six expression buttons.

#include "ui/PageBuilders.h"

#include "classroom/SeatLayout.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"
#include "widgets/PictureBox.h"
#include "ui/TForm_Main.h"
#include "widgets/WidgetStyles.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace LayoutKit;

namespace {
// The picture sits this far in from the panel's outer edge.
constexpr int ClassroomPictureOffset = 6;
} // namespace

void BuildClassroom(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_Classroom);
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
    f.imgClassroom = Named(new TPictureBox, "imgClassroom");
    f.imgClassroom->SetWhitePicture(QSize(SeatLayout::PictureWidth, SeatLayout::PictureMinHeight));
    f.ScrollBox_Class->setWidget(f.imgClassroom);

    f.grbExpression = Named(new QGroupBox(f.Panel_Class), "grbExpression");
    f.grbExpression->setGeometry(8, 10, 194, 41);
    ApplyRoundedPanelStyle(f.grbExpression, QColor(0xF3, 0xF5, 0xF8), QColor(0xB9, 0xC0, 0xCA));
    f.ExpressionGroup = Named(new QButtonGroup(&f), "ExpressionGroup");
    f.ExpressionGroup->setExclusive(true);
    const struct {
        QToolButton* TForm_Main::*member;
        const char* name;
        const char* hint;
    } expressions[] = {
        {&TForm_Main::changeStatus, "changeStatus", "Happy"},
        {&TForm_Main::SpeedButton7, "SpeedButton7", "Sad"},
        {&TForm_Main::SpeedButton8, "SpeedButton8", "Winking"},
        {&TForm_Main::SpeedButton9, "SpeedButton9", "Crying"},
        {&TForm_Main::SpeedButton10, "SpeedButton10", "Yes"},
        {&TForm_Main::SpeedButton11, "SpeedButton11", "No"},
    };
    int tag = 1; // the status value the button shows: 1 happy .. 6 no
    for (const auto& entry : expressions) {
        auto* button = Named(new QToolButton(f.grbExpression), entry.name);
        button->setIcon(f.ImageList->Icon(tag));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(QLatin1String(entry.hint));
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
