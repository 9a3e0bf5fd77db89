// The image-management permission lists of the "Manage Face Image" page: all students, the
// students with the privilege, Grant, Revoke and Refresh.

#include "classroom/ImagePermissionPanel.h"

#include "widgets/LayoutKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
using namespace LayoutKit;

ImagePermissionPanel::ImagePermissionPanel()
    : QGroupBox(QCoreApplication::translate("PushPermissionPage",
                                            "Grant/Revoke Image Management Permission")) {
    // The panel keeps the object name "GroupBox2" and takes its title from the
    // "PushPermissionPage" translation context, the same context as the list captions below.
    setObjectName(QStringLiteral("GroupBox2"));
    // The actions' captions are translated with the window's other texts.
    Action_ImgMgmtGrant = NamedAction(this, "Action_ImgMgmtGrant",
                                      QCoreApplication::translate("TForm_Main", "Grant"));
    Action_ImgMgmtRevoke = NamedAction(this, "Action_ImgMgmtRevoke",
                                       QCoreApplication::translate("TForm_Main", "Revoke"));
    Action_ImgMgmtRefresh = NamedAction(this, "Action_ImgMgmtRefresh",
                                        QCoreApplication::translate("TForm_Main", "Refresh"));
    // The grid has two rows: captions in row 0 over columns 0 and 2, then the two lists in row 1
    // with the button column between them in column 1.
    auto* lists = new QGridLayout(this);
    lists->setContentsMargins(12, 6, 12, 10);
    lists->setHorizontalSpacing(16);
    lists->setVerticalSpacing(4);
    ListBox_img_online = Named(new QListWidget, "ListBox_img_online");
    ListBox_img_grant = Named(new QListWidget, "ListBox_img_grant");
    lists->addWidget(
        Caption(QCoreApplication::translate("PushPermissionPage", "Left list: All Students"),
                ListBox_img_online),
        0, 0);
    lists->addWidget(Caption(QCoreApplication::translate("PushPermissionPage",
                                                         "Right list: Students with Privilege"),
                             ListBox_img_grant),
                     0, 2);
    lists->addWidget(ListBox_img_online, 1, 0);
    lists->addWidget(ListBox_img_grant, 1, 2);

    // Each button is bound to the action of the same name, and WindowActions hands those actions
    // to the window.
    spdBtnImgGrant = FlatButton("spdBtnImgGrant", "grant");
    BindToAction(spdBtnImgGrant, Action_ImgMgmtGrant);
    spdBtnImgRevoke = FlatButton("spdBtnImgRevoke", "revoke");
    BindToAction(spdBtnImgRevoke, Action_ImgMgmtRevoke);
    BitBtnImgRefresh = GlyphButton("BitBtnImgRefresh", "refresh");
    BindToAction(BitBtnImgRefresh, Action_ImgMgmtRefresh);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addStretch();
    // Grant and Revoke take the Refresh button's preferred height and the same 110-pixel width, so
    // all three buttons line up as one column; auto-raise is off so they show as ordinary raised
    // buttons.
    for (QToolButton* button : {spdBtnImgGrant, spdBtnImgRevoke}) {
        button->setAutoRaise(false);
        button->setFixedSize(110, BitBtnImgRefresh->sizeHint().height());
        middle->addWidget(button);
    }
    // An 18-pixel gap sets Refresh apart from the Grant/Revoke pair above it.
    middle->addSpacing(18);
    BitBtnImgRefresh->setFixedWidth(110);
    middle->addWidget(BitBtnImgRefresh);
    // The stretches above and below the buttons centre the column vertically beside the lists.
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    // Only the list columns share extra width; the middle column stays as wide as its 110-pixel
    // buttons.
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
}

// The panel is the parent of these actions; the list runs Grant, Revoke, Refresh.
QList<QAction*> ImagePermissionPanel::WindowActions() const {
    return {Action_ImgMgmtGrant, Action_ImgMgmtRevoke, Action_ImgMgmtRefresh};
}
