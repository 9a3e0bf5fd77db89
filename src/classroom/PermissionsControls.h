#pragma once

// The controls of the two per-student privileges, under their fixed names: the "Push Permission"
// page, and the image-management lists of the "Manage Face Image" page.

class QWidget;
class QAction;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

struct PermissionsControls {
    // Push permission
    QGroupBox* GroupBox9 = nullptr;
    QListWidget* ListBox_online = nullptr;
    QListWidget* ListBox_Push = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Grant
    QToolButton* SpeedButton4 = nullptr; // Revoke
    QCheckBox* cbxOnlyTeacher = nullptr;
    QCheckBox* cbxDisablePrivate = nullptr;
    QPushButton* BitBtn2 = nullptr; // Refresh
    QAction* Action_Grant = nullptr;
    QAction* Action_Revoke = nullptr;
    QAction* Action_Refreshlist = nullptr;
    // Image management
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ListBox_img_online = nullptr;
    QListWidget* ListBox_img_grant = nullptr;
    QToolButton* spdBtnImgGrant = nullptr;
    QToolButton* spdBtnImgRevoke = nullptr;
    QPushButton* BitBtnImgRefresh = nullptr;
    QAction* Action_ImgMgmtGrant = nullptr;
    QAction* Action_ImgMgmtRevoke = nullptr;
    QAction* Action_ImgMgmtRefresh = nullptr;
};

// The page builders (classroom/PushPermissionPage.cpp).
void BuildPushPermission(PermissionsControls& f, QWidget* page);
QGroupBox* BuildImagePermissionGroup(PermissionsControls& p);
