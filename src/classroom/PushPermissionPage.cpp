// The "Push Permission" page: the two lists, Grant, Revoke, Refresh and the two class switches.

#include "classroom/PermissionsControls.h"
#include "widgets/LayoutKit.h"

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

void BuildPushPermission(PermissionsControls& f, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);

    f.GroupBox9 = Named(new QGroupBox(QCoreApplication::translate("PushPermissionPage",
                                                                  "Push Permission Management")),
                        "GroupBox9");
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
    auto* grantCaption = Caption(QCoreApplication::translate(
        "PushPermissionPage", "Grant/Revoke push permission to Student:"));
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
    auto* note = Caption(QCoreApplication::translate(
        "PushPermissionPage",
        "Note: The left list is all the students. The right list is students who has push "
        "permission"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    f.cbxOnlyTeacher = Named(
        new QCheckBox(QCoreApplication::translate("PushPermissionPage", "Only Push to Teacher")),
        "cbxOnlyTeacher");
    f.cbxDisablePrivate = Named(
        new QCheckBox(QCoreApplication::translate("PushPermissionPage", "Disable Private Talking")),
        "cbxDisablePrivate");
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

QGroupBox* BuildImagePermissionGroup(PermissionsControls& p) {
    p.GroupBox2 = Named(new QGroupBox(QCoreApplication::translate(
                            "PushPermissionPage", "Grant/Revoke Image Management Permission")),
                        "GroupBox2");
    auto* lists = new QGridLayout(p.GroupBox2);
    lists->setContentsMargins(12, 6, 12, 10);
    lists->setHorizontalSpacing(16);
    lists->setVerticalSpacing(4);
    p.ListBox_img_online = Named(new QListWidget, "ListBox_img_online");
    p.ListBox_img_grant = Named(new QListWidget, "ListBox_img_grant");
    lists->addWidget(
        Caption(QCoreApplication::translate("PushPermissionPage", "Left list: All Students"),
                p.ListBox_img_online),
        0, 0);
    lists->addWidget(Caption(QCoreApplication::translate("PushPermissionPage",
                                                         "Right list: Students with Privilege"),
                             p.ListBox_img_grant),
                     0, 2);
    lists->addWidget(p.ListBox_img_online, 1, 0);
    lists->addWidget(p.ListBox_img_grant, 1, 2);

    p.spdBtnImgGrant = FlatButton("spdBtnImgGrant", "grant");
    BindToAction(p.spdBtnImgGrant, p.Action_ImgMgmtGrant);
    p.spdBtnImgRevoke = FlatButton("spdBtnImgRevoke", "revoke");
    BindToAction(p.spdBtnImgRevoke, p.Action_ImgMgmtRevoke);
    p.BitBtnImgRefresh = GlyphButton("BitBtnImgRefresh", "refresh");
    BindToAction(p.BitBtnImgRefresh, p.Action_ImgMgmtRefresh);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addStretch();
    for (QToolButton* button : {p.spdBtnImgGrant, p.spdBtnImgRevoke}) {
        button->setAutoRaise(false);
        button->setFixedSize(110, p.BitBtnImgRefresh->sizeHint().height());
        middle->addWidget(button);
    }
    middle->addSpacing(18);
    p.BitBtnImgRefresh->setFixedWidth(110);
    middle->addWidget(p.BitBtnImgRefresh);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    return p.GroupBox2;
}
