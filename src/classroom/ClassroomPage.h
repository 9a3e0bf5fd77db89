#pragma once

// The "Classroom" page: the seat map in its scrolling panel and the six expression buttons under
// their fixed names, and the face lists its seats and expression buttons show.

#include <QWidget>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QMenu;
class QScrollArea;
class QToolButton;
class IconList;
class PictureBox;

class ClassroomPage : public QWidget {
public:
    ClassroomPage();

    QFrame* Panel_Class = nullptr;
    QScrollArea* ScrollBox_Class = nullptr; // scrolls the map of a class larger than the panel
    PictureBox* imgClassroom = nullptr;
    QGroupBox* grbExpression = nullptr;
    QToolButton* changeStatus = nullptr;  // Happy, tag 1
    QToolButton* SpeedButton7 = nullptr;  // Sad, tag 2
    QToolButton* SpeedButton8 = nullptr;  // Winking, tag 3
    QToolButton* SpeedButton9 = nullptr;  // Crying, tag 4
    QToolButton* SpeedButton10 = nullptr; // Yes, tag 5
    QToolButton* SpeedButton11 = nullptr; // No, tag 6
    QButtonGroup* ExpressionGroup = nullptr;
    IconList* ImageList = nullptr;       // 32 x 32 faces, index = status value
    IconList* ImageList_Large = nullptr; // the same faces at 64 x 64
    // The controllers add these.
    QAction* Action_SaveAttendance = nullptr; // "Save Attendance..." on the map's menu
    QMenu* ClassroomMenu = nullptr;
};
