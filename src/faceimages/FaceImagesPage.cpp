// The "Manage Face Image" page: the four expression rows, Upload, Download All and Delete,
// above the image-management permission lists.

#include "faceimages/FaceImagesControls.h"
#include "widgets/ImageList.h"
#include "widgets/LayoutKit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
using namespace LayoutKit;

// Fills f with every control it creates, in the order Happy, Sad, Winking, Crying, so expression n
// sits in row n - 1 of the grid. The layouts and widgets hang from page, and permissions takes up
// whatever height is left below the group box. Nothing here sets f.OpenImageDialog.
void BuildFaceImages(FaceImagesControls& f, QWidget* page, const IconList& icons,
                     QWidget* permissions) {
    // Constructing the layout with page as parent installs it as page's layout, so the widgets
    // added below end up under page.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);

    // Translations are matched by context as well as text, so "FaceImagesPage" here and in the
    // loop must match the context the captions were marked with.
    f.GroupBox1 = Named(new QGroupBox(QCoreApplication::translate("FaceImagesPage", "Face Images")),
                        "GroupBox1");
    auto* faces = new QHBoxLayout(f.GroupBox1);
    faces->setContentsMargins(12, 6, 12, 10);
    faces->setSpacing(24);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Member pointers let one loop store each row's three widgets into their own fields of f. The
    // name strings are kept next to them so each widget gets the fixed name it is known by.
    const struct {
        const char* caption;
        QCheckBox* FaceImagesControls::*check;
        const char* checkName;
        QLineEdit* FaceImagesControls::*edit;
        const char* editName;
        QPushButton* FaceImagesControls::*browse;
        const char* browseName;
    } rows[] = {
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Happy :"), &FaceImagesControls::chkBoxHappy,
         "chkBoxHappy", &FaceImagesControls::edtHappy, "edtHappy", &FaceImagesControls::BitBtn9,
         "BitBtn9"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Sad :"), &FaceImagesControls::chkBoxSad, "chkBoxSad",
         &FaceImagesControls::edtSad, "edtSad", &FaceImagesControls::BitBtn10, "BitBtn10"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Winking :"), &FaceImagesControls::chkBoxWinking,
         "chkBoxWinking", &FaceImagesControls::edtWinking, "edtWinking",
         &FaceImagesControls::BitBtn11, "BitBtn11"},
        {QT_TRANSLATE_NOOP("FaceImagesPage", "Crying :"), &FaceImagesControls::chkBoxCrying,
         "chkBoxCrying", &FaceImagesControls::edtCrying, "edtCrying", &FaceImagesControls::BitBtn12,
         "BitBtn12"},
    };
    // The grid row doubles as the icon index minus one, so Happy asks for icon 1 and Crying for
    // icon 4.
    int row = 0;
    for (const auto& entry : rows) {
        QCheckBox* check =
            Named(new QCheckBox(QCoreApplication::translate("FaceImagesPage", entry.caption)),
                  entry.checkName);
        // Each check box carries its expression's face icon, drawn at 20 x 20.
        check->setIcon(icons.Icon(row + 1));
        check->setIconSize(QSize(20, 20));
        check->setMinimumWidth(110);
        QLineEdit* edit = Named(new QLineEdit, entry.editName);
        QPushButton* browse = GlyphButton(entry.browseName, "browse");
        browse->setText(QCoreApplication::translate("FaceImagesPage", "Browse..."));
        // If these assignments were skipped, the fields would remain nullptr for whoever reads
        // them through FaceImagesControls.
        f.*entry.check = check;
        f.*entry.edit = edit;
        f.*entry.browse = browse;
        // Columns: 0 holds the check box, 1 the file path, 2 the Browse button.
        grid->addWidget(check, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(browse, row, 2);
        ++row;
    }
    // With stretch 1 the grid takes the spare width, while the button column beside it keeps its
    // natural size.
    faces->addLayout(grid, 1);

    auto* transfer = new QVBoxLayout;
    transfer->setSpacing(6);
    f.BitBtnUpload = GlyphButton("BitBtnUpload", "upload");
    f.BitBtnUpload->setText(QCoreApplication::translate("FaceImagesPage", "Upload"));
    f.BitBtnDownloadAll = GlyphButton("BitBtnDownloadAll", "download");
    f.BitBtnDownloadAll->setText(QCoreApplication::translate("FaceImagesPage", "Download All"));
    f.BitBtnDelete = GlyphButton("BitBtnDelete", "delete");
    f.BitBtnDelete->setText(QCoreApplication::translate("FaceImagesPage", "Delete"));
    for (QPushButton* button : {f.BitBtnUpload, f.BitBtnDownloadAll, f.BitBtnDelete}) {
        button->setMinimumWidth(140);
        transfer->addWidget(button);
    }
    // Keeps Upload, Download All and Delete together at the top, however tall the grid grows.
    transfer->addStretch();
    faces->addLayout(transfer);
    layout->addWidget(f.GroupBox1);

    // The image-management permission lists fill the rest of the page.
    layout->addWidget(permissions, 1);
}
