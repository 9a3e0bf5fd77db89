#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks the teacher for first name, last name and password. Enter or "OK" accepts.
class TForm_Login : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Login(QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* Label_First = nullptr;
    QLabel* Label_Last = nullptr;
    QLabel* Label_Passwd = nullptr;
    QLineEdit* Edit_First = nullptr;
    QLineEdit* Edit_Last = nullptr;
    QLineEdit* Edit_Passwd = nullptr;
    QPushButton* BitBtn_OK = nullptr;
    QPushButton* BitBtn2 = nullptr; // Cancel
};
