// The "Push Permission" page: the two lists, Grant, Revoke, Refresh and the two class switches.

#include "classroom/PushPermissionPage.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
using namespace LayoutKit;

// Builds the widgets and fills the public pointers the controller reads, so they are set only once
// construction is done: a group box holding the two lists and a side column, and the Refresh
// button below it at the right.
PushPermissionPage::PushPermissionPage() {
    setObjectName(QStringLiteral("ts_WhiteBoard"));
    // The actions' captions are translated with the window's other texts.
    Action_Grant =
        NamedAction(this, "Action_Grant", QCoreApplication::translate("TForm_Main", "Grant"));
    Action_Revoke =
        NamedAction(this, "Action_Revoke", QCoreApplication::translate("TForm_Main", "Revoke"));
    Action_Refreshlist = NamedAction(this, "Action_Refreshlist",
                                     QCoreApplication::translate("TForm_Main", "Refresh"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    GroupBox9 = Named(new QGroupBox(QCoreApplication::translate("PushPermissionPage",
                                                                "Push Permission Management")),
                      "GroupBox9");
    // The row layout belongs to the group box; each list gets stretch 1, so the two share equally
    // the width left beside the 230-pixel side column.
    auto* row = new QHBoxLayout(GroupBox9);
    row->setContentsMargins(12, 8, 12, 10);
    row->setSpacing(12);
    ListBox_online = Named(new QListWidget, "ListBox_online");
    ListBox_Push = Named(new QListWidget, "ListBox_Push");
    row->addWidget(ListBox_online, 1);
    row->addWidget(ListBox_Push, 1);

    auto* side = Named(new QFrame, "Panel_PushSide");
    side->setFixedWidth(230);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(4, 0, 0, 0);
    column->setSpacing(8);
    auto* grantCaption = Caption(QCoreApplication::translate(
        "PushPermissionPage", "Grant/Revoke push permission to Student:"));
    grantCaption->setWordWrap(true);
    column->addWidget(grantCaption);
    // The buttons are tied to the actions through BindToAction; the controller connects to the
    // actions' triggered signal, not to the buttons.
    SpeedButton1 = FlatButton("SpeedButton1", "grant");
    BindToAction(SpeedButton1, Action_Grant);
    SpeedButton4 = FlatButton("SpeedButton4", "revoke");
    BindToAction(SpeedButton4, Action_Revoke);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    // Both buttons get the same minimum width, and the stretch after them keeps them at the left
    // of the column.
    for (QToolButton* button : {SpeedButton1, SpeedButton4}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    auto* note = Caption(QCoreApplication::translate(
        "PushPermissionPage",
        "Note: The left list is all the students. The right list is students who has push "
        "permission"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    cbxOnlyTeacher = Named(
        new QCheckBox(QCoreApplication::translate("PushPermissionPage", "Only Push to Teacher")),
        "cbxOnlyTeacher");
    cbxDisablePrivate = Named(
        new QCheckBox(QCoreApplication::translate("PushPermissionPage", "Disable Private Talking")),
        "cbxDisablePrivate");
    column->addWidget(cbxOnlyTeacher);
    column->addWidget(cbxDisablePrivate);
    // The stretch pushes the captions, buttons and switches to the top of the side column.
    column->addStretch();
    row->addWidget(side);
    // Stretch 1 gives the group box all the spare height, so the Refresh row keeps its natural
    // height.
    layout->addWidget(GroupBox9, 1);

    BitBtn2 = GlyphButton("BitBtn2", "refresh");
    BindToAction(BitBtn2, Action_Refreshlist);
    BitBtn2->setMinimumWidth(110);
    auto* bottom = new QHBoxLayout;
    // The leading stretch puts the Refresh button at the right edge.
    bottom->addStretch();
    bottom->addWidget(BitBtn2);
    layout->addLayout(bottom);
}

// Only the push page's three actions; the image-management actions belong to the other panel.
QList<QAction*> PushPermissionPage::WindowActions() const {
    return {Action_Grant, Action_Revoke, Action_Refreshlist};
}
