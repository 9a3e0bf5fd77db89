#pragma once

// The "Manage Face Image" page: the teacher's own face pictures under their fixed names, above
// the image-management permission lists.

#include "widgets/Services.h"

#include <QWidget>

class IconList;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class FaceImagePage : public QWidget {
public:
    // `icons` gives the expression rows their faces; `permissions` fills the rest of the page.
    FaceImagePage(const IconList& icons, QWidget* permissions);

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* chkBoxHappy = nullptr;
    QCheckBox* chkBoxSad = nullptr;
    QCheckBox* chkBoxWinking = nullptr;
    QCheckBox* chkBoxCrying = nullptr;
    QLineEdit* edtHappy = nullptr;
    QLineEdit* edtSad = nullptr;
    QLineEdit* edtWinking = nullptr;
    QLineEdit* edtCrying = nullptr;
    QPushButton* BitBtn9 = nullptr; // Browse, one per expression row
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* BitBtnUpload = nullptr;
    QPushButton* BitBtnDownloadAll = nullptr;
    QPushButton* BitBtnDelete = nullptr;
    FileDialogSettings OpenImageDialog;
};
