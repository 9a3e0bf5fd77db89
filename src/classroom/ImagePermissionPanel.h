#pragma once

// The image-management permission lists on the "Manage Face Image" page, under their fixed
// names.

#include <QGroupBox>
#include <QList>

class QAction;
class QListWidget;
class QPushButton;
class QToolButton;

class ImagePermissionPanel : public QGroupBox {
public:
    ImagePermissionPanel();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_ImgMgmtGrant = nullptr;
    QAction* Action_ImgMgmtRevoke = nullptr;
    QAction* Action_ImgMgmtRefresh = nullptr;
    QListWidget* ListBox_img_online = nullptr;
    QListWidget* ListBox_img_grant = nullptr;
    QToolButton* spdBtnImgGrant = nullptr;
    QToolButton* spdBtnImgRevoke = nullptr;
    QPushButton* BitBtnImgRefresh = nullptr;
};
