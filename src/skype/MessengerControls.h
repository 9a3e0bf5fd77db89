#pragma once

// The controls of the "Skype" page and the messenger component, under their fixed names.

class QWidget;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TSkypeControl;

struct MessengerControls {
    QFrame* pnlSkype = nullptr;
    QLabel* imgSkype = nullptr;
    QGroupBox* gbxSkype = nullptr;
    QPlainTextEdit* memo_message = nullptr;
    QFrame* pnlSkypeBtn = nullptr;
    QToolButton* spdbtnCheck = nullptr;
    QAction* Action_CheckStatus = nullptr;
    TSkypeControl* SkypeControl1 = nullptr;
};

// Builds the page and names its controls (skype/MessengerPage.cpp).
void BuildMessengerPage(MessengerControls& f, QWidget* page);
