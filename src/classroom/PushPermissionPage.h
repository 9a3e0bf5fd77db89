#pragma once

// The "Push Permission" page: the two lists, Grant, Revoke, Refresh and the two class switches,
// under their fixed names.

#include <QList>
#include <QWidget>

class QAction;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

class PushPermissionPage : public QWidget {
public:
    PushPermissionPage();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_Grant = nullptr;
    QAction* Action_Revoke = nullptr;
    QAction* Action_Refreshlist = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QListWidget* ListBox_online = nullptr;
    QListWidget* ListBox_Push = nullptr;
    QToolButton* SpeedButton1 = nullptr; // Grant
    QToolButton* SpeedButton4 = nullptr; // Revoke
    QCheckBox* cbxOnlyTeacher = nullptr;
    QCheckBox* cbxDisablePrivate = nullptr;
    QPushButton* BitBtn2 = nullptr; // Refresh
};
