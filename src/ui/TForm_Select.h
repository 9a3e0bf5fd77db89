#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Lets the teacher pick one of the courses the name server offered.
class TForm_Select : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Select(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox_Course = nullptr;
    QPushButton* BitBtn1 = nullptr; // OK
};
