#pragma once

// The controls of the teacher's own face pictures on the "Manage Face Image" page, under their
// fixed names.

#include "widgets/Services.h"

class IconList;
class QWidget;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

struct FaceImagesControls {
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

// Builds the page above the image-management `permissions` group and names its controls
// (faceimages/FaceImagesPage.cpp); `icons` gives the expression rows their faces.
void BuildFaceImages(FaceImagesControls& f, QWidget* page, const IconList& icons,
                     QWidget* permissions);
