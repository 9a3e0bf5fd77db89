#pragma once

// The course group of the "Chatting Room" page: the three addresses, Preview, Clear and Push,
// under their fixed names.

#include <QGroupBox>
#include <QList>

class QAction;
class QLineEdit;
class QPushButton;

class CoursePanel : public QGroupBox {
public:
    CoursePanel();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_Push = nullptr;
    QAction* Action_Preview = nullptr;
    QAction* Action_Clear = nullptr;
    QLineEdit* Edit_Main = nullptr;
    QLineEdit* Edit_Audio = nullptr;
    QLineEdit* Edit_Video = nullptr;
    QPushButton* BitBtn1 = nullptr;       // Preview, tag 1
    QPushButton* Preview_Audio = nullptr; // tag 2
    QPushButton* Preview_Video = nullptr; // tag 3
    QPushButton* BitBtn_CourseClear = nullptr;
    QPushButton* BitBtn_CoursePush = nullptr;
};
