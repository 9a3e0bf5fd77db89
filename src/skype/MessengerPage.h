#pragma once

// The "Skype" page and the messenger component, under their fixed names.

#include <QList>
#include <QWidget>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TSkypeControl;

class MessengerPage : public QWidget {
public:
    MessengerPage();

    // The actions the window offers whichever page shows.
    QList<QAction*> WindowActions() const;

    QAction* Action_CheckStatus = nullptr;
    QFrame* pnlSkype = nullptr;
    QLabel* imgSkype = nullptr;
    QGroupBox* gbxSkype = nullptr;
    QPlainTextEdit* memo_message = nullptr;
    QFrame* pnlSkypeBtn = nullptr;
    QToolButton* spdbtnCheck = nullptr;
    // The controller makes the component.
    TSkypeControl* SkypeControl1 = nullptr;
};
