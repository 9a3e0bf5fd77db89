// The "Push Permission" page: the two lists, Grant, Revoke, Refresh and the two class switches.

#include "ui/PageBuilders.h"

#include "widgets/LayoutKit.h"
#include "ui/TForm_Main.h"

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

void BuildPushPermission(TForm_Main& f) {
    auto* layout = new QVBoxLayout(f.ts_WhiteBoard);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    f.GroupBox9 = Named(new QGroupBox(QStringLiteral("Push Permission Management")), "GroupBox9");
    auto* row = new QHBoxLayout(f.GroupBox9);
    row->setContentsMargins(12, 8, 12, 10);
    row->setSpacing(12);
    f.ListBox_online = Named(new QListWidget, "ListBox_online");
    f.ListBox_Push = Named(new QListWidget, "ListBox_Push");
    row->addWidget(f.ListBox_online, 1);
    row->addWidget(f.ListBox_Push, 1);

    auto* side = Named(new QFrame, "Panel_PushSide");
    side->setFixedWidth(230);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(4, 0, 0, 0);
    column->setSpacing(8);
    auto* grantCaption = Caption(QStringLiteral("Grant/Revoke push permission to Student:"));
    grantCaption->setWordWrap(true);
    column->addWidget(grantCaption);
    f.SpeedButton1 = FlatButton("SpeedButton1", "grant");
    BindToAction(f.SpeedButton1, f.Action_Grant);
    f.SpeedButton4 = FlatButton("SpeedButton4", "revoke");
    BindToAction(f.SpeedButton4, f.Action_Revoke);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (QToolButton* button : {f.SpeedButton1, f.SpeedButton4}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    auto* note = Caption(QStringLiteral("Note: The left list is all the students. The right list "
                                        "is students who has push permission"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    f.cbxOnlyTeacher =
        Named(new QCheckBox(QStringLiteral("Only Push to Teacher")), "cbxOnlyTeacher");
    f.cbxDisablePrivate =
        Named(new QCheckBox(QStringLiteral("Disable Private Talking")), "cbxDisablePrivate");
    column->addWidget(f.cbxOnlyTeacher);
    column->addWidget(f.cbxDisablePrivate);
    column->addStretch();
    row->addWidget(side);
    layout->addWidget(f.GroupBox9, 1);

    f.BitBtn2 = GlyphButton("BitBtn2", "refresh");
    BindToAction(f.BitBtn2, f.Action_Refreshlist);
    f.BitBtn2->setMinimumWidth(110);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(f.BitBtn2);
    layout->addLayout(bottom);
}
