#pragma once

#include <QComboBox>

// A drop-down list that says when it is about to open, so its items can be rebuilt first.
// Every way of opening the list (mouse, keyboard, accessibility) goes through showPopup().
class DropDownComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit DropDown();
        QComboBox::showPopup();
    }

signals:
    void DropDown();
};
